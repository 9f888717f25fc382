// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_window_system.h"

#include "call_words.h"

#include <cstdio>
#include <utility>

namespace tirelou::testing {
namespace {

// The fault's error, or what the window system behind answers.
template <typename Call>
Status answer(std::optional<RunTimeError> failure, Call&& call)
{
    return failure ? Status::failure(std::move(*failure)) : call();
}

} // namespace

std::string RecordedEvent::text() const
{
    const std::string name(nameOf(window));
    switch (kind) {
    case Kind::Click: return "click " + name + ' ' + control;
    case Kind::Key: {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(character));
        return "key " + name + ' ' + code;
    }
    case Kind::Close: break;
    }
    return "close " + name;
}

RecordingWindowSystem::RecordingWindowSystem(WindowSystem& inner, Fault fault, bool recorded)
    : inner_(inner), fault_(std::move(fault)), recorded_(recorded)
{
}

std::optional<RunTimeError> RecordingWindowSystem::fault(WindowId window, std::string_view operation,
                                                         std::string_view control, std::string_view value)
{
    // Worded only when someone reads the words: a benchmark's letter click pays nothing.
    if (!recorded_ && !fault_)
        return std::nullopt;
    std::string call = callWords(window, operation,
                                 control.empty() ? std::string() : std::string(control) + ' ' + std::string(value));
    std::optional<RunTimeError> failure = fault_ ? fault_(call) : std::nullopt;
    if (recorded_)
        calls_.push_back(std::move(call));
    return failure;
}

void RecordingWindowSystem::note(RecordedEvent event)
{
    if (recorded_ && !ended_)
        events_.push_back(std::move(event));
}

Status RecordingWindowSystem::create(WindowId window, const Form& description, WindowEvents& events)
{
    return answer(fault(window, "create"), [&] {
        EventTap& tap = taps_[indexOf(window)];
        tap.owner = this;
        tap.program = &events;
        return inner_.create(window, description, tap);
    });
}

Status RecordingWindowSystem::build(WindowId window)
{
    return answer(fault(window, "build"), [&] { return inner_.build(window); });
}

Status RecordingWindowSystem::show(WindowId window)
{
    return answer(fault(window, "show"), [&] { return inner_.show(window); });
}

Status RecordingWindowSystem::hide(WindowId window)
{
    return answer(fault(window, "hide"), [&] { return inner_.hide(window); });
}

Status RecordingWindowSystem::unload(WindowId window)
{
    return answer(fault(window, "unload"), [&] { return inner_.unload(window); });
}

Status RecordingWindowSystem::setVisible(WindowId window, std::string_view control, bool visible)
{
    return answer(fault(window, "setVisible", control, visible ? "1" : "0"), [&] { return inner_.setVisible(window, control, visible); });
}

Status RecordingWindowSystem::setText(WindowId window, std::string_view control, std::string_view text)
{
    return answer(fault(window, "setText", control, text), [&] { return inner_.setText(window, control, text); });
}

Status RecordingWindowSystem::setCaption(WindowId window, std::string_view control, std::string_view caption)
{
    return answer(fault(window, "setCaption", control, caption), [&] { return inner_.setCaption(window, control, caption); });
}

void RecordingWindowSystem::report(const RunTimeError& error)
{
    if (recorded_)
        calls_.push_back("report " + std::to_string(error.code));
    inner_.report(error);
}

void RecordingWindowSystem::end(int exitStatus)
{
    if (recorded_)
        calls_.push_back("end " + std::to_string(exitStatus));
    ended_ = true;
    inner_.end(exitStatus);
}

void RecordingWindowSystem::EventTap::click(WindowId window, std::string_view control)
{
    owner->note({RecordedEvent::Kind::Click, window, std::string(control)});
    program->click(window, control);
}

bool RecordingWindowSystem::EventTap::keyPress(WindowId window, char32_t character)
{
    owner->note({RecordedEvent::Kind::Key, window, {}, character});
    return program->keyPress(window, character);
}

void RecordingWindowSystem::EventTap::closed(WindowId window)
{
    owner->note({RecordedEvent::Kind::Close, window});
    program->closed(window);
}

} // namespace tirelou::testing
