// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book_run.h"
#include "paint_watcher.h"

#include <string_view>

namespace tirelou::benchmarks {

// The tests' run of the real book, with nothing noted, driven through the program's
// click entry as the buttons drive it, each click followed by the paint it causes.
// The application must be prepared (qt::prepareApplication) before one is made.
class BookDriver {
public:
    // Starts the run and waits for the splash's first paint; see started().
    BookDriver();

    bool started() const { return started_; }
    // Clicks the window's control, then answers events until the window `painted` has been painted.
    bool click(WindowId window, std::string_view control, WindowId painted);
    // From the splash to the window by the tests' walk (tests/support/walk.txt), its letters left out.
    bool walkTo(WindowId window);
    // The next-page button of the page: hides it and brings up the window after it.
    bool nextPage(WindowId page);

    qt::QtWindow* window(WindowId id) const { return run_.window(id); }
    Program& program() { return run_.program(); }
    // Whether the program has reported a run-time error.
    bool failed() const { return run_.reported(); }

private:
    PaintWatcher watcher_; // before the run, so that it sees the splash's first paint
    testing::BookRun run_{{.recorded = false}};
    bool started_ = false;
};

} // namespace tirelou::benchmarks
