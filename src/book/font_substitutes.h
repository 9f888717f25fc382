// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_names.h"
#include "runtime/font.h"

#include <array>

namespace tirelou {

// A free look-alike for each font the windows name, each from the Debian font
// package named beside it (the program's Depends and its run-time package set).
inline constexpr std::array fontSubstitutes{
    FontSubstitute{fontNames::arial, "Liberation Sans"},          // fonts-liberation2
    FontSubstitute{fontNames::avantGarde, "Lato"},                // fonts-lato
    FontSubstitute{fontNames::bankGothic, "League Spartan"},      // fonts-league-spartan
    FontSubstitute{fontNames::comicSans, "Comic Neue"},           // fonts-comic-neue
    FontSubstitute{fontNames::kabel, "League Spartan"},           // fonts-league-spartan
    FontSubstitute{fontNames::serifa, "Roboto Slab"},             // fonts-roboto-slab
};

} // namespace tirelou
