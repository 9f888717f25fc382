// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the book's font configuration, with one more look-alike file when one is
// given, then prints what follows from it: each font family a Qt application
// finds ("family: Lato"), and the family fontconfig gives a program the book starts
// when it asks for DejaVu Sans ("child: DejaVu Sans").
#include "qt/font_configuration.h"
#include "shell/tirelou_book.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<tirelou::FontSubstitute> fonts(tirelou::tirelouBook().fonts.begin(), tirelou::tirelouBook().fonts.end());
    if (argc > 1)
        fonts.push_back({.name = "Extra", .lookAlike = "Extra", .file = argv[1]});
    tirelou::qt::useOnlyTheBooksFonts(fonts);
    QGuiApplication application(argc, argv);
    for (const QString& family : QFontDatabase::families())
        std::cout << "family: " << family.toStdString() << '\n';
    QProcess child;
    child.start(QStringLiteral("fc-match"), {QStringLiteral("--format=%{family}"), QStringLiteral("DejaVu Sans")});
    if (!child.waitForFinished(10000))
        return 1;
    std::cout << "child: " << child.readAllStandardOutput().toStdString() << '\n';
    return 0;
}
