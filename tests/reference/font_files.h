// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tirelou::testing {

// The set of reference images drawn with the font files, versions and rendering
// settings fontconfig gives for the fonts the windows ask for: its folder under
// tests/reference/images. Empty when no set was drawn with them, and then in
// notAsDrawn a note for each font that differs from each set.
QString referenceSetOfTheseFonts(QStringList& notAsDrawn);

} // namespace tirelou::testing
