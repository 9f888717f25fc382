// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/font.h"

#include <span>

namespace tirelou::qt {

// Gives fontconfig, and so Qt, a configuration that knows only the look-alikes'
// files, with the system's and the user's rules, so that the start reads no other
// font. To be called before the application object exists. Leaves fontconfig alone
// when the user points it elsewhere (FONTCONFIG_FILE, _PATH, _SYSROOT), and leaves
// it to its normal start when a file is missing or anything else fails. Sets no
// environment variable: programs the book starts see the desktop's fonts. A
// character the look-alikes lack is drawn from the desktop's fonts, looked up when
// it appears (qt/windows/fonts.h).
void useOnlyTheBooksFonts(std::span<const FontSubstitute> fonts);

} // namespace tirelou::qt
