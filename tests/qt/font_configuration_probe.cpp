// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the book's font configuration, with one more look-alike when its places are
// given (its file, or several places in order: "a|b"), then prints what follows from it: each font family a Qt application
// finds ("family: Lato"), and the family fontconfig gives a program the book starts
// when it asks for DejaVu Sans ("child: DejaVu Sans").
#include "qt/platform/font_configuration.h"
#include "shell/tirelou_book.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>

#include <iostream>
#include <ranges>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<tirelou::FontSubstitute> fonts(tirelou::tirelouBook().fonts.begin(), tirelou::tirelouBook().fonts.end());
    std::vector<std::string_view> extra;
    if (argc > 1)
        for (const auto place : std::views::split(std::string_view(argv[1]), '|'))
            extra.emplace_back(place.begin(), place.end());
    if (!extra.empty())
        fonts.push_back({.name = "Extra", .lookAlike = "Extra", .files = extra});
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
