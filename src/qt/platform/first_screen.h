// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tirelou::qt {

// What the display says, before Qt starts, of the monitor the book's first window opens
// on, each as Qt will read it: its work area (less the desktop's panels) in the pixels
// Qt scales from, its name, and the desktop's font resolution where it sets one.
struct FirstScreen {
    double width = 0, height = 0;
    std::string monitor;
    std::optional<double> dpi;
    // The desktop's caret blink timeout, in seconds, where its settings daemon publishes one.
    std::optional<int> caretBlinkTimeout;
};

} // namespace tirelou::qt
