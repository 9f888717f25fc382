// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

namespace tirelou::qt {

// Where a window's client area goes so that the window, its frame included, lies
// within the area when it fits there: as near the wanted place as the area allows.
// In a direction where it is too large, its top or left edge goes to the area's, so
// that the title bar and the top-left controls stay within reach.
QPoint withinArea(QRect client, QMargins frame, QRect area);

// The same on several monitors, each with its own area: a window wholly on them (across
// two side by side included) stays where it was wanted; otherwise it goes within the
// area of the monitor that holds most of it (the nearest where none holds any), so
// that it is never cut by a monitor's edge nor pulled back to the primary monitor.
QPoint withinAreas(QRect client, QMargins frame, const QList<QRect>& areas);

} // namespace tirelou::qt
