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
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return ignored(window, static_cast<const QMouseEvent&>(*event));
        case QEvent::MouseButtonRelease:
            // The release of an ignored press is ignored with it.
            if (window == releaseIgnored_) {
                releaseIgnored_ = nullptr;
                return true;
            }
            return false;
        default:
            return false;
        }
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
