// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace tirelou::qt {

// A text box's caret stops blinking once nobody has pressed a key or a button for the
// desktop's blink timeout (in seconds; 10, GNOME's default, where the desktop says
// nothing), and stays shown; the next key or click starts it again. A blinking caret
// wakes the process and the X server twice a second for as long as a page stays open.
// Qt offers the desktop's blink period (QStyleHints::cursorFlashTime) but no timeout,
// which GNOME's and GTK's text boxes keep. Once the application exists.
void restTheCaretWhenIdle(std::optional<int> desktopTimeout);

} // namespace tirelou::qt
