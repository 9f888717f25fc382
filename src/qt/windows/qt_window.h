// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/form.h"
#include "runtime/window_id.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace tirelou {
class WindowEvents;
}

namespace tirelou::qt {

// One top-level window of the program, built from its description. Its client
// area holds the controls; a window without a title bar draws its own thin frame.
class QtWindow final : public QWidget {
    Q_OBJECT

public:
    QtWindow(WindowId id, const Form& description, WindowEvents& events);

    void build();
    // Puts the window where it first appears: centred, or at its stored client position
    // moved as far as the window before it was moved from its own, within the screen's
    // available area as far as it fits with a frame of that size around it.
    void place(QPoint moved = {}, QMargins frame = {});
    // How far the window is from its stored client position; none for a centred window,
    // or where the window system does not say where windows are.
    std::optional<QPoint> movedFromStoredPlace() const;
    void focusFirstControl();
    // Tells whoever speaks for the window to assistive technology a text the program
    // wrote into one of its controls (wordWritten).
    void announce(const QString& text);

    WindowId id() const { return id_; }
    const Form& description() const { return description_; }
    QWidget* client() const { return client_; }
    // The built control of that name, or nullptr.
    QWidget* control(std::string_view name) const;

    // Set when the program is done with the window, so that no late event reaches it.
    void retire() { retired_ = true; }

    // The width of the frame drawn around a window without a title bar.
    static constexpr int ownFrameWidth = 3;

    // A window off the screen is disabled, so that it offers nothing to press.
    void setVisible(bool visible) override;

signals:
    // A text the program wrote into one of the window's controls, for a screen reader to
    // speak while the focus stays where it is.
    void wordWritten(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint storedPlace() const;
    bool drawsOwnFrame() const { return !description_.hasTitleBar(); }
    void watchKeys(QWidget* widget);

    WindowId id_;
    const Form& description_;
    WindowEvents& events_;
    QWidget* client_ = nullptr;
    std::map<std::string_view, QWidget*, std::less<>> controls_; // built with the client, gone with it
    QPointer<QWidget> firstFocus_;
    bool retired_ = false;
    bool iconQueued_ = false; // by the first paint of a window without a title bar
};

} // namespace tirelou::qt
