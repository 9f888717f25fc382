// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>

namespace tirelou::qt {

// What an X server says of the monitor the book's first window opens on (the primary,
// or the first where none is), and the desktop's font resolution, each as Qt will read
// them: the monitor's work area (less the desktop's panels), in pixels, and its name.
struct XScreen {
    double width = 0, height = 0;
    std::string monitor;
    // A settings daemon's Xft/DPI where one publishes it, else the Xft.dpi resource.
    std::optional<double> dpi;
};

// Read on a connection to the server, screen number `number` of it.
XScreen readXScreen(xcb_connection_t* connection, const xcb_screen_t& screen, int number);

} // namespace tirelou::qt
