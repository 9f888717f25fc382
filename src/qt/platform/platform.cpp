// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "caret_rest.h"
#include "display.h"
#include "double_click_guard.h"
#include "font_configuration.h"
#include "process_limits.h"
#include "qt/accessibility/accessibility.h"
#include "qt/accessibility/late_screen_readers.h"
#include "qt/windows/conversions.h"
#include "qt/windows/fonts.h"
#include "qt/windows/qt_window_system.h"
#include "runtime/program.h"
#include "runtime_folder.h"
#include "screen_scale.h"
#include "session_bus.h"
#include "standard_streams.h"
#include "toolkit_failures.h"
#include "toolkit_texts.h"
#include "toolkit_threads.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace tirelou::qt {

void prepareApplication(const Book& book)
{
    QApplication::setApplicationName(toQString(book.build.title));
    QApplication::setApplicationVersion(QString::fromStdString(versionNumbers(book.build.version)));
    // The installed desktop entry's id, by which a Wayland desktop ties the windows
    // to the entry's name and icon; on X11 the entry names the window class instead.
    QGuiApplication::setDesktopFileName(QStringLiteral(TIRELOU_APP_ID));
    // The program ends only by its own rules, never because Qt saw no window left.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes(book.fonts);
    installFrenchToolkitTexts();
    keepOneToolkitThread();
    installAccessibility();
}

int run(const Book& book, int argc, char** argv)
{
    openClosedStandardStreams();
    if (const std::string tooLow = limitsTooLow(); !tooLow.empty()) {
        std::cerr << tooLow << '\n';
        return 1;
    }
    allocateFromOneHeap();
    const Display display = findDisplay();
    if (!display.missing.empty()) {
        std::cerr << display.missing << '\n';
        return 1;
    }
    useAnExistingRuntimeFolder();
    useOnlyTheDesktopsSessionBus();
    useAScaleTheBookFits(book, display.screen);
    stayOnTheAccessibilityBus();
    useOnlyTheBooksFonts(book.fonts);
    endToolkitFailuresInFrench();
    drawWithoutQtGuisThreadPool();
    // The book takes no command line: Qt gets the program's name and the platform chosen
    // alone, so that none of its options (-stylesheet FILE, -style, ...) changes the book
    // or reads a file.
    char fallbackName[] = "tirelou";
    char platformOption[] = "-platform";
    std::string platform = display.platform;
    std::vector<char*> qtArguments{argc > 0 && argv[0] ? argv[0] : fallbackName};
    if (!platform.empty())
        qtArguments.insert(qtArguments.end(), {platformOption, platform.data()});
    int qtArgumentCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    platformStarts();
    QApplication application(qtArgumentCount, qtArguments.data());
    // A platform may start without a screen (linuxfb with no framebuffer device): no
    // window could open.
    platformStarted(QGuiApplication::screens().isEmpty()
                        ? "Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage \""
                              + QGuiApplication::platformName().toStdString() + "\" ne trouve aucun écran."
                        : "");
    ignoreDoubleClickThroughNewWindows();
    restTheCaretWhenIdle(display.screen ? display.screen->caretBlinkTimeout : std::nullopt);
    return runBook(book);
}

int runBook(const Book& book)
{
    QtWindowSystem windows;
    return runBook(book, windows, windows);
}

int runBook(const Book& book, QtWindowSystem& windows, WindowSystem& programWindows)
{
    prepareApplication(book);
    Program program(book, programWindows);
    program.start();
    const int status = program.ended() ? windows.exitStatus().value_or(0) : QApplication::exec();
    // Windows unloaded during the last event are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

} // namespace tirelou::qt
