// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time error path on Qt: a failed call inside a handler reaches the
// error reporter with its code and description, and the run ends with status 1.
#include "book_run.h"
#include "error_descriptions.h"
#include "qt/windows/error_report.h"
#include "test_windows.h"

#include <QPushButton>
#include <QTest>

#include <array>

using namespace tirelou;

namespace {

// The start window's Load, each a call the window system answers.
struct Load {
    LoadHandler handler = nullptr;
};

// The one handler here whose call the window system accepts, since a label takes a caption. The
// same handler serves the row where that call is made to fail.
void captionOnLabel(Program& program) { program.setCaption(WindowId::frmSplash, "lblTitle", "Bonjour"); }
// No control of the shared description has this name, so the answer is 424, where a control that
// exists but lacks the property gives 438.
void captionOnMissingControl(Program& program) { program.setCaption(WindowId::frmSplash, "lblAbsent", "Bonjour"); }
void textOnLabel(Program& program) { program.setText(WindowId::frmSplash, "lblTitle", "Bonjour"); }
void captionOnTextBox(Program& program) { program.setCaption(WindowId::frmSplash, "txtWord", "Bonjour"); }
void visibleOnButton(Program& program) { program.setVisible(WindowId::frmSplash, "cmdGo", false); }
void textOnPicture(Program& program) { program.setText(WindowId::frmSplash, "imgPicture", "Bonjour"); }

// Fails on purpose with 424: the click reaches a real button, but the text goes to a control that
// is not there.
void goClicked(Program& program, const ClickEvent&) { program.setText(WindowId::frmSplash, "txtAbsent", "Bonjour"); }
// The name has to be that of a push button in the shared description, because the click test finds
// the widget by the same name.
constexpr std::array clicks{ClickBinding{"cmdGo", goClicked}};

// Every window of the set shares the one description; only the start window is ever opened.
Book bookStartingWith(LoadHandler load)
{
    Book book{buildProperties, std::vector<WindowDefinition>(windowCount)};
    // Each pass replaces the whole definition, so the start window's load and clicks are set after
    // the loop; set before it, they would be lost.
    for (std::size_t i = 0; i < windowCount; ++i)
        book.windows[i] = {.description = &testing::oneOfEachKind};
    book.windows.front().load = load;
    book.windows.front().clicks = clicks;
    return book;
}

// One run of the test book on the Qt window system, every call and report recorded.
struct Run {
    // The book runs during construction, so a test can read the calls, reports and exit status at
    // once. The fault function is given the text of a call and answers the error it must fail
    // with, or nothing to let it through. An empty failingCall matches no call, which leaves the
    // window system's own answers.
    explicit Run(LoadHandler load, const QString& failingCall = {}, RunTimeError failure = {})
        : book(bookStartingWith(load)),
          run({.book = &book, .fault = [failingCall, failure](const std::string& call) -> std::optional<RunTimeError> {
                   if (QString::fromStdString(call) == failingCall)
                       return failure;
                   return std::nullopt;
               }})
    {
    }

    // The window system's calls, without the reports and the end.
    QStringList calls() const
    {
        // The prefixes end in a space so that only those two words are dropped, not a longer word
        // that begins the same way. A call that failed stays in the list.
        QStringList calls;
        for (const std::string& call : run.calls())
            if (!call.starts_with("report ") && !call.starts_with("end "))
                calls.append(QString::fromStdString(call));
        return calls;
    }

    // Declared before run, which is given its address: members are built in this order and
    // destroyed in reverse, so the book outlives the run. A copied Run would still point at the
    // first one's book.
    Book book;
    testing::BookRun run;
};

// Stands in the exit status column for a run that has no status yet; it must differ from any
// status a row expects.
constexpr int stillRunning = -1;

// What the error box says for a code: its number, then its description (errors.txt).
QString reportText(int code)
{
    return QStringLiteral("Erreur d'exécution '%1' :\n\n%2").arg(code).arg(testing::errorDescription(code));
}

} // namespace

// Lets a test table hold a Load as a column. The macro has to stand outside the namespaces and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Load)

class RunTimeErrorTest : public QObject {
    Q_OBJECT

private slots:
    void failedCallIsReportedAndEndsTheRun_data();
    void failedCallIsReportedAndEndsTheRun();
    void failedCallInAClickHandlerEndsTheRun();
};

