// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_qtest.h"
#include "words.h"

#include <QTest>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

// A small book for the lifecycle itself: the start window's button opens frmAF,
// unloads it and opens it again; frmAF's Load writes its label.
constexpr std::array lifeControls{
    Control{.name = "lblTitle", .kind = ControlKind::Label, .width = 1500_tw, .height = 300_tw, .tabIndex = 0,
            .caption = "Titre"},
    Control{.name = "cmdGo", .kind = ControlKind::CommandButton, .top = 600_tw, .width = 1500_tw, .height = 450_tw,
            .tabIndex = 1, .caption = "Aller"},
};
constexpr Form lifeForm{.name = "frmLife", .clientWidth = 3000_tw, .clientHeight = 1500_tw, .controls = lifeControls};

void loadAF(Program& program) { program.setCaption(WindowId::frmAF, "lblTitle", "Chargé"); }
void reopenAF(Program& program, const ClickEvent&)
{
    program.show(WindowId::frmAF);
    program.unload(WindowId::frmAF);
    program.show(WindowId::frmAF);
}
constexpr std::array reopenClicks{ClickBinding{"cmdGo", reopenAF}};

Book reopeningBook()
{
    Book book{buildProperties, std::vector<WindowDefinition>(windowCount)};
    for (std::size_t i = 0; i < windowCount; ++i)
        book.windows[i] = {.description = &lifeForm};
    book.windows[indexOf(WindowId::frmSplash)].clicks = reopenClicks;
    book.windows[indexOf(WindowId::frmAF)].load = loadAF;
    return book;
}

QStringList onScreen(const HeadlessRun& run)
{
    return toQStringList(windowsWhere([&run](WindowId id) { return run.system.window(id).shown; }));
}
QStringList built(const HeadlessRun& run)
{
    return toQStringList(windowsWhere([&run](WindowId id) { return run.system.window(id).built; }));
}

} // namespace

class WindowSetTest : public QObject {
    Q_OBJECT

private slots:
    void eventsLeaveTheirWindowsLoadedAndShown_data();
    void eventsLeaveTheirWindowsLoadedAndShown();
    void handlersMakeTheirCallsInOrder_data();
    void handlersMakeTheirCallsInOrder();
    void eachWindowIsCreatedOnItsFirstShowOnly();
    void aWindowLoadedAfterAnUnloadRunsItsLoadAgain();
    void quitterEndsWithSixHiddenWindowsStillLoaded();
    void keyOnTheSplashBeforeItsButtonEndsTheRun();
    void eventsAfterTheEndAreIgnored_data();
    void eventsAfterTheEndAreIgnored();
    void eventsForAWindowOffTheScreenAreIgnored_data();
    void eventsForAWindowOffTheScreenAreIgnored();
    void aStepTheHeadlessRunCannotDoIsRefusedAtTheStart_data();
    void aStepTheHeadlessRunCannotDoIsRefusedAtTheStart();
};

