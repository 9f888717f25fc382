// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "book/font_names.h"
#include "units.h"

#include <QFont>
#include <QStringList>

#include <array>

namespace tirelou::qt {
namespace {

struct Substitute {
    std::string_view name;
    std::string_view lookAlike; // from a Debian font package that scripts/install-deps installs
};

constexpr std::array substitutes{
    Substitute{fontNames::arial, "Liberation Sans"},          // fonts-liberation2
    Substitute{fontNames::avantGarde, "Lato"},                // fonts-lato
    Substitute{fontNames::bankGothic, "League Spartan"},      // fonts-league-spartan
    Substitute{fontNames::comicSans, "Comic Neue"},           // fonts-comic-neue
    Substitute{fontNames::kabel, "League Spartan"},           // fonts-league-spartan
    Substitute{fontNames::serifa, "Roboto Slab"},             // fonts-roboto-slab
};

} // namespace

void installFontSubstitutes()
{
    for (const Substitute& substitute : substitutes)
        QFont::insertSubstitutions(toQString(substitute.name), {toQString(substitute.lookAlike)});
}

} // namespace tirelou::qt
