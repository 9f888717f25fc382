// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/font.h"

#include <span>

class QFont;
class QLineEdit;
class QString;

namespace tirelou::qt {

// Declares the free look-alikes that stand in for the fonts the windows name,
// so the book looks the same on any desktop.
void installFontSubstitutes(std::span<const FontSubstitute> substitutes);

// Said once fontconfig lists the book's own fonts only, before the application
// object exists: from then on the functions below look up the desktop's fonts, which
// they leave alone otherwise (Qt then has every font installed).
void lookUpTheDesktopsFontsWhenNeeded();

// Has Qt know the desktop's font for each character of the text that none of the
// fonts it knows holds, so that it is drawn from there rather than as a box. The
// desktop's configuration is read on the first such character only. Answers whether
// a font was added.
bool addDesktopFontsFor(const QString& text);

// Likewise, the file the desktop draws the font with (the application's "Sans Serif"
// is its own sans-serif), for Qt's own texts: a text box's menu, the error box.
void addDesktopFontOf(const QFont& font);

// Whatever the user types, pastes or composes in the box is drawn, in the box's font
// where it can be, and its menu is in the desktop's font.
void drawEveryCharacterIn(QLineEdit& box);

} // namespace tirelou::qt
