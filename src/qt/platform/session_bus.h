// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// The book talks to the desktop's session bus (for assistive technology) if there is
// one, and never starts one: without a bus address, libdbus would launch a bus
// (dbus-launch --autolaunch) that outlives the book. Call before Qt starts.
void useOnlyTheDesktopsSessionBus();

} // namespace tirelou::qt
