// SPDX-License-Identifier: GPL-3.0-or-later
#include "caret_rest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QStyleHints>
#include <QTimer>

#include <chrono>

namespace tirelou::qt {
namespace {

// GNOME's cursor-blink-timeout where the desktop says nothing; Qt reads no timeout.
constexpr std::chrono::seconds defaultTimeout{10};

class CaretRest : public QObject {
public:
    CaretRest(QObject* parent, std::chrono::seconds timeout) : QObject(parent)
    {
        QStyleHints* hints = QGuiApplication::styleHints();
        blinkPeriod_ = hints->cursorFlashTime();
        // The desktop, or a test, may set another period: that one is restored.
        connect(hints, &QStyleHints::cursorFlashTimeChanged, this, [this](int period) {
            if (!resting_)
                blinkPeriod_ = period;
        });
        idle_.setSingleShot(true);
        idle_.setInterval(timeout);
        connect(&idle_, &QTimer::timeout, this, [this] {
            if (blinkPeriod_ <= 0)
                return; // the desktop has the caret steady already
            resting_ = true;
            // A period of 0 draws the caret shown and starts no timer (Qt's text boxes
            // follow the hint's change at once).
            QGuiApplication::styleHints()->setCursorFlashTime(0);
        });
        idle_.start();
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
            wake();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void wake()
    {
        if (resting_) {
            resting_ = false;
            QGuiApplication::styleHints()->setCursorFlashTime(blinkPeriod_);
        }
        idle_.start();
    }

    QTimer idle_;
    int blinkPeriod_ = 0;
    bool resting_ = false;
};

} // namespace

void restTheCaretWhenIdle(std::optional<int> desktopTimeout)
{
    new CaretRest(QCoreApplication::instance(), desktopTimeout ? std::chrono::seconds(*desktopTimeout) : defaultTimeout);
}

} // namespace tirelou::qt
