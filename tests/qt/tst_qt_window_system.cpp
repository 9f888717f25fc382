// SPDX-License-Identifier: GPL-3.0-or-later
// What only the Qt window system shows of a window's life: its events stop at its
// unload, and every window is gone at the end (the lifecycle itself is the contract
// test's, tst_window_system_contract).
#include "qt/windows/qt_window.h"
#include "qt/windows/qt_window_system.h"
#include "test_windows.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>


using namespace tirelou;
using tirelou::qt::QtWindowSystem;
using tirelou::testing::RecordingEvents;

class WindowSystemTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void endTakesEveryWindowAway();
    void eventsReachTheProgramUntilTheWindowIsUnloaded_data();
    void eventsReachTheProgramUntilTheWindowIsUnloaded();
};

void WindowSystemTest::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowSystemTest::endTakesEveryWindowAway()
{
    RecordingEvents events;
    QtWindowSystem system;
    for (const WindowId id : {WindowId::frmAF, WindowId::frmGL}) {
        QVERIFY(!system.create(id, testing::oneOfEachKind, events).failed());
        QVERIFY(!system.build(id).failed());
        QVERIFY(!system.show(id).failed());
    }
    QPointer<qt::QtWindow> first = system.window(WindowId::frmAF);
    QVERIFY(!system.hide(WindowId::frmGL).failed());

    system.end(0);
    QCOMPARE(system.exitStatus(), std::optional<int>(0));
    QVERIFY(!system.window(WindowId::frmAF));
    QVERIFY(!system.window(WindowId::frmGL));
    QVERIFY(first && !first->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
}

void WindowSystemTest::eventsReachTheProgramUntilTheWindowIsUnloaded_data()
{
    QTest::addColumn<bool>("unload");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("closes");

    QTest::newRow("open: the click and the close are the program's to answer")
        << false << QStringList{"frmAF cmdGo"} << QStringList{"frmAF"};
    QTest::newRow("unloaded, not yet deleted: nothing reaches the program") << true << QStringList{} << QStringList{};
}

void WindowSystemTest::eventsReachTheProgramUntilTheWindowIsUnloaded()
{
    QFETCH(bool, unload);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, closes);

    RecordingEvents events;
    QtWindowSystem system;
    QVERIFY(!system.create(WindowId::frmAF, testing::oneOfEachKind, events).failed());
    QVERIFY(!system.build(WindowId::frmAF).failed());
    QVERIFY(!system.show(WindowId::frmAF).failed());
    QPointer<qt::QtWindow> window = system.window(WindowId::frmAF);
    QVERIFY(window);
    auto* button = window->client()->findChild<QPushButton*>("cmdGo");
    QVERIFY(button);
    if (unload)
        QVERIFY(!system.unload(WindowId::frmAF).failed());

    button->click();
    window->close();
    QCOMPARE(events.clicks, clicks);
    QCOMPARE(events.closes, closes);
    // A close is only reported: the window stays until the program answers.
    QCOMPARE(window->isVisible(), !unload);
}

QTEST_MAIN(WindowSystemTest)
#include "tst_qt_window_system.moc"
