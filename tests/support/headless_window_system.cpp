// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_window_system.h"

#include "call_words.h"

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

void HeadlessWindowSystem::failOn(std::string call, RunTimeError error)
{
    failingCall_ = std::move(call);
    failure_ = std::move(error);
}

Status HeadlessWindowSystem::log(std::string call)
{
    const bool fails = failingCall_ && *failingCall_ == call;
    calls_.push_back(std::move(call));
    return fails ? Status::failure(failure_) : Status::success();
}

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

void HeadlessWindowSystem::type(WindowId id, std::string_view name, std::string_view text)
{
    if (ControlState* state = find(id, name))
        state->text = text;
}

// Logs the call; a window that is not there answers 424, as in the Qt window system.
Status HeadlessWindowSystem::onWindow(std::string_view operation, WindowId window, bool needed)
{
    Status status = log(callWords(window, operation));
    if (!status.failed() && !needed)
        return Status::failure(errors::objectRequired());
    return status;
}

Status HeadlessWindowSystem::create(WindowId window, const Form& description, WindowEvents& /*events*/)
{
    Status status = log(callWords(window, "create"));
    if (!status.failed()) {
        windows_[indexOf(window)].description = &description;
        windows_[indexOf(window)].present = true;
    }
    return status;
}

Status HeadlessWindowSystem::build(WindowId window)
{
    WindowState& state = windows_[indexOf(window)];
    Status status = onWindow("build", window, state.description);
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
    Status status = onWindow("show", window, state.present);
    if (!status.failed())
        state.shown = true;
    return status;
}

Status HeadlessWindowSystem::hide(WindowId window)
{
    WindowState& state = windows_[indexOf(window)];
    Status status = onWindow("hide", window, state.present);
    if (!status.failed())
        state.shown = false;
    return status;
}

Status HeadlessWindowSystem::unload(WindowId window)
{
    WindowState& state = windows_[indexOf(window)];
    Status status = onWindow("unload", window, state.present);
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
Status HeadlessWindowSystem::setProperty(WindowId window, std::string_view control, ControlKind kind,
                                         std::string_view operation, std::string_view value, Apply&& apply)
{
    Status status = log(std::string(operation) + ' ' + std::string(nameOf(window)) + ' ' + std::string(control) + ' '
                        + std::string(value));
    ControlState* state = find(window, control);
    if (status.failed())
        return status;
    if (!state)
        return Status::failure(errors::objectRequired());
    if (state->kind != kind)
        return Status::failure(errors::propertyNotSupported());
    apply(*state);
    return status;
}

Status HeadlessWindowSystem::setVisible(WindowId window, std::string_view control, bool visible)
{
    return setProperty(window, control, ControlKind::Image, "setVisible", visible ? "1" : "0",
                       [visible](ControlState& state) { state.visible = visible; });
}

Status HeadlessWindowSystem::setText(WindowId window, std::string_view control, std::string_view text)
{
    return setProperty(window, control, ControlKind::TextBox, "setText", text, [text](ControlState& state) { state.text = text; });
}

Status HeadlessWindowSystem::setCaption(WindowId window, std::string_view control, std::string_view caption)
{
    return setProperty(window, control, ControlKind::Label, "setCaption", caption,
                       [caption](ControlState& state) { state.caption = caption; });
}

void HeadlessWindowSystem::report(const RunTimeError& error)
{
    calls_.push_back("report " + std::to_string(error.code));
    reported_ = error;
}

void HeadlessWindowSystem::end(int exitStatus)
{
    calls_.push_back("end " + std::to_string(exitStatus));
    exitStatus_ = exitStatus;
    for (WindowState& state : windows_)
        state.shown = false;
}

} // namespace tirelou::testing
