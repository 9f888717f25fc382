// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_window.h"

#include "container.h"
#include "conversions.h"
#include "placement.h"
#include "runtime/window_system.h"
#include "window_builder.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace tirelou::qt {
namespace {

Qt::WindowFlags frameFlags(const Form& form)
{
    if (!form.hasTitleBar())
        return Qt::Dialog | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (form.borderStyle == BorderStyle::FixedDialog)
        flags = (flags & ~Qt::Window) | Qt::Dialog;
    return flags;
}

// Keys that yield a character; Tab moves the focus and Enter presses the focused button instead.
bool yieldsCharacter(const QKeyEvent& key)
{
    if (key.text().isEmpty() || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete)
        return false;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return !(enter && qobject_cast<QPushButton*>(QApplication::focusWidget()));
}

// The icon's three images, read once, when the first window that shows it needs it.
const QIcon& applicationIcon()
{
    static const QIcon icon(QStringLiteral(":/icon/tirelou.ico"));
    return icon;
}

} // namespace

QtWindow::QtWindow(WindowId id, const Form& description, WindowEvents& events)
    : QWidget(nullptr, frameFlags(description)), id_(id), description_(description), events_(events)
{
    setObjectName(toQString(description.name));
    setWindowTitle(toQString(description.caption));
    // A fixed dialog's title bar shows no icon. Without a title bar the icon shows only in
    // the desktop's window switcher and taskbar, which would otherwise pick a generic one;
    // it is handed over after the window's first paint (paintEvent), as reading it (a
    // decoder to load) and the window manager's reading it would hold the start-up.
    if (description.hasTitleBar() && description.borderStyle != BorderStyle::FixedDialog)
        setWindowIcon(applicationIcon());
}

void QtWindow::build()
{
    const QSize clientSize(pixels(description_.clientWidth), pixels(description_.clientHeight));
    client_ = new Container(this, description_.backColor);
    const int frame = drawsOwnFrame() ? ownFrameWidth : 0;
    client_->setGeometry(frame, frame, clientSize.width(), clientSize.height());
    const QSize windowSize = clientSize + QSize(2 * frame, 2 * frame);
    if (description_.borderStyle == BorderStyle::FixedDialog)
        setFixedSize(windowSize);
    else
        resize(windowSize);

    BuiltControls built = buildControls(description_.controls, client_);
    firstFocus_ = built.firstFocus;
    controls_ = std::move(built.byName);
    for (const auto& [name, widget] : controls_) {
        if (auto* button = qobject_cast<QPushButton*>(widget))
            connect(button, &QPushButton::clicked, this, [this, name] {
                if (!retired_)
                    events_.click(id_, name);
            });
    }
    if (description_.keyPreview)
        watchKeys(this);
}

QWidget* QtWindow::control(std::string_view name) const
{
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void QtWindow::watchKeys(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void QtWindow::place(QPoint moved, QMargins frame)
{
    if (description_.startUpPosition == StartUpPosition::CenterScreen) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    } else {
        // Every monitor of the desktop: the page the user left on another one is followed there.
        QList<QRect> areas;
        for (const QScreen* monitor : QGuiApplication::primaryScreen()->virtualSiblings())
            areas.push_back(monitor->availableGeometry());
        const QRect wanted(storedPlace() + moved, size());
        setGeometry(QRect(withinAreas(wanted, frame, areas), size()));
    }
}

std::optional<QPoint> QtWindow::movedFromStoredPlace() const
{
    // A Wayland compositor tells no client where its windows are.
    if (description_.startUpPosition == StartUpPosition::CenterScreen || QGuiApplication::platformName().startsWith(u"wayland"))
        return std::nullopt;
    return geometry().topLeft() - storedPlace();
}

QPoint QtWindow::storedPlace() const
{
    return {pixels(description_.clientLeft), pixels(description_.clientTop)};
}

void QtWindow::setVisible(bool visible)
{
    // Enabled before it shows and disabled once it is off the screen, so that the
    // focus never has to leave a window that is still up.
    if (visible)
        setEnabled(true);
    QWidget::setVisible(visible);
    if (!visible)
        setEnabled(false);
}

void QtWindow::focusFirstControl()
{
    if (firstFocus_)
        firstFocus_->setFocus(Qt::OtherFocusReason);
}

void QtWindow::announce(const QString& text)
{
    // What speaks for the window listens from the moment its accessible interface is
    // built; asking for the interface builds it if no one has yet.
    QAccessible::queryAccessibleInterface(this);
    emit wordWritten(text);
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A composing input method shows a typed character in the focused control and hands
    // it over only when a later key or a change of focus commits it, after the control
    // has shown it: the controls of a window that sees each character first take no
    // input method, and get the keys as the keyboard gives them.
    if (event->type() == QEvent::InputMethodQuery) {
        auto& query = static_cast<QInputMethodQueryEvent&>(*event);
        if (!(query.queries() & Qt::ImEnabled))
            return false;
        watched->event(event);
        query.setValue(Qt::ImEnabled, false);
        return true;
    }
    const bool key = event->type() == QEvent::KeyPress;
    // Dead keys, compose sequences and input methods hand their characters over as a commit.
    const bool commit = event->type() == QEvent::InputMethod;
    if (!(key || commit) || retired_)
        return QWidget::eventFilter(watched, event);
    // A key the focused control leaves unused goes on up to its containers: preview it once.
    QObject* receiver = QApplication::focusWidget() ? static_cast<QObject*>(QApplication::focusWidget()) : this;
    if (watched != receiver)
        return false;
    QList<uint> characters;
    if (key) {
        const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
        if (!yieldsCharacter(keyEvent))
            return false;
        characters = {keyEvent.text().toUcs4().value(0)};
    } else {
        characters = static_cast<const QInputMethodEvent&>(*event).commitString().toUcs4();
    }
    // The window sees each character first; once it is unloaded the control never gets them.
    bool passOn = true;
    for (const char32_t character : characters) {
        passOn = events_.keyPress(id_, character) && passOn;
        if (retired_)
            return true;
    }
    return !passOn;
}

void QtWindow::closeEvent(QCloseEvent* event)
{
    // The program decides what a close does; the window system only reports it.
    event->ignore();
    if (!retired_)
        events_.closed(id_);
}

void QtWindow::paintEvent(QPaintEvent*)
{
    if (!drawsOwnFrame())
        return;
    // A call queued from a paint runs once the pass is on the screen; from there, the
    // icon waits for every event already waiting then, the rest of the start-up.
    if (!std::exchange(iconQueued_, true))
        QMetaObject::invokeMethod(
            this, [this] { QTimer::singleShot(0, this, [this] { setWindowIcon(applicationIcon()); }); },
            Qt::QueuedConnection);
    // A thin raised dialog frame, as the window manager would draw one.
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
}

// Resizing moves no control: the client grows and shows its colour beyond them.
void QtWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (client_ && !drawsOwnFrame())
        client_->resize(size());
}

} // namespace tirelou::qt
