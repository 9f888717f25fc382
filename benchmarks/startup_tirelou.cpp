// SPDX-License-Identifier: GPL-3.0-or-later
// Tirelou's own start-up, its font configuration and the platform's runBook(), ending
// once the splash's first paint has reached the screen. With --peak-memory it then
// prints its VmHWM.
#include "paint_watcher.h"
#include "peak_memory.h"

#include "qt/font_configuration.h"
#include "qt/platform.h"
#include "shell/tirelou_book.h"

#include <QApplication>

int main(int argc, char** argv)
{
    tirelou::qt::useOnlyTheBooksFonts(tirelou::tirelouBook().fonts);
    QApplication application(argc, argv);
    const tirelou::benchmarks::QuitAfterFirstPaint quit(QStringLiteral("frmSplash"));
    const int status = tirelou::qt::runBook(tirelou::tirelouBook());
    if (QCoreApplication::arguments().contains(QStringLiteral("--peak-memory")) && !tirelou::benchmarks::printPeakResident())
        return 1;
    return status;
}
