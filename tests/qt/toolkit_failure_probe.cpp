// SPDX-License-Identifier: GPL-3.0-or-later
// Sets up the book's handling of the toolkit's failures, then meets the failure named
// on its command line: a message in the toolkit's own words, or an exception that no
// call of the book catches. A process of its own for each, since each ends it.
#include "qt/platform/toolkit_failures.h"

#include <QtGlobal>

#include <cstring>
#include <new>
#include <stdexcept>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    tirelou::qt::endToolkitFailuresInFrench();
    if (std::strcmp(argv[1], "warning") == 0)
        qWarning("%s", argv[2]);
    else if (std::strcmp(argv[1], "fatal") == 0)
        qFatal("%s", argv[2]);
    else if (std::strcmp(argv[1], "throw") == 0 && std::strcmp(argv[2], "bad_alloc") == 0)
        throw std::bad_alloc();
    else if (std::strcmp(argv[1], "throw") == 0)
        throw std::runtime_error(argv[2]);
    // What the toolkit does after its message for a lost connection.
    return 3;
}
