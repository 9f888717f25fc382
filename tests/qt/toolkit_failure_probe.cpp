// SPDX-License-Identifier: GPL-3.0-or-later
// Sets up the book's handling of the toolkit's failures, then meets the failure named
// on its command line: a message in the toolkit's own words, or an exception that no
// call of the book catches. A process of its own for each, since each ends it.
#include "qt/platform/toolkit_failures.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <pthread.h>

#include <cstring>
#include <new>
#include <stdexcept>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    tirelou::qt::endToolkitFailuresInFrench();
    if (std::strcmp(argv[1], "warning") == 0) {
        qWarning("%s", argv[2]);
    } else if (std::strcmp(argv[1], "warning-no-room-for-a-stack") == 0) {
        // Threads' stacks larger than the whole address space: no room for one more.
        pthread_attr_t attributes;
        if (::pthread_getattr_default_np(&attributes) != 0 || ::pthread_attr_setstacksize(&attributes, std::size_t(1) << 47) != 0
            || ::pthread_setattr_default_np(&attributes) != 0)
            return 4;
        qWarning("%s", argv[2]);
    } else if (std::strcmp(argv[1], "platform-fatal") == 0) {
        // What a platform plugin says while it starts, then its abort.
        tirelou::qt::platformStarts();
        qWarning("a platform's own words");
        qFatal("%s", argv[2]);
    } else if (std::strcmp(argv[1], "platform-warning") == 0) {
        // What the toolkit meets while its platform starts (the X connection's thread).
        tirelou::qt::platformStarts();
        qWarning("%s", argv[2]);
    } else if (std::strcmp(argv[1], "platform-started") == 0) {
        // A platform that started, with or without a screen (the failure's sentence).
        tirelou::qt::platformStarts();
        qWarning("a platform's own words");
        tirelou::qt::platformStarted(argv[2]);
    } else if (std::strcmp(argv[1], "start") == 0) {
        // The toolkit's own start, with nothing of the book's set up before it.
        int count = 1;
        QGuiApplication application(count, argv);
        return 0;
    } else if (std::strcmp(argv[1], "fatal") == 0) {
        qFatal("%s", argv[2]);
    } else if (std::strcmp(argv[1], "throw") == 0 && std::strcmp(argv[2], "bad_alloc") == 0) {
        throw std::bad_alloc();
    } else if (std::strcmp(argv[1], "throw") == 0) {
        throw std::runtime_error(argv[2]);
    }
    // What the toolkit does after its message for a lost connection.
    return 3;
}
