// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_with_code.h"
#include "fault_cases.h"
#include "headless_qtest.h"
#include "words.h"

#include <QTest>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

QString word(char letter) { return toQString(expectedWord(letter)); }

// "frmAF txtMot Autobus": the window, the control and what a user sees of it now.
QString controlFact(const HeadlessRun& run, const QString& fact)
{
    const QStringList words = fact.split(' ');
    const WindowId window = windowNamed(words[0].toStdString());
    return words[0] + ' ' + words[1] + ' ' + toQString(run.system.seen(window, words[1].toStdString()));
}

} // namespace

class RunTimeErrorTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedCallEndsTheRunWithItsError_data();
    void aFailedCallEndsTheRunWithItsError();
    void theSharedFaultsEndTheRunHereToo_data();
    void theSharedFaultsEndTheRunHereToo();
};

void RunTimeErrorTest::aFailedCallEndsTheRunWithItsError_data()
{
    QTest::addColumn<QStringList>("events"); // the last one fails; none: start-up fails
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("calls"); // from the failing handler's start
    QTest::addColumn<QStringList>("loadedWindows");
    QTest::addColumn<QStringList>("visibleWindows");
    QTest::addColumn<QStringList>("controls"); // what the failing handler's earlier steps left

    const QStringList toAF = walkTo(WindowId::frmAF);
    const QString entrer = walkEvents[0];

    QTest::newRow("start-up: building the splash fails, its Load never runs")
        << QStringList{} << "build frmSplash" << 7
        << QStringList{"create frmSplash", "build frmSplash", "report 7", "end 1"} << QStringList{} << QStringList{}
        << QStringList{};
    QTest::newRow("splash Load: the version caption fails, the product name stays")
        << QStringList{} << "setCaption frmSplash lblVersion " + versionCaption << 438
        << QStringList{"create frmSplash", "build frmSplash", "setCaption frmSplash lblVersion " + versionCaption,
                       "report 438", "end 1"}
        << QStringList{"frmSplash"} << QStringList{} << QStringList{"frmSplash lblProductName illustré!"};
    QTest::newRow("splash Load: the product name fails, the version caption stays")
        << QStringList{} << "setCaption frmSplash lblProductName Tirelou" << 424
        << QStringList{"create frmSplash", "build frmSplash", "setCaption frmSplash lblVersion " + versionCaption,
                       "setCaption frmSplash lblProductName Tirelou", "report 424", "end 1"}
        << QStringList{"frmSplash"} << QStringList{}
        << QStringList{"frmSplash lblVersion " + versionCaption, "frmSplash lblProductName illustré!"};
    QTest::newRow("Entrer: showing A-F fails, the splash stays shown")
        << toAF << "show frmAF" << 7 << QStringList{"create frmAF", "build frmAF", "show frmAF", "report 7", "end 1"}
        << QStringList{"frmSplash", "frmAF"} << QStringList{"frmSplash"} << QStringList{};
    QTest::newRow("Entrer: hiding the splash fails, A-F stays shown")
        << toAF << "hide frmSplash" << 438
        << QStringList{"create frmAF", "build frmAF", "show frmAF", "hide frmSplash", "report 438", "end 1"}
        << QStringList{"frmSplash", "frmAF"} << QStringList{"frmSplash", "frmAF"} << QStringList{};
    QTest::newRow("select-letter: showing the picture fails, nothing else is written")
        << QStringList{entrer, "click frmAF cmdB"} << "setVisible frmAF imgB 1" << 438
        << QStringList{"setVisible frmAF imgB 1", "report 438", "end 1"} << QStringList{"frmSplash", "frmAF"}
        << QStringList{"frmAF"} << QStringList{"frmAF imgB hidden", "frmAF txtMot "};
    QTest::newRow("select-letter: hiding another picture fails, the new one stays shown")
        << QStringList{entrer, "click frmAF cmdA", "click frmAF cmdC"} << "setVisible frmAF imgA 0" << 424
        << QStringList{"setVisible frmAF imgC 1", "setVisible frmAF imgA 0", "report 424", "end 1"}
        << QStringList{"frmSplash", "frmAF"} << QStringList{"frmAF"}
        << QStringList{"frmAF imgA shown", "frmAF imgC shown", "frmAF txtMot " + word('A')};
    QTest::newRow("select-letter: writing the word fails, the pictures stay")
        << walkTo(WindowId::frmMR) + QStringList{"click frmMR Command4", "click frmMR Command1"}
        << "setText frmMR txtMot " + word('M') << 7
        << QStringList{"setVisible frmMR imgM 1", "setText frmMR txtMot " + word('M'), "report 7", "end 1"}
        << allWindows.mid(0, 4) << QStringList{"frmMR"}
        << QStringList{"frmMR imgM shown", "frmMR imgP shown", "frmMR txtMot " + word('P')};
    QTest::newRow("next-page: hiding the page fails, it stays shown")
        << walkTo(WindowId::frmGL) << "hide frmAF" << 424 << QStringList{"hide frmAF", "report 424", "end 1"}
        << QStringList{"frmSplash", "frmAF"} << QStringList{"frmAF"} << QStringList{};
    QTest::newRow("next-page: creating the next window fails after the page is hidden")
        << walkTo(WindowId::frmMR) << "create frmMR" << 7
        << QStringList{"hide frmGL", "create frmMR", "report 7", "end 1"} << allWindows.mid(0, 3) << QStringList{}
        << QStringList{};
    QTest::newRow("next-page: showing the farewell fails after it is built")
        << walkEvents << "show frmBye" << 438
        << QStringList{"hide frmYZ", "create frmBye", "build frmBye", "show frmBye", "report 438", "end 1"}
        << allWindows << QStringList{} << QStringList{};
    QTest::newRow("splash key: unloading the splash fails, it stays loaded and shown")
        << QStringList{"key frmSplash a"} << "unload frmSplash" << 7
        << QStringList{"unload frmSplash", "report 7", "end 1"} << QStringList{"frmSplash"}
        << QStringList{"frmSplash"} << QStringList{};
}

