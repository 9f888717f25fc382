// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"
#include "qt/windows/qt_window.h"
#include "qt/windows/qt_window_system.h"
#include "recording_window_system.h"
#include "runtime/program.h"
#include "user_actions.h"
#include "walk_actions.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

struct BookRunOptions {
    const Book* book = nullptr; // Tirelou's when null
    RecordingWindowSystem::Fault fault;
    bool recorded = true; // the calls and the events; the reports always are
};

// A whole run of a book (Tirelou's unless told) on the Qt window system, started at once,
// behind the tests' recording window system: every call the program makes and every
// event it is handed is noted (unless the run is told not to, as a benchmark's is), and
// a fault may answer any call, so that a test can tell what happened and what ended the run.
// It is driven by the tests' user actions (user_actions.h), on the window named or else
// the visible one: "click cmdA" clicks a control, "key a" or "key Tab" types a key to the
// focused control, "type Bonjour" types a text there, "compose ê" hands it a character
// as an input method does. A close is not among them: the program is closed through its
// windows' frames only on a real desktop.
class BookRun {
public:
    explicit BookRun(BookRunOptions options = {});
    ~BookRun();

    // Performs the actions in order. Every action is read before the first is done, and
    // one this run cannot do fails the test at once; so does a step that finds no control
    // to act on, and the rest are not done. False once the test has failed: a caller
    // writes QVERIFY(run.perform(...)), so that the test ends there.
    [[nodiscard]] bool perform(const QStringList& actions);
    [[nodiscard]] bool perform(const QString& action);

    const Program& program() const { return program_; }
    Program& program() { return program_; }
    qt::QtWindow* window(WindowId id) const { return windows_.window(id); }
    // The one window of the program on the screen, if any.
    qt::QtWindow* visibleWindow() const;
    QWidget* control(const QString& name) const;
    QWidget* focused() const;
    bool ended() const { return program_.ended(); }
    std::optional<int> exitStatus() const { return windows_.exitStatus(); }
    // The run-time errors reported, in order; the first, or null if none was.
    const std::vector<RunTimeError>& reports() const { return reports_; }
    const RunTimeError* reported() const { return reports_.empty() ? nullptr : &reports_.front(); }

    // The window system's calls in order, as the tests word them, and "report <code>", "end <status>".
    const std::vector<std::string>& calls() const { return recording_.calls(); }
    const std::vector<RecordedEvent>& events() const { return recording_.events(); }

private:
    bool performOne(const UserAction& action, const QString& text);

    qt::QtWindowSystem windows_;
    RecordingWindowSystem recording_;
    Program program_;
    std::vector<RunTimeError> reports_;
};

// The names of the picture controls shown on a window (not hidden), sorted.
std::vector<std::string> shownPictures(const qt::QtWindow& window);

// The clicks that lead from the start to each window, the one way through the book (walk.txt).
inline const QStringList toAF = walkTo(WindowId::frmAF);
inline const QStringList toGL = walkTo(WindowId::frmGL);
inline const QStringList toMR = walkTo(WindowId::frmMR);
inline const QStringList toSX = walkTo(WindowId::frmSX);
inline const QStringList toYZ = walkTo(WindowId::frmYZ);
inline const QStringList toBye = walkTo(WindowId::frmBye);

} // namespace tirelou::testing
