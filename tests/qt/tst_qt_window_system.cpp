// SPDX-License-Identifier: GPL-3.0-or-later
// A window's life on the Qt window system: shown, hidden, unloaded and loaded
// again, and every window gone at the end.
#include "qt/label_control.h"
#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "test_windows.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>

using namespace tirelou;
using tirelou::qt::QtWindowSystem;
using tirelou::testing::RecordingEvents;

class WindowSystemTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowKeepsOrLosesItsStateByTheLifecycle_data();
    void windowKeepsOrLosesItsStateByTheLifecycle();
    void endTakesEveryWindowAway();
    void eventsReachTheProgramUntilTheWindowIsUnloaded_data();
    void eventsReachTheProgramUntilTheWindowIsUnloaded();
};

void WindowSystemTest::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowSystemTest::windowKeepsOrLosesItsStateByTheLifecycle_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("caption"); // of lblTitle

    const QStringList opened{"create", "build", "show", "setCaption lblTitle Autre"};
    QTest::newRow("shown, then a new caption") << opened << true << "Autre";
    QTest::newRow("hidden: off the screen, its state kept") << opened + QStringList{"hide"} << false << "Autre";
    QTest::newRow("hidden and shown again: its state kept") << opened + QStringList{"hide", "show"} << true << "Autre";
    QTest::newRow("unloaded and loaded again: built afresh from its description")
        << opened + QStringList{"unload", "build", "show"} << true << "Titre";
}

void WindowSystemTest::windowKeepsOrLosesItsStateByTheLifecycle()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, visible);
    QFETCH(QString, caption);

    RecordingEvents events;
    QtWindowSystem system;
    QStringList failed;
    for (const QString& step : steps)
        if (testing::performStep(system, events, step).failed())
            failed.append(step);
    QCOMPARE(failed, QStringList{});

    qt::QtWindow* window = system.window(testing::stepsWindow);
    QVERIFY(window);
    QCOMPARE(window->isVisible(), visible);
    auto* title = window->client()->findChild<qt::LabelControl*>("lblTitle");
    QVERIFY(title);
    QCOMPARE(title->text(), caption);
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