void WindowSetTest::eventsLeaveTheirWindowsLoadedAndShown_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("loadedWindows");
    QTest::addColumn<QStringList>("visibleWindows");
    QTest::addColumn<int>("exitStatus");

    QTest::newRow("start-up shows the splash") << QStringList{} << QStringList{"frmSplash"}
                                                 << QStringList{"frmSplash"} << stillRunning;
    QTest::newRow("a letter key on the splash unloads it and ends the run")
        << QStringList{"key frmSplash a"} << QStringList{} << QStringList{} << 0;
    QTest::newRow("a digit key on the splash does the same") << QStringList{"key frmSplash 7"} << QStringList{} << QStringList{}
                                                  << 0;
    QTest::newRow("Entrer shows A-F over the hidden splash")
        << walkTo(WindowId::frmAF) << QStringList{"frmSplash", "frmAF"} << QStringList{"frmAF"} << stillRunning;
    QTest::newRow("A-F's next page shows G-L") << walkTo(WindowId::frmGL) << windowsTo(WindowId::frmGL)
                                                 << QStringList{"frmGL"} << stillRunning;
    QTest::newRow("G-L's next page shows M-R") << walkTo(WindowId::frmMR) << windowsTo(WindowId::frmMR)
                                                 << QStringList{"frmMR"} << stillRunning;
    QTest::newRow("M-R's Command7 shows S-X") << walkTo(WindowId::frmSX) << windowsTo(WindowId::frmSX)
                                                << QStringList{"frmSX"} << stillRunning;
    QTest::newRow("S-X's Command7 shows Y-Z") << walkTo(WindowId::frmYZ) << windowsTo(WindowId::frmYZ)
                                                << QStringList{"frmYZ"} << stillRunning;
    QTest::newRow("Y-Z's Command3 shows the farewell")
        << walkEvents << allWindows << QStringList{"frmBye"} << stillRunning;
    QTest::newRow("Quitter ends the run with every window loaded")
        << walkEvents + QStringList{walkEnd} << allWindows << QStringList{"frmBye"} << 0;
    QTest::newRow("letters on the way change no window")
        << QStringList{walkStepOpening(WindowId::frmAF), "click frmAF cmdA", walkStepOpening(WindowId::frmGL),
                       "click frmGL cmdG"}
        << windowsTo(WindowId::frmGL) << QStringList{"frmGL"} << stillRunning;
    QTest::newRow("a click on a control with no handler changes nothing")
        << QStringList{"click frmSplash Text1"} << QStringList{"frmSplash"} << QStringList{"frmSplash"}
        << stillRunning;
    QTest::newRow("closing a page ends the run with its windows loaded")
        << walkTo(WindowId::frmGL) + QStringList{"close frmGL"} << windowsTo(WindowId::frmGL) << QStringList{"frmGL"}
        << 0;
}

void WindowSetTest::eventsLeaveTheirWindowsLoadedAndShown()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, loadedWindows);
    QFETCH(QStringList, visibleWindows);
    QFETCH(int, exitStatus);

    HeadlessRun run;
    QVERIFY(play(run, events));

    QCOMPARE(loaded(run), loadedWindows);
    QCOMPARE(visible(run), visibleWindows);
    QCOMPARE(exitStatusOf(run), exitStatus);
    QVERIFY(!run.system.reported());
    // While the run goes on, the window system shows exactly what the Window set holds.
    if (!run.program.ended()) {
        QCOMPARE(built(run), loadedWindows);
        QCOMPARE(onScreen(run), visibleWindows);
    }
}

void WindowSetTest::handlersMakeTheirCallsInOrder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("event"); // empty: start-up itself
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("start-up builds the splash, runs its Load, then shows it")
        << QStringList{} << QString{}
        << QStringList{"create frmSplash", "build frmSplash", "setCaption frmSplash lblVersion " + versionCaption,
                       "setCaption frmSplash lblProductName Tirelou", "show frmSplash"};
    QTest::newRow("Entrer shows A-F first, then hides the splash")
        << QStringList{} << walkStepOpening(WindowId::frmAF)
        << QStringList{"create frmAF", "build frmAF", "show frmAF", "hide frmSplash"};
    QTest::newRow("A-F's next page hides A-F first, then shows G-L")
        << walkTo(WindowId::frmAF) << walkStepOpening(WindowId::frmGL)
        << QStringList{"hide frmAF", "create frmGL", "build frmGL", "show frmGL"};
    QTest::newRow("Y-Z's next page hides Y-Z first, then shows the farewell")
        << walkTo(WindowId::frmYZ) << walkStepOpening(WindowId::frmBye)
        << QStringList{"hide frmYZ", "create frmBye", "build frmBye", "show frmBye"};
    QTest::newRow("a key on the splash unloads it, then the run ends")
        << QStringList{} << QString("key frmSplash x") << QStringList{"unload frmSplash", "end 0"};
    QTest::newRow("Quitter ends the run at once") << walkEvents << walkEnd << QStringList{"end 0"};
}

void WindowSetTest::handlersMakeTheirCallsInOrder()
{
    QFETCH(QStringList, before);
    QFETCH(QString, event);
    QFETCH(QStringList, calls);

    HeadlessRun run;
    qsizetype first = 0;
    if (!event.isEmpty()) {
        QVERIFY(play(run, before));
        first = qsizetype(run.calls().size());
        QVERIFY(deliver(run, {event}));
    } else {
        run.program.start();
    }
    QCOMPARE(callsSince(run, first), calls);
}

