// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tirelou::qt {

// Every text of the book is French, whatever the desktop's language: Qt's own texts
// are loaded in it and assistive technology is told so.
inline QString bookLanguage()
{
    return QStringLiteral("fr");
}

} // namespace tirelou::qt
