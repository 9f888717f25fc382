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

Status answer(std::optional<RunTimeError> failure)
{
    return failure ? Status::failure(std::move(*failure)) : Status::success();
}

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

std::optional<RunTimeError> QtWindowSystem::injected(WindowId window, std::string_view operation, std::string_view detail)
{
    if (!injector_)
        return std::nullopt;
    return injector_(window, operation, detail);
}

// A property set on a control: the built control of that name, of the kind that has the property.
template <typename Widget, typename Apply>
Status QtWindowSystem::setProperty(WindowId id, std::string_view name, std::string_view operation,
                                   std::string_view value, Apply&& apply)
{
    // The detail is written only for a fault test: a letter click pays nothing for the seam.
    if (injector_) {
        if (auto failure = injector_(id, operation, std::string(name).append(1, ' ').append(value)))
            return answer(failure);
    }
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
    if (auto failure = injected(id, "create"))
        return answer(failure);
    return making([&] {
        if (instances_.size() <= indexOf(id))
            instances_.resize(indexOf(id) + 1);
        instances_[indexOf(id)] = {&description, &events, std::make_unique<QtWindow>(id, description, events)};
    });
}

// The opening every call on a window shares: the fault seam first, then a window never created.
template <typename Act>
Status QtWindowSystem::onCreated(WindowId id, std::string_view operation, Act&& act)
{
    if (auto failure = injected(id, operation))
        return answer(failure);
    Instance* target = instance(id);
    return target ? act(*target) : Status::failure(errors::objectRequired());
}

// The same for a call that needs the window loaded.
template <typename Act>
Status QtWindowSystem::onLoaded(WindowId id, std::string_view operation, Act&& act)
{
    return onCreated(id, operation, [&](Instance& target) {
        return target.window ? act(target) : Status::failure(errors::objectRequired());
    });
}

Status QtWindowSystem::build(WindowId id)
{
    return onCreated(id, "build", [&](Instance& target) {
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
    return onLoaded(id, "show", [&](Instance& target) {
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
    return onLoaded(id, "hide", [&](Instance& target) {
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
    return onLoaded(id, "unload", [&](Instance&) {
        retire(id);
        return Status::success();
    });
}

Status QtWindowSystem::setVisible(WindowId id, std::string_view name, bool visible)
{
    return setProperty<PictureControl>(id, name, "setVisible", visible ? "1" : "0",
                                       [visible](PictureControl& picture) { picture.setVisible(visible); });
}

Status QtWindowSystem::setText(WindowId id, std::string_view name, std::string_view text)
{
    return setProperty<QLineEdit>(id, name, "setText", text, [this, id, text](QLineEdit& box) {
        box.setText(toQString(text));
        window(id)->announce(box.text());
    });
}

Status QtWindowSystem::setCaption(WindowId id, std::string_view name, std::string_view caption)
{
    return setProperty<LabelControl>(id, name, "setCaption", caption,
                                     [caption](LabelControl& label) { label.setCaption(toQString(caption)); });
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
