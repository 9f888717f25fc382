// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/platform.h"
#include "shell/tirelou_book.h"

int main(int argc, char** argv)
{
    return tirelou::qt::run(tirelou::tirelouBook(), argc, argv);
}
