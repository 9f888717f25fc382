// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_watcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>
#include <utility>

namespace tirelou::benchmarks {

// Tracks which top-level window was painted last, by filtering every event delivered through the
// application object. The filter records the window and then calls the listener, if there is one.
// QuitAfterFirstPaint ends the event loop from such a listener, while processUntilPainted runs
// events itself until the record matches its window. The application object must exist before a
// watcher is made, because the constructor installs the filter on it.
PaintWatcher::PaintWatcher(Listener listener) : listener_(std::move(listener))
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatcher::~PaintWatcher()
{
    // A watcher may outlive the application it watched: then there is nothing to leave.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool PaintWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        lastPainted_ = window;
        if (listener_)
            listener_(*window);
    }
    // False lets the event go on to its widget, which draws only after the record is made.
    return false;
}

QuitAfterFirstPaint::QuitAfterFirstPaint(QString expectedWindow)
    : watcher_([expected = std::move(expectedWindow), done = false](QWidget& window) mutable {
          // The flag lives in the mutable lambda, so later paints queue no second exit.
          if (std::exchange(done, true))
              return;
          const bool expectedOne = expected.isEmpty() || window.objectName() == expected;
          if (!expectedOne)
              std::fprintf(stderr, "first window painted: %s, expected %s\n", qPrintable(window.objectName()),
                           qPrintable(expected));
          QMetaObject::invokeMethod(
              QCoreApplication::instance(), [expectedOne] { QCoreApplication::exit(expectedOne ? 0 : 1); },
              Qt::QueuedConnection);
      })
{
}

bool processUntilPainted(PaintWatcher& watcher, const QWidget* window)
{
    // Offscreen the paint comes within a round or two; an X server may take longer.
    QElapsedTimer patience;
    patience.start();
    // A null window never counts as painted, so it waits out the full time and gives false.
    while (!watcher.painted(window)) {
        if (patience.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

} // namespace tirelou::benchmarks
