// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Keeps the book on the desktop's accessibility bus whenever the bus runs, so that a
// screen reader started, or restarted, after the book finds it: Qt 6.4 asks once,
// at start, whether one runs, and never again; from Qt 6.8 this does nothing, as Qt
// follows the bus's status itself. Before the application object.
void stayOnTheAccessibilityBus();

} // namespace tirelou::qt
