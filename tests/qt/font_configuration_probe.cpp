// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the book's font configuration, with one more look-alike when its places are
// given (its file, or several places in order: "a|b"), then prints what follows from
// it: each font family a Qt application finds ("family: Lato"), the family and size of
// the run-time error box's text ("error box: DejaVu Sans 12") and of a text box's menu
// once the user opens it ("menu: DejaVu Sans 166x242"), and the family fontconfig
// gives a program the book starts when it asks for DejaVu Sans ("child: DejaVu Sans").
#include "qt/platform/font_configuration.h"
#include "qt/windows/error_report.h"
#include "qt/windows/fonts.h"
#include "runtime/run_time_error.h"
#include "shell/tirelou_book.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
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
    QApplication application(argc, argv);
    for (const QString& family : QFontDatabase::families())
        std::cout << "family: " << family.toStdString() << '\n';

    // The error box waits for its button: read, then closed, once it is up.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const QFontInfo text(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font());
            std::cout << "error box: " << text.family().toStdString() << ' ' << text.pixelSize() << '\n';
            box->done(0);
        }
    });
    tirelou::qt::showRunTimeError(tirelou::errors::outOfMemory());

    QLineEdit box;
    tirelou::qt::drawEveryCharacterIn(box);
    box.show();
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(4, 4), box.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&box, &open);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (const auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
            std::cout << "menu: " << QFontInfo(menu->font()).family().toStdString() << ' ' << menu->width() << 'x'
                      << menu->height() << '\n';

    QProcess child;
    child.start(QStringLiteral("fc-match"), {QStringLiteral("--format=%{family}"), QStringLiteral("DejaVu Sans")});
    if (!child.waitForFinished(10000))
        return 1;
    std::cout << "child: " << child.readAllStandardOutput().toStdString() << '\n';
    return 0;
}
