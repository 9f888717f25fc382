// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tirelou::qt {

void installFrenchToolkitTexts()
{
    // Without Qt's catalogue the texts stay Qt's English ones: the book still works.
    static QTranslator catalogue;
    if (catalogue.isEmpty() && catalogue.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&catalogue);
}

} // namespace tirelou::qt
