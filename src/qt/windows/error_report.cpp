// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_report.h"

#include "fonts.h"

#include <QApplication>
#include <QMessageBox>

namespace tirelou::qt {

QString runTimeErrorText(const RunTimeError& error)
{
    return QStringLiteral("Erreur d'exécution '%1' :\n\n%2")
        .arg(error.code)
        .arg(QString::fromStdString(error.description));
}

void showRunTimeError(const RunTimeError& error)
{
    addDesktopFontOf(QApplication::font("QMessageBox"));
    QMessageBox::critical(nullptr, QApplication::applicationName(), runTimeErrorText(error));
}

} // namespace tirelou::qt
