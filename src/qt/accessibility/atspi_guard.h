// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Screens the calls that reach Qt's AT-SPI bridge on the accessibility bus, once
// the bridge is up: a call whose arguments do not match what its object declares is
// refused before Qt reads them, and GetAll, which Qt 6.4 cannot answer, is answered
// from the properties one by one. Installed once; later calls do nothing.
void guardAccessibilityBus();

} // namespace tirelou::qt
