// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "atspi_guard.h"
#include "qt/windows/container.h"
#include "qt/windows/picture_control.h"
#include "qt/windows/qt_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include <algorithm>

namespace tirelou::qt {
namespace {

// A window's client area or a framed panel. Its children are in stacking order, which
// the builder sets for drawing (the last described control first); a reader goes
// top to bottom and left to right. A framed panel is a section, a group of the
// window's content with its name: as a panel, Orca 43 and 48 said the splash's heading
// a second time as the focus entered it ("Accueil panel").
class ContainerAccessible final : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* container)
        : QAccessibleWidget(container, static_cast<QFrame*>(container)->frameShape() == QFrame::NoFrame
                                           ? QAccessible::Client
                                           : QAccessible::Section)
    {
    }

    QAccessibleInterface* child(int index) const override { return inReadingOrder().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(inReadingOrder().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> inReadingOrder() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < childCount(); ++i)
            children.append(QAccessibleWidget::child(i));
        std::stable_sort(children.begin(), children.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
            return readingPlace(a) < readingPlace(b);
        });
        return children;
    }

    // From the widget's own geometry: a hidden control has no rectangle on the screen
    // but keeps its place in the reading order.
    static std::pair<int, int> readingPlace(QAccessibleInterface* child)
    {
        const QRect area = child->object() && child->object()->isWidgetType()
                               ? static_cast<QWidget*>(child->object())->geometry()
                               : child->rect();
        return {area.top(), area.left()};
    }
};

// The text of a window's notification: a label inside it, as desktop notifications
// hold their texts. Orca 43 gives braille, and its notification history, the labels a
// notification holds, not its name. No widget, nothing on the screen.
class AnnouncementText final : public QAccessibleInterface {
public:
    AnnouncementText(QWidget& window, QAccessible::Id notification) : window_(&window), notification_(notification) {}

    void say(const QString& text) { text_ = text; }

    bool isValid() const override { return window_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(notification_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessibleInterface* holder = parent();
        return holder ? holder->state() : QAccessible::State();
    }

private:
    QPointer<QWidget> window_;
    QAccessible::Id notification_;
    QString text_;
};

// The window's notification: no widget, nothing on the screen; showing while its
// window is and once it has something to say. It has no name of its own: Orca 43
// leaves out of braille a label that repeats the notification's name.
class AnnouncementAccessible final : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(QWidget& window) : window_(&window) {}

    void say(const QString& text) { saying_ = !text.isEmpty(); }
    void hold(QAccessible::Id text) { text_ = text; }
    AnnouncementText* text() const { return static_cast<AnnouncementText*>(QAccessible::accessibleInterface(text_)); }

    bool isValid() const override { return window_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface* child(int index) const override { return index == 0 ? text() : nullptr; }
    int childCount() const override { return text() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child && child == text() ? 0 : -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !saying_ || !window_ || !window_->isVisible();
        state.disabled = !window_ || !window_->isEnabled();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> window_;
    QAccessible::Id text_ = 0;
    bool saying_ = false;
};

// Makes a screen reader speak a word that the program writes while the focus is on
// another control: a screen reader follows the focus and leaves other changes unsaid.
// The window holds a notification that nothing draws; each word written goes into
// the label it holds and shows it again, which a screen reader speaks. It goes with its
// window, as one of the window's children.
class Announcer final : public QObject {
public:
    explicit Announcer(QtWindow& window)
        : QObject(&window), id_(QAccessible::registerAccessibleInterface(new AnnouncementAccessible(window)))
    {
        notification()->hold(QAccessible::registerAccessibleInterface(new AnnouncementText(window, id_)));
        connect(&window, &QtWindow::wordWritten, this, &Announcer::announce);
    }
    ~Announcer() override
    {
        if (AnnouncementText* text = notification()->text())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(text));
        QAccessible::deleteAccessibleInterface(id_);
    }

    // The notification's id; it is the window's last child to assistive technology.
    QAccessible::Id id() const { return id_; }

private:
    AnnouncementAccessible* notification() const
    {
        return static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(id_));
    }

    // Hidden, then shown again with the text, so that the same text said twice is
    // spoken twice. The text's new name goes out before the notification shows: a
    // reader that keeps what it read of an object reads it again from the event.
    void announce(const QString& text)
    {
        AnnouncementAccessible* shown = notification();
        shown->say({});
        QAccessibleEvent hidden(shown, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        AnnouncementText* words = shown->text();
        words->say(text);
        QAccessibleEvent named(words, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        shown->say(text);
        QAccessibleEvent showing(shown, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&showing);
    }

    QAccessible::Id id_;
};

// A top-level window: a dialog when it has a fixed dialog frame, a frame otherwise.
// It is named by its caption, or without one by the application's name, as its
// taskbar entry would be. The caption is the widget's own: Qt 6.8 names a window by
// the widget's title, Qt 6.11 by the title its native window was given, which is
// none before the window is first shown and has the application's display name
// after the caption where one is set. Its children are its client area and its
// notification, found by its id so that nothing is asked of a window that is going.
class WindowAccessible final : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Id announcement)
        : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window),
          announcement_(announcement)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString caption = widget()->windowTitle();
        return caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (announcement() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        return index == QAccessibleWidget::childCount() ? announcement() : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == announcement() ? QAccessibleWidget::childCount()
                                                : QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface* announcement() const { return QAccessible::accessibleInterface(announcement_); }

    QAccessible::Id announcement_;
};

// A picture: a graphic with the Image interface, its description what it shows.
class PictureAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

template <typename Widget>
bool is(const QString& className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface* bookAccessibility(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (is<QtWindow>(className)) {
        // The notification goes with its window, the window's interface with Qt's cache.
        const auto* announcer = new Announcer(*static_cast<QtWindow*>(widget));
        return new WindowAccessible(widget, announcer->id());
    }
    if (is<Container>(className))
        return new ContainerAccessible(widget);
    if (is<PictureControl>(className))
        return new PictureAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(bookAccessibility), guardAccessibilityBus(), true);
    Q_UNUSED(installed);
}

} // namespace tirelou::qt
