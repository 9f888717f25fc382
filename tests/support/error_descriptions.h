// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <stdexcept>
#include <string>

namespace tirelou::testing {

// The French description of a run-time error, as tests/support/errors.txt gives it for
// its code (the table's path TIRELOU_ERRORS). Throws std::runtime_error for a table
// that cannot be read or a code it does not hold.
inline QString errorDescription(int code)
{
    QFile table(QStringLiteral(TIRELOU_ERRORS));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " TIRELOU_ERRORS);
    const QString prefix = QString::number(code) + u' ';
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).chopped(1);
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    throw std::runtime_error(TIRELOU_ERRORS " has no error " + std::to_string(code));
}

} // namespace tirelou::testing
