// SPDX-License-Identifier: GPL-3.0-or-later
// Faults through the real window system: every call a walk through the book makes
// is failed in turn, and the run must report that error, end with status 1, leave
// no window up and run nothing more.
#include "book_run.h"

#include "error_with_code.h"
#include "fault_cases.h"
#include "qt/windows/error_report.h"

#include <QApplication>
#include <QTest>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

// Two scripts reach every handler: the whole walk, its letters and Quitter included, and a
// key on the splash.
const QStringList walk = wholeWalk();
const QStringList splashKey{"key a"};

RunTimeError errorNumber(int row)
{
    const RunTimeError all[] = {errors::outOfMemory(), errors::objectRequired(), errors::propertyNotSupported()};
    return all[row % 3];
}

} // namespace

class FaultInjection : public QObject {
    Q_OBJECT

private slots:
    void aFailedCallEndsTheRunWithItsReport_data();
    void aFailedCallEndsTheRunWithItsReport();
    void theRealProcessFaultsEndTheRunHereToo_data();
    void theRealProcessFaultsEndTheRunHereToo();
};

// One row for each call of each script, as a clean run of the script makes them.
void FaultInjection::aFailedCallEndsTheRunWithItsReport_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("failing"); // the index of the failing call
    QTest::addColumn<QStringList>("before"); // the calls up to the failing one, which fails
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");

    int row = 0;
    for (const QStringList* actions : {&walk, &splashKey}) {
        BookRun clean;
        // The calls a fault may answer: all but the end, which cannot fail.
        const auto answerable = [&clean] { return clean.calls().size() - (clean.ended() ? 1 : 0); };
        QString step = "start-up";
        std::size_t seen = actions == &walk ? 0 : answerable(); // start-up once
        for (qsizetype next = 0;; ++next) {
            for (; seen < answerable(); ++seen, ++row) {
                QStringList before;
                for (std::size_t i = 0; i <= seen; ++i)
                    before << QString::fromStdString(clean.calls()[i]);
                const RunTimeError error = errorNumber(row);
                QTest::addRow("%s: %s", qPrintable(step), clean.calls()[seen].c_str())
                    << *actions << int(seen) << before << error.code << QString::fromStdString(error.description);
            }
            if (next == actions->size())
                break;
            step = actions->at(next);
            QVERIFY2(clean.visibleWindow(), qPrintable("the clean run has no window left to " + step));
            QVERIFY(clean.perform(step));
        }
        QCOMPARE(clean.exitStatus(), std::optional<int>(0));
    }
}

void FaultInjection::aFailedCallEndsTheRunWithItsReport()
{
    QFETCH(QStringList, actions);
    QFETCH(int, failing);
    QFETCH(QStringList, before);
    QFETCH(int, code);
    QFETCH(QString, description);

    int calls = 0;
    BookRun run({.fault = [&](const std::string&) -> std::optional<RunTimeError> {
        if (calls++ != failing)
            return std::nullopt;
        return RunTimeError{code, description.toStdString()};
    }});
    // The actions after the failure find no window: the run ended with it.
    for (const QString& action : actions) {
        if (!run.visibleWindow())
            break;
        QVERIFY(run.perform(action));
    }
    // Whatever still reaches the program after the end is ignored.
    for (std::size_t i = 0; i < windowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        for (const ClickBinding& binding : run.program().windows().definition(id).clicks)
            run.program().click(id, binding.control);
        QVERIFY(!run.program().keyPress(id, U'a'));
        run.program().closed(id);
    }

    QStringList seen;
    for (const std::string& call : run.calls())
        seen << QString::fromStdString(call);
    QCOMPARE(seen, before + QStringList({QString("report %1").arg(code), "end 1"}));
    QVERIFY(run.reported());
    const QString report = qt::runTimeErrorText(*run.reported());
    QVERIFY2(report.contains(QString("'%1'").arg(code)) && report.contains(description), qPrintable(report));
    QVERIFY(run.program().ended());
    QCOMPARE(run.exitStatus(), std::optional<int>(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName() + " is still on the screen"));
    QCOMPARE(run.visibleWindow(), nullptr);
}

// The table faults_real_windows.sh plays on a real X server, played here in the process.
void FaultInjection::theRealProcessFaultsEndTheRunHereToo_data()
{
    addFaultCaseRows();
}

void FaultInjection::theRealProcessFaultsEndTheRunHereToo()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, call);
    QFETCH(int, code);

    BookRun run({.fault = [&](const std::string& asked) -> std::optional<RunTimeError> {
        return QString::fromStdString(asked) == call ? std::optional(testing::errorWithCode(code)) : std::nullopt;
    }});
    for (const QString& action : actions) {
        if (!run.visibleWindow())
            break;
        QVERIFY(run.perform(action));
    }
    QVERIFY(run.reported());
    QCOMPARE(run.reported()->code, code);
    QCOMPARE(run.exitStatus(), std::optional<int>(1));
    // The failing call is the last: the report and the end follow it and nothing else does.
    const std::vector<std::string>& calls = run.calls();
    QVERIFY(calls.size() >= 3);
    QCOMPARE(QString::fromStdString(calls[calls.size() - 3]), call);
    QCOMPARE(std::vector(calls.end() - 2, calls.end()), (std::vector<std::string>{"report " + std::to_string(code), "end 1"}));
}

QTEST_MAIN(FaultInjection)
#include "tst_fault_injection.moc"
