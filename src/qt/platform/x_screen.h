// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include "first_screen.h"

namespace tirelou::qt {

// What an X server says of its primary monitor (or the first where none is primary):
// RandR's monitors, the desktop's work area, a settings daemon's Xft/DPI where one
// publishes it, else the Xft.dpi resource.
FirstScreen readXScreen(xcb_connection_t* connection, const xcb_screen_t& screen, int number);

} // namespace tirelou::qt
