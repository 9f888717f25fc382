// SPDX-License-Identifier: GPL-3.0-or-later
#include "double_click_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

namespace tirelou::qt {
namespace {

class DoubleClickGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the application comes here: the mouse buttons' of a window alone count.
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window)
            return false;
        if (type != QEvent::MouseButtonRelease)
            return ignored(window, static_cast<const QMouseEvent&>(*event));
        // The release of an ignored press is ignored with it.
        if (window != releaseIgnored_)
            return false;
        releaseIgnored_ = nullptr;
        return true;
    }

private:
    bool ignored(QWindow* window, const QMouseEvent& press)
    {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const bool quick = last_.window && press.timestamp() - last_.timestamp <= ulong(hints->mouseDoubleClickInterval());
        const bool near = (press.globalPosition() - last_.place).manhattanLength() <= hints->mouseDoubleClickDistance();
        const bool through = quick && near && window != last_.window;
        // A press ignored keeps the first window's, so that a third quick one is ignored too.
        last_ = {through ? last_.window : QPointer<QWindow>(window), press.timestamp(), press.globalPosition()};
        if (through)
            releaseIgnored_ = window;
        return through;
    }

    struct Press {
        QPointer<QWindow> window;
        ulong timestamp = 0;
        QPointF place;
    };
    Press last_;
    QPointer<QWindow> releaseIgnored_;
};

} // namespace

void ignoreDoubleClickThroughNewWindows()
{
    auto* application = QGuiApplication::instance();
    application->installEventFilter(new DoubleClickGuard(application));
}

} // namespace tirelou::qt
