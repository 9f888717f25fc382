// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_texts.h"

#include "qt/accessibility/book_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tirelou::qt {

void installFrenchToolkitTexts()
{
    // Without Qt's catalogue the texts stay Qt's English ones: the book still works.
    static QTranslator catalogue;
    if (catalogue.isEmpty() && catalogue.load(QStringLiteral("qtbase_") + bookLanguage(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&catalogue);
}

} // namespace tirelou::qt