void RunTimeErrorTest::aFailedCallEndsTheRunWithItsError()
{
    QFETCH(QStringList, events);
    QFETCH(QString, failingCall);
    QFETCH(int, code);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, loadedWindows);
    QFETCH(QStringList, visibleWindows);
    QFETCH(QStringList, controls);

    HeadlessRun run;
    run.failOn(failingCall.toStdString(), errorWithCode(code));
    qsizetype first = 0;
    if (!events.isEmpty()) {
        QVERIFY(play(run, events.mid(0, events.size() - 1)));
        QVERIFY2(!run.program.ended(), "the steps before the failing handler run cleanly");
        first = qsizetype(run.calls().size());
        QVERIFY(deliver(run, {events.last()}));
    } else {
        run.program.start();
    }

    QCOMPARE(callsSince(run, first), calls);
    QVERIFY(run.system.reported());
    QCOMPARE(run.system.reported()->code, code);
    QCOMPARE(toQString(run.system.reported()->description), toQString(errorWithCode(code).description));
    QCOMPARE(exitStatusOf(run), 1);
    QCOMPARE(loaded(run), loadedWindows);
    QCOMPARE(visible(run), visibleWindows);
    QStringList found;
    for (const QString& fact : controls)
        found << controlFact(run, fact);
    QCOMPARE(found, controls);

    // The run is over: the same event again reaches no handler.
    const qsizetype callsAtTheEnd = qsizetype(run.calls().size());
    QVERIFY(deliver(run, {events.isEmpty() ? walkEvents[0] : events.last()}));
    QCOMPARE(callsSince(run, callsAtTheEnd), QStringList{});
}

// The table the Qt run and the real program play too (tests/support/fault_cases.txt).
void RunTimeErrorTest::theSharedFaultsEndTheRunHereToo_data()
{
    addFaultCaseRows();
}

void RunTimeErrorTest::theSharedFaultsEndTheRunHereToo()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, call);
    QFETCH(int, code);

    HeadlessRun run;
    run.failOn(call.toStdString(), errorWithCode(code));
    QVERIFY(play(run, actions));
    QVERIFY(run.system.reported());
    QCOMPARE(run.system.reported()->code, code);
    QCOMPARE(exitStatusOf(run), 1);
    // The failing call is the last the program makes: the report and the end follow it.
    const QStringList calls = callsSince(run, 0);
    QCOMPARE(calls.mid(calls.size() - 3), (QStringList{call, QString("report %1").arg(code), "end 1"}));
}

QTEST_APPLESS_MAIN(RunTimeErrorTest)
#include "tst_run_time_error.moc"
