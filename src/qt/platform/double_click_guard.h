// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// One press, one window's worth: a window the book opens under the pointer (the next
// page under "Prochaine page") ignores a press that comes within the desktop's
// double-click time and distance of the press that opened it, and of any such press
// after it, so that a double-click turns one page. A press after that time, or farther
// off, acts as always. Call once the application exists.
void ignoreDoubleClickThroughNewWindows();

} // namespace tirelou::qt
