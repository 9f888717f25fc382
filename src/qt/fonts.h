// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Declares the free look-alikes that stand in for the six fonts the windows name,
// so the book looks the same on any desktop.
void installFontSubstitutes();

} // namespace tirelou::qt
