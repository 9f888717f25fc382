// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/colour.h"
#include "runtime/font.h"
#include "runtime/twips.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

namespace tirelou::qt {

// Logical pixels: on a scaled screen Qt's device-pixel ratio scales the whole window.
inline int pixels(Twips twips) { return twips.pixels(); }

inline QRect pixelRect(Twips left, Twips top, Twips width, Twips height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

inline QColor toQColor(Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }

inline QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Sized in pixels at 96 dpi, so that text fits its controls whatever dpi the desktop reports.
// Asks for the installed look-alike alone: named in the request, the absent family or
// its substitutes would each have fontconfig sort every font for fallbacks, when the
// fallbacks are only wanted for a character the look-alike lacks.
inline QFont toQFont(const Font& font)
{
    QFont result(QFont::substitute(toQString(font.name)));
    result.setPixelSize(font.pixelSize());
    result.setWeight(font.weight >= Font::bold ? QFont::Bold : QFont::Normal);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikethrough);
    return result;
}

} // namespace tirelou::qt
