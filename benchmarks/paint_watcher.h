// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tirelou::benchmarks {

// Sees every paint in the application, by the window painted. A window's paint pass
// paints its widgets and ends by flushing the backing store to the screen, all in
// one event: a call queued from any of those paints runs once the pass is on the screen.
class PaintWatcher final : public QObject {
public:
    using Listener = std::function<void(QWidget& window)>;

    explicit PaintWatcher(Listener listener = {});
    ~PaintWatcher() override;

    // Whether the window was the last one painted, since the watcher last forgot.
    bool painted(const QWidget* window) const { return window && window == lastPainted_; }
    void forget() { lastPainted_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Listener listener_;
    QPointer<QWidget> lastPainted_;
};

// Ends the event loop once the first window painted has reached the screen; the
// start-up programs stop there. Quits with status 1 if that window is not the one named.
class QuitAfterFirstPaint final {
public:
    explicit QuitAfterFirstPaint(QString expectedWindow = {});

private:
    PaintWatcher watcher_;
};

// Answers events until the window has been painted; false if it is not within five
// seconds, so that a window that never paints cannot hang a run.
bool processUntilPainted(PaintWatcher& watcher, const QWidget* window);

} // namespace tirelou::benchmarks
