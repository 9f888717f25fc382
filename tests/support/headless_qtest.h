// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the QtTest cases share: the walk through the book and the run's facts as QStringLists.
#include "qstrings.h"
#include "run_driver.h"
#include "walk_actions.h"

#include <QStringList>
#include <QTest>

#include <string>

namespace tirelou::testing {

// The clicks that take a run from the splash to each next window in turn (walk.txt).
inline const QStringList walkEvents = walkTo(WindowId::frmBye);
// What the splash's Load writes into lblVersion for this build.
inline const QString versionCaption = QStringLiteral("Version " TIRELOU_VERSION);

// The seven windows in window order, which is the order the walk opens them in, the splash first.
inline const QStringList allWindows = [] {
    QStringList windows{toQString(nameOf(WindowId::frmSplash))};
    for (const WalkStep& step : walkSteps())
        if (step.opens)
            windows << toQString(nameOf(*step.opens));
    return windows;
}();

// The windows the walk has opened once it has opened that one, the splash first.
inline QStringList windowsTo(WindowId window)
{
    const QString name = toQString(nameOf(window));
    return allWindows.mid(0, allWindows.indexOf(name) + 1);
}

// Delivers the user actions, each with its window named, in order. Every action is read
// before the first is delivered, and one a headless run cannot deliver (a type or a
// compose: the headless window system has no text input) fails the test before
// anything is done. False once the test has failed: a caller writes
// QVERIFY(deliver(...)), so that the test ends there.
[[nodiscard]] inline bool deliver(HeadlessRun& run, const QStringList& events)
{
    for (const QString& event : events)
        if (const std::string refused = whyNotDeliverable(event.toStdString()); !refused.empty()) {
            QTest::qFail(refused.c_str(), __FILE__, __LINE__);
            return false;
        }
    for (const QString& event : events)
        deliver(run.program, event.toStdString());
    return true;
}

// Starts the program, then delivers the actions as deliver does.
[[nodiscard]] inline bool play(HeadlessRun& run, const QStringList& events)
{
    run.program.start();
    return deliver(run, events);
}

inline QStringList loaded(const HeadlessRun& run) { return toQStringList(loadedWindows(run.program.windows())); }
inline QStringList visible(const HeadlessRun& run) { return toQStringList(visibleWindows(run.program.windows())); }

inline QStringList callsSince(const HeadlessRun& run, qsizetype first)
{
    return toQStringList(run.calls()).mid(first);
}

// The exit status column's value while the program has not ended.
inline constexpr int stillRunning = -1;

inline int exitStatusOf(const HeadlessRun& run) { return run.system.exitStatus().value_or(stillRunning); }

} // namespace tirelou::testing
