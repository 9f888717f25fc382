// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headless_window_system.h"
#include "runtime/program.h"
#include "shell/tirelou_book.h"
#include "user_actions.h"

#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

// A run of the book on the headless window system, not started yet.
struct HeadlessRun {
    HeadlessWindowSystem system;
    Program program{tirelouBook(), system};
};

// Delivers one user action (user_actions.h), its window named, straight to the program:
// "click frmSplash cmdEntrer", "key frmSplash a" (one ASCII character), "close frmGL".
void deliver(Program& program, std::string_view event);

// The Window set's facts, as window names in window order.
std::vector<std::string> loadedWindows(const WindowSet& windows);
std::vector<std::string> visibleWindows(const WindowSet& windows);
std::vector<std::string> windowInstances(const WindowSet& windows);

} // namespace tirelou::testing
