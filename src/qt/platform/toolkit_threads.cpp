// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_threads.h"

#include <QThreadPool>
#include <QtGlobal>

namespace tirelou::qt {

// Qt 6.4 draws with QThreadPool::globalInstance(); Qt 6.8 and 6.11 with a pool of Qt
// GUI's own (checked on each; Debian has no Qt in between).
constexpr bool qtGuiHasItsOwnPool = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

void drawWithoutQtGuisThreadPool()
{
    // Any value turns the pool off; one the user set stands.
    if (qtGuiHasItsOwnPool && !qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", QByteArrayLiteral("1"));
}

void keepOneToolkitThread()
{
    if (qtGuiHasItsOwnPool)
        return;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1); // before the thread is made: it applies to new threads only
    pool->start([] {});
}

} // namespace tirelou::qt