void RunTimeErrorTest::failedCallIsReportedAndEndsTheRun_data()
{
    QTest::addColumn<Load>("load");
    QTest::addColumn<QString>("failingCall"); // fails as out of memory; empty: the window system's own answers
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("report"); // empty: none
    QTest::addColumn<int>("exitStatus");

    const QStringList opening{"create frmSplash", "build frmSplash"};
    const QString objectRequired = reportText(424);
    const QString notSupported = reportText(438);
    const QString outOfMemory = reportText(7);

    QTest::newRow("no failure: nothing reported, the run goes on")
        << Load{captionOnLabel} << ""
        << opening + QStringList{"setCaption frmSplash lblTitle Bonjour", "show frmSplash"} << "" << stillRunning;
    QTest::newRow("showing the start window fails")
        << Load{} << "show frmSplash" << opening + QStringList{"show frmSplash"} << outOfMemory << 1;
    QTest::newRow("Load: a caption fails, the window is never shown")
        << Load{captionOnLabel} << "setCaption frmSplash lblTitle Bonjour"
        << opening + QStringList{"setCaption frmSplash lblTitle Bonjour"} << outOfMemory << 1;
    QTest::newRow("Load: a caption on a control that does not exist")
        << Load{captionOnMissingControl} << "" << opening + QStringList{"setCaption frmSplash lblAbsent Bonjour"}
        << objectRequired << 1;
    QTest::newRow("Load: a text on a label") << Load{textOnLabel} << ""
                                             << opening + QStringList{"setText frmSplash lblTitle Bonjour"}
                                             << notSupported << 1;
    QTest::newRow("Load: a caption on a text box") << Load{captionOnTextBox} << ""
                                                   << opening + QStringList{"setCaption frmSplash txtWord Bonjour"}
                                                   << notSupported << 1;
    QTest::newRow("Load: hiding a push button") << Load{visibleOnButton} << ""
                                                << opening + QStringList{"setVisible frmSplash cmdGo 0"}
                                                << notSupported << 1;
    QTest::newRow("Load: a text on a picture") << Load{textOnPicture} << ""
                                               << opening + QStringList{"setText frmSplash imgPicture Bonjour"}
                                               << notSupported << 1;
}

void RunTimeErrorTest::failedCallIsReportedAndEndsTheRun()
{
    QFETCH(Load, load);
    QFETCH(QString, failingCall);
    QFETCH(QStringList, calls);
    QFETCH(QString, report);
    QFETCH(int, exitStatus);

    // The error is handed over for all rows but only comes into play where failingCall names a
    // call.
    const Run test(load.handler, failingCall, errors::outOfMemory());
    const testing::BookRun& run = test.run;
    QCOMPARE(test.calls(), calls);
    QStringList reports;
    for (const RunTimeError& error : run.reports())
        reports.append(qt::runTimeErrorText(error));
    // Compares whole lists, so a failure reported twice is caught as surely as one not reported.
    QCOMPARE(reports, report.isEmpty() ? QStringList{} : QStringList{report});
    // A run without an exit status reads as stillRunning, so one integer column covers both
    // outcomes.
    QCOMPARE(run.exitStatus().value_or(stillRunning), exitStatus);
    QCOMPARE(run.ended(), exitStatus != stillRunning);
    // An ended run leaves no window behind; a running one shows its start window.
    qt::QtWindow* start = run.window(WindowId::frmSplash);
    QCOMPARE(start && start->isVisible(), exitStatus == stillRunning);
}

// The click comes from the real push button; the report is the handler's failed call.
void RunTimeErrorTest::failedCallInAClickHandlerEndsTheRun()
{
    const Run test(nullptr);
    const testing::BookRun& run = test.run;
    qt::QtWindow* start = run.window(WindowId::frmSplash);
    QVERIFY(start);
    QVERIFY(testing::showActive(*start));
    auto* button = start->client()->findChild<QPushButton*>("cmdGo");
    QVERIFY(button);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(run.reports().size(), 1u);
    QCOMPARE(run.reports().front().code, 424);
    QCOMPARE(qt::runTimeErrorText(run.reports().front()), reportText(424));
    QCOMPARE(run.exitStatus(), std::optional<int>(1));
    QVERIFY(!run.window(WindowId::frmSplash));
    QCOMPARE(test.calls().last(), QString("setText frmSplash txtAbsent Bonjour"));
}

// Makes a QApplication first, without which no widget can be built.
QTEST_MAIN(RunTimeErrorTest)
#include "tst_qt_run_time_error.moc"