void WindowSetTest::eachWindowIsCreatedOnItsFirstShowOnly()
{
    HeadlessRun run;
    run.program.start();
    QCOMPARE(toQStringList(windowInstances(run.program.windows())), QStringList{"frmSplash"});
    for (qsizetype step = 0; step < walkEvents.size(); ++step) {
        QVERIFY(deliver(run, {walkEvents[step]}));
        QCOMPARE(toQStringList(windowInstances(run.program.windows())), allWindows.mid(0, step + 2));
    }
    QVERIFY(deliver(run, {walkEnd}));

    QStringList creations;
    for (const QString& call : callsSince(run, 0))
        if (call.startsWith("create "))
            creations << call.mid(7);
    QCOMPARE(creations, allWindows);
}

// Unloading keeps the instance but not the window: the next show builds it from its
// description and runs its Load once more.
void WindowSetTest::aWindowLoadedAfterAnUnloadRunsItsLoadAgain()
{
    const Book book = reopeningBook();
    HeadlessRun run(book);
    Program& program = run.program;
    program.start();
    const qsizetype first = qsizetype(run.calls().size());
    program.click(WindowId::frmSplash, "cmdGo");

    QCOMPARE(callsSince(run, first),
             (QStringList{"create frmAF", "build frmAF", "setCaption frmAF lblTitle Chargé", "show frmAF",
                          "unload frmAF", "build frmAF", "setCaption frmAF lblTitle Chargé", "show frmAF"}));
    QCOMPARE(toQString(run.system.control(WindowId::frmAF, "lblTitle").caption), QString("Chargé"));
    QVERIFY(program.windows().state(WindowId::frmAF).loaded);
    QVERIFY(!program.ended());
}

void WindowSetTest::quitterEndsWithSixHiddenWindowsStillLoaded()
{
    HeadlessRun run;
    QVERIFY(play(run, walkTo(WindowId::frmAF) + QStringList{"click frmAF cmdA"} + walkFrom(WindowId::frmAF, WindowId::frmBye) + QStringList{walkEnd}));

    QStringList hiddenLoaded;
    for (const QString& name : loaded(run))
        if (!visible(run).contains(name))
            hiddenLoaded << name;
    QCOMPARE(hiddenLoaded, windowsTo(WindowId::frmYZ));
    QCOMPARE(exitStatusOf(run), 0);
    QCOMPARE(callsSince(run, 0).filter("unload"), QStringList{});
    QCOMPARE(callsSince(run, 0).last(), QString("end 0"));
    // Still loaded with its state: the word chosen on the first page is still there.
    QCOMPARE(toQString(run.system.control(WindowId::frmAF, "txtMot").text), toQString(expectedWord('A')));
}

void WindowSetTest::keyOnTheSplashBeforeItsButtonEndsTheRun()
{
    HeadlessRun run;
    run.program.start();
    QVERIFY2(!run.program.keyPress(WindowId::frmSplash, U'a'), "the key goes nowhere once the splash is gone");
    QVERIFY(deliver(run, {walkStepOpening(WindowId::frmAF)}));

    QCOMPARE(loaded(run), QStringList{});
    QCOMPARE(toQStringList(windowInstances(run.program.windows())), QStringList{"frmSplash"});
    QCOMPARE(exitStatusOf(run), 0);
}

void WindowSetTest::eventsAfterTheEndAreIgnored_data()
{
    QTest::addColumn<QStringList>("ending");
    QTest::addColumn<QStringList>("later");

    QTest::newRow("after a key on the splash")
        << QStringList{"key frmSplash a"} << QStringList{walkStepOpening(WindowId::frmAF), "key frmSplash b", "close frmSplash"};
    QTest::newRow("after Quitter") << walkEvents + QStringList{walkEnd}
                                   << QStringList{walkEnd, walkStepOpening(WindowId::frmBye), "click frmAF cmdA", "close frmBye"};
    QTest::newRow("after closing a page") << walkTo(WindowId::frmGL) + QStringList{"close frmGL"}
                                          << QStringList{"click frmGL cmdG", walkStepOpening(WindowId::frmMR), "close frmGL"};
}

