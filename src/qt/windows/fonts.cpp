// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "conversions.h"

#include <QFont>
#include <QStringList>

namespace tirelou::qt {

void installFontSubstitutes(std::span<const FontSubstitute> substitutes)
{
    for (const FontSubstitute& substitute : substitutes)
        QFont::insertSubstitutions(toQString(substitute.name), {toQString(substitute.lookAlike)});
}

} // namespace tirelou::qt
