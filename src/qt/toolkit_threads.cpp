// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_threads.h"

#include <QThreadPool>

namespace tirelou::qt {

void keepOneToolkitThread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1); // before the thread is made: it applies to new threads only
    pool->start([] {});
}

} // namespace tirelou::qt
