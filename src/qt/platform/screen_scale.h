// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"

#include <optional>

namespace tirelou {
struct Book;
}

namespace tirelou::qt {

// The one scale of the book's windows, from every source Qt reads, set before Qt starts.
// A setting that is not a positive number is dropped, with one French line on standard
// error. On an X screen or a Wayland output the scale Qt would make of the settings and
// of the desktop's font resolution (on X11 a settings daemon's Xft/DPI, the Xft.dpi
// resource) is then kept between 1, below which the book's texts are too small to read,
// and the largest at which its largest window fits the screen (the primary monitor's
// work area; the smallest Wayland output, in its logical pixels), so that every button
// stays within reach; a change is said in one line too. Qt gets that scale alone, so
// that a later change of the font resolution leaves the windows as they are.
void useAScaleTheBookFits(const Book& book, const std::optional<FirstScreen>& screen);

} // namespace tirelou::qt
