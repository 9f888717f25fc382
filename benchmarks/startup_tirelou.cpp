// SPDX-License-Identifier: GPL-3.0-or-later
// Tirelou's own start-up, as src/qt/platform.cpp runs it, ending once the splash's
// first paint has reached the screen. With --peak-memory it then prints its VmHWM.
#include "paint_watcher.h"
#include "peak_memory.h"

#include "qt/platform.h"
#include "qt/qt_window_system.h"
#include "shell/program.h"
#include "tirelou_book.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const tirelou::Book& book = tirelou::tirelouBook();
    tirelou::qt::prepareApplication(book);
    const tirelou::benchmarks::QuitAfterFirstPaint quit(QStringLiteral("frmSplash"));

    tirelou::qt::QtWindowSystem windows;
    tirelou::Program program(book, windows);
    windows.setEvents(program);
    program.start();
    const int status = program.ended() ? windows.exitStatus().value_or(0) : QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QCoreApplication::arguments().contains(QStringLiteral("--peak-memory")) && !tirelou::benchmarks::printPeakResident())
        return 1;
    return status;
}
