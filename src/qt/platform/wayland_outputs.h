// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "first_screen.h"

#include <optional>

namespace tirelou::qt {

// What the Wayland compositor of WAYLAND_DISPLAY says of its outputs, in the logical
// pixels Qt scales from (an output's mode over its scale, turned as the output is): the
// smallest of them, since the compositor, not the book, decides where windows open.
// None where it names no output, or where WAYLAND_SOCKET hands Qt a connection that
// must not be read first.
std::optional<FirstScreen> readWaylandScreen();

} // namespace tirelou::qt
