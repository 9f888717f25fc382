// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The book's UTF-8 texts as Qt's strings, for the tests that do not link the Qt part
// (those that do use its own qt::toQString).
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

inline QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline QStringList toQStringList(const std::vector<std::string>& list)
{
    QStringList result;
    for (const std::string& item : list)
        result << toQString(item);
    return result;
}

} // namespace tirelou::testing
