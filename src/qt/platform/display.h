// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "first_screen.h"

#include <optional>
#include <string>

namespace tirelou::qt {

// Where the book's windows go, found before Qt starts, so that a missing display ends
// the program with a plain sentence rather than an abort.
struct Display {
    // The platform to hand Qt; empty when the user's QT_QPA_PLATFORM stands.
    std::string platform;
    // Empty when the display answers; otherwise one sentence saying what is missing.
    std::string missing;
    // What the display that answers says of the screen the first window opens on.
    std::optional<FirstScreen> screen;
};

// An X server first when there is one (XWayland included), since only X11 lets a
// window be centred and kept off the taskbar; a Wayland compositor otherwise.
Display findDisplay();

} // namespace tirelou::qt
