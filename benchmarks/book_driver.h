// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paint_watcher.h"

#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "runtime/program.h"

#include <string_view>

namespace tirelou::benchmarks {

// A run of the real book on the Qt window system, driven through the program's click
// entry as the buttons drive it, each click followed by the paint it causes.
// The application must be prepared (qt::prepareApplication) before one is made.
class BookDriver {
public:
    // Starts the run and waits for the splash's first paint; see started().
    BookDriver();
    ~BookDriver();

    bool started() const { return started_; }
    // Clicks the window's control, then answers events until the window `painted` has been painted.
    bool click(WindowId window, std::string_view control, WindowId painted);
    // From the splash to the window, by the splash's button and the next-page buttons.
    bool walkTo(WindowId window);
    // The next-page button of the page: hides it and brings up the window after it.
    bool nextPage(WindowId page);

    qt::QtWindow* window(WindowId id) const { return windows_.window(id); }
    Program& program() { return program_; }
    // Whether the program has reported a run-time error.
    bool failed() const { return failed_; }

private:
    PaintWatcher watcher_;
    qt::QtWindowSystem windows_;
    Program program_;
    bool started_ = false;
    bool failed_ = false;
};

} // namespace tirelou::benchmarks
