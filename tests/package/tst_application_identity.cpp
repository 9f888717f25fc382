// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the desktop about itself: the id under which its desktop
// entry is installed, its title and the version it was built as.
#include "qt/platform/platform.h"
#include "shell/tirelou_book.h"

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
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.tirelou.Tirelou"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tirelou"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(TIRELOU_VERSION));
}

QTEST_MAIN(tst_application_identity)
#include "tst_application_identity.moc"
