// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the desktop about itself matches what is installed for it:
// the desktop entry's id, the project's name and version.
#include "qt/platform.h"
#include "tirelou_book.h"

#include <QApplication>
#include <QTest>

class tst_application_identity : public QObject {
    Q_OBJECT

private slots:
    void namesItselfAsInstalled();
};

void tst_application_identity::namesItselfAsInstalled()
{
    tirelou::qt::prepareApplication(tirelou::tirelouBook());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(INSTALLED_DESKTOP_ID));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral(PROJECT_NAME));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PROJECT_VERSION));
}

QTEST_MAIN(tst_application_identity)
#include "tst_application_identity.moc"
