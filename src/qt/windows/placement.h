// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

namespace tirelou::qt {

// Where a window's client area goes so that the window, its frame included, lies
// within the area when it fits there: as near the wanted place as the area allows.
// In a direction where it is too large, its top or left edge goes to the area's, so
// that the title bar and the top-left controls stay within reach.
QPoint withinArea(QRect client, QMargins frame, QRect area);

} // namespace tirelou::qt
