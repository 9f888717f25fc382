// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/font.h"

#include <span>

namespace tirelou::qt {

// Declares the free look-alikes that stand in for the fonts the windows name,
// so the book looks the same on any desktop.
void installFontSubstitutes(std::span<const FontSubstitute> substitutes);

} // namespace tirelou::qt