void WindowSetTest::eventsAfterTheEndAreIgnored()
{
    QFETCH(QStringList, ending);
    QFETCH(QStringList, later);

    HeadlessRun run;
    QVERIFY(play(run, ending));
    QVERIFY(run.program.ended());
    const QStringList loadedAtTheEnd = loaded(run);
    const qsizetype callsAtTheEnd = qsizetype(run.calls().size());

    QVERIFY(deliver(run, later));

    QCOMPARE(callsSince(run, callsAtTheEnd), QStringList{});
    QCOMPARE(loaded(run), loadedAtTheEnd);
    QCOMPARE(exitStatusOf(run), 0);
}

// Assistive technology can press a control of a hidden window, and a late click can
// reach one: only the window on the screen acts.
void WindowSetTest::eventsForAWindowOffTheScreenAreIgnored_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("later");

    QTest::newRow("Entrer on the hidden splash while G-L is up")
        << walkTo(WindowId::frmGL) << QStringList{walkStepOpening(WindowId::frmAF)};
    QTest::newRow("a letter on hidden A-F while G-L is up")
        << QStringList{walkStepOpening(WindowId::frmAF), "click frmAF cmdB", walkStepOpening(WindowId::frmGL)} << QStringList{"click frmAF cmdA"};
    QTest::newRow("the next page of hidden A-F while M-R is up")
        << walkTo(WindowId::frmMR) << QStringList{walkStepOpening(WindowId::frmGL)};
    QTest::newRow("a key on the hidden splash") << walkTo(WindowId::frmAF) << QStringList{"key frmSplash a"};
    QTest::newRow("closing hidden A-F while G-L is up") << walkTo(WindowId::frmGL) << QStringList{"close frmAF"};
    QTest::newRow("a letter of a page not shown yet") << QStringList{} << QStringList{"click frmGL cmdG"};
    QTest::newRow("Quitter before the farewell is shown")
        << walkTo(WindowId::frmYZ) << QStringList{walkEnd};
}

void WindowSetTest::eventsForAWindowOffTheScreenAreIgnored()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, later);

    HeadlessRun run;
    QVERIFY(play(run, before));
    const QStringList loadedBefore = loaded(run);
    const QStringList visibleBefore = visible(run);
    const qsizetype callsBefore = qsizetype(run.calls().size());

    QVERIFY(deliver(run, later));

    // Every change a handler makes is a call on the window system: none was made.
    QCOMPARE(callsSince(run, callsBefore), QStringList{});
    QCOMPARE(loaded(run), loadedBefore);
    QCOMPARE(visible(run), visibleBefore);
    QVERIFY(!run.program.ended());
}

// The headless window system has no text input: a script with a type or a compose is
// refused before its first step, which fails the test (here expected) and delivers nothing.
void WindowSetTest::aStepTheHeadlessRunCannotDoIsRefusedAtTheStart_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::newRow("type") << QStringList{walkStepOpening(WindowId::frmAF), "type frmAF abc"};
    QTest::newRow("compose") << QStringList{walkStepOpening(WindowId::frmAF), "compose frmAF ê"};
    QTest::newRow("a key by its name") << QStringList{walkStepOpening(WindowId::frmAF), "key frmAF Tab"};
    QTest::newRow("no window named") << QStringList{walkStepOpening(WindowId::frmAF), "click cmdA"};
}

void WindowSetTest::aStepTheHeadlessRunCannotDoIsRefusedAtTheStart()
{
    QFETCH(QStringList, events);

    HeadlessRun run;
    QEXPECT_FAIL("", "the script holds a step a headless run cannot do", Continue);
    const bool delivered = play(run, events);
    QVERIFY(!delivered);
    QCOMPARE(loaded(run), QStringList{"frmSplash"});
    QCOMPARE(visible(run), QStringList{"frmSplash"});
}

QTEST_APPLESS_MAIN(WindowSetTest)
#include "tst_window_set.moc"
