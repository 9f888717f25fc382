// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_window_system.h"

#include <stdexcept>

namespace tirelou::testing {
namespace {

void addControls(std::span<const Control> controls, std::map<std::string, HeadlessWindowSystem::ControlState, std::less<>>& into)
{
    for (const Control& control : controls) {
        into.emplace(std::string(control.name), HeadlessWindowSystem::ControlState{
                                                    control.kind, control.visible, std::string(control.text),
                                                    std::string(control.caption)});
        addControls(control.controls, into);
    }
}

} // namespace

HeadlessWindowSystem::ControlState* HeadlessWindowSystem::find(WindowId window, std::string_view control)
{
    auto& controls = windows_[indexOf(window)].controls;
    const auto found = controls.find(control);
    return found == controls.end() ? nullptr : &found->second;
}

const HeadlessWindowSystem::ControlState& HeadlessWindowSystem::control(WindowId id, std::string_view name) const
{
    const auto& controls = windows_[indexOf(id)].controls;
    const auto found = controls.find(name);
    if (found == controls.end())
        throw std::out_of_range("no control " + std::string(name) + " on " + std::string(nameOf(id)));
    return found->second;
}

std::string HeadlessWindowSystem::seen(WindowId id, std::string_view name) const
{
    const auto& controls = windows_[indexOf(id)].controls;
    const auto found = controls.find(name);
    if (found == controls.end())
        return {};
    const ControlState& state = found->second;
    switch (state.kind) {
    case ControlKind::Image: return state.visible ? "shown" : "hidden";
    case ControlKind::TextBox: return state.text;
    default: return state.caption;
    }
}

void HeadlessWindowSystem::type(WindowId id, std::string_view name, std::string_view text)
{
    if (ControlState* state = find(id, name))
        state->text = text;
}

// A window that is not there answers 424, as in the Qt window system.
Status HeadlessWindowSystem::onWindow(bool needed)
{
    return needed ? Status::success() : Status::failure(errors::objectRequired());
}

Status HeadlessWindowSystem::create(WindowId window, const Form& description, WindowEvents& /*events*/)
{
    windows_[indexOf(window)].description = &description;
    windows_[indexOf(window)].present = true;
    return Status::success();
}

Status HeadlessWindowSystem::build(WindowId window)
{
    WindowState& state = windows_[indexOf(window)];
    Status status = onWindow(state.description);
    if (!status.failed()) {
        state.present = true;
        state.built = true;
        state.controls.clear();
        addControls(state.description->controls, state.controls);
    }
    return status;
}

Status HeadlessWindowSystem::show(WindowId window)
{
    WindowState& state = windows_[indexOf(window)];
    Status status = onWindow(state.present);
    if (!status.failed())
        state.shown = true;
    return status;
}

Status HeadlessWindowSystem::hide(WindowId window)
{
    WindowState& state = windows_[indexOf(window)];
    Status status = onWindow(state.present);
    if (!status.failed())
        state.shown = false;
    return status;
}

Status HeadlessWindowSystem::unload(WindowId window)
{
    WindowState& state = windows_[indexOf(window)];
    Status status = onWindow(state.present);
    if (!status.failed()) {
        state.present = false;
        state.built = false;
        state.shown = false;
        state.controls.clear();
    }
    return status;
}

// A property set on a control: the control found by name (424 if none), of the one
// kind that has the property (438 otherwise), as the Qt window system answers.
template <typename Apply>
Status HeadlessWindowSystem::setProperty(WindowId window, std::string_view control, ControlKind kind, Apply&& apply)
{
    ControlState* state = find(window, control);
    if (!state)
        return Status::failure(errors::objectRequired());
    if (state->kind != kind)
        return Status::failure(errors::propertyNotSupported());
    apply(*state);
    return Status::success();
}

Status HeadlessWindowSystem::setVisible(WindowId window, std::string_view control, bool visible)
{
    return setProperty(window, control, ControlKind::Image, [visible](ControlState& state) { state.visible = visible; });
}

Status HeadlessWindowSystem::setText(WindowId window, std::string_view control, std::string_view text)
{
    return setProperty(window, control, ControlKind::TextBox, [text](ControlState& state) { state.text = text; });
}

Status HeadlessWindowSystem::setCaption(WindowId window, std::string_view control, std::string_view caption)
{
    return setProperty(window, control, ControlKind::Label, [caption](ControlState& state) { state.caption = caption; });
}

void HeadlessWindowSystem::report(const RunTimeError& error)
{
    reported_ = error;
}

void HeadlessWindowSystem::end(int exitStatus)
{
    exitStatus_ = exitStatus;
    for (WindowState& state : windows_)
        state.shown = false;
}

} // namespace tirelou::testing
