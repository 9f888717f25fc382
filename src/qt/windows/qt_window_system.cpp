// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_window_system.h"

#include "conversions.h"
#include "label_control.h"
#include "picture_control.h"
#include "qt_window.h"
#include "taskbar.h"

#include <QApplication>
#include <QLineEdit>

#include <new>

namespace tirelou::qt {
namespace {

// Making a window can run out of memory: that is the call's run-time error.
template <typename Make>
Status making(Make&& make)
{
    try {
        make();
    } catch (const std::bad_alloc&) {
        return Status::failure(errors::outOfMemory());
    }
    return Status::success();
}

} // namespace

QtWindowSystem::QtWindowSystem() = default;

QtWindowSystem::~QtWindowSystem() = default;

QtWindowSystem::Instance* QtWindowSystem::instance(WindowId id)
{
    return indexOf(id) < instances_.size() && instances_[indexOf(id)].description ? &instances_[indexOf(id)] : nullptr;
}

QtWindow* QtWindowSystem::window(WindowId id) const
{
    return indexOf(id) < instances_.size() ? instances_[indexOf(id)].window.get() : nullptr;
}

// A property set on a control: the built control of that name, of the kind that has the property.
template <typename Widget, typename Apply>
Status QtWindowSystem::setProperty(WindowId id, std::string_view name, Apply&& apply)
{
    QtWindow* target = window(id);
    QWidget* widget = target ? target->control(name) : nullptr;
    if (!widget)
        return Status::failure(errors::objectRequired());
    auto* typed = qobject_cast<Widget*>(widget);
    if (!typed)
        return Status::failure(errors::propertyNotSupported());
    apply(*typed);
    return Status::success();
}

Status QtWindowSystem::create(WindowId id, const Form& description, WindowEvents& events)
{
    return making([&] {
        if (instances_.size() <= indexOf(id))
            instances_.resize(indexOf(id) + 1);
        instances_[indexOf(id)] = {&description, &events, std::make_unique<QtWindow>(id, description, events)};
    });
}

// The opening every call on a window shares: a window never created.
template <typename Act>
Status QtWindowSystem::onCreated(WindowId id, Act&& act)
{
    Instance* target = instance(id);
    return target ? act(*target) : Status::failure(errors::objectRequired());
}

// The same for a call that needs the window loaded.
template <typename Act>
Status QtWindowSystem::onLoaded(WindowId id, Act&& act)
{
    return onCreated(id, [&](Instance& target) {
        return target.window ? act(target) : Status::failure(errors::objectRequired());
    });
}

Status QtWindowSystem::build(WindowId id)
{
    return onCreated(id, [&](Instance& target) {
        return making([&] {
            // The instance outlives an unload: loading it again builds a new window from its description.
            if (!target.window) {
                target.window = std::make_unique<QtWindow>(id, *target.description, *target.events);
                target.placed = false;
            }
            target.window->build();
        });
    });
}

Status QtWindowSystem::show(WindowId id)
{
    return onLoaded(id, [&](Instance& target) {
        QtWindow& shown = *target.window;
        const bool first = !target.placed;
        if (first) {
            target.placed = true;
            shown.place(moved_, shown.description().hasTitleBar() ? frame_ : QMargins());
            shown.focusFirstControl();
            if (!shown.description().showInTaskbar)
                requestSkipTaskbarBeforeShow(shown);
        }
        shown.show();
        shown.activateWindow();
        if (first && !shown.description().showInTaskbar)
            requestSkipTaskbarAfterShow(shown);
        return Status::success();
    });
}

Status QtWindowSystem::hide(WindowId id)
{
    return onLoaded(id, [&](Instance& target) {
        QtWindow& hidden = *target.window;
        // A page the user moved is followed by the next one: the book does not jump back.
        if (const auto moved = hidden.movedFromStoredPlace(); moved && hidden.isVisible())
            moved_ = *moved;
        if (hidden.description().hasTitleBar() && hidden.isVisible()) {
            const QRect outer = hidden.frameGeometry(), inner = hidden.geometry();
            frame_ = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                      outer.bottom() - inner.bottom()};
        }
        hidden.hide();
        return Status::success();
    });
}

// The window may be in the middle of delivering the key that unloads it: it goes once that is over.
void QtWindowSystem::retire(WindowId id)
{
    if (std::unique_ptr<QtWindow>& target = instances_[indexOf(id)].window) {
        target->retire();
        target->hide();
        target.release()->deleteLater();
    }
}

Status QtWindowSystem::unload(WindowId id)
{
    return onLoaded(id, [&](Instance&) {
        retire(id);
        return Status::success();
    });
}

Status QtWindowSystem::setVisible(WindowId id, std::string_view name, bool visible)
{
    return setProperty<PictureControl>(id, name, [visible](PictureControl& picture) { picture.setVisible(visible); });
}

Status QtWindowSystem::setText(WindowId id, std::string_view name, std::string_view text)
{
    return setProperty<QLineEdit>(id, name, [this, id, text](QLineEdit& box) {
        box.setText(toQString(text));
        window(id)->announce(box.text());
    });
}

Status QtWindowSystem::setCaption(WindowId id, std::string_view name, std::string_view caption)
{
    return setProperty<LabelControl>(id, name, [caption](LabelControl& label) { label.setCaption(toQString(caption)); });
}

void QtWindowSystem::report(const RunTimeError& error)
{
    reporter_(error);
}

void QtWindowSystem::end(int exitStatus)
{
    exitStatus_ = exitStatus;
    for (std::size_t i = 0; i < instances_.size(); ++i)
        retire(windowAt(i));
    QCoreApplication::exit(exitStatus);
}

} // namespace tirelou::qt
