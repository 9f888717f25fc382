// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"

#include <optional>

namespace tirelou {
struct Book;
}

namespace tirelou::qt {

// The scale settings (QT_SCALE_FACTOR, QT_FONT_DPI) as the book can be used at them,
// set before Qt reads them. A value that is not a positive number is dropped, with one
// French line on standard error. On an X screen the scale, with the desktop's own
// (Xft.dpi), is then kept between 1, below which the book's texts are too small to
// read, and the largest at which its largest window fits the screen's work area, so
// that every button stays within reach; a change is said in one line too.
void useAScaleTheBookFits(const Book& book, const std::optional<XScreen>& x11Screen);

} // namespace tirelou::qt
