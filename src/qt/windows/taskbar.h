// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tirelou::qt {

// Keeps a top-level window out of the taskbar. Qt has no such flag: on X11 the
// window asks for _NET_WM_STATE_SKIP_TASKBAR; other platforms keep their entry.
void requestSkipTaskbarBeforeShow(QWidget& window);
void requestSkipTaskbarAfterShow(QWidget& window);

} // namespace tirelou::qt
