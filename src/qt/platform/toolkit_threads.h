// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// The toolkit hands large fills, image scaling and conversions to a thread pool and
// waits for them. A pool thread that cannot be created (too little memory) leaves that
// wait unanswered (Qt 6.4) or ends the book mid-walk: so drawing needs no thread that
// was not made at start.

// Before the application exists. Qt 6.8 and later hand that work to a pool of Qt GUI's
// own, which only their private interface reaches, and make its threads while drawing;
// QT_NO_GUI_THREADPOOL, read the first time that pool is asked for, has the work done
// on the thread that draws, as the book's small windows need. Nothing on Qt 6.4.
void drawWithoutQtGuisThreadPool();

// Once the application exists. Qt 6.4 hands that work to the application's pool: it
// gets one thread, made at start while memory is there, and kept. Nothing on Qt 6.8.
void keepOneToolkitThread();

} // namespace tirelou::qt
