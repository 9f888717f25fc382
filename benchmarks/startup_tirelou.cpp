// SPDX-License-Identifier: GPL-3.0-or-later
// Tirelou's own start-up, the program's whole run() as main.cpp calls it, ending once
// the splash's first paint has reached the screen. With --peak-memory it then prints
// its VmHWM. The program takes no command line, so this one is read here.
#include "paint_watcher.h"
#include "peak_memory.h"

#include "qt/platform/platform.h"
#include "shell/tirelou_book.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<tirelou::benchmarks::QuitAfterFirstPaint> quit;

// Called by Qt as the program's application object is made, before its first window.
void watchForTheFirstPaint()
{
    quit = std::make_unique<tirelou::benchmarks::QuitAfterFirstPaint>(QStringLiteral("frmSplash"));
}

} // namespace

int main(int argc, char** argv)
{
    const bool peakMemory = argc > 1 && std::strcmp(argv[argc - 1], "--peak-memory") == 0;
    qAddPreRoutine(watchForTheFirstPaint);
    const int status = tirelou::qt::run(tirelou::tirelouBook(), argc, argv);
    quit.reset();
    if (peakMemory && !tirelou::benchmarks::printPeakResident())
        return 1;
    return status;
}
