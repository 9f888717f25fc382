// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <algorithm>

namespace tirelou {
namespace {

// Unwinds the running handler once it has called End.
struct EndRequested {};

} // namespace

Program::Program(const Book& book, WindowSystem& system) : book_(book), system_(system), windows_(book.windows)
{
}

// The one place a run ends: every window goes and no further event is answered.
void Program::finish(int exitStatus)
{
    ended_ = true;
    system_.end(exitStatus);
}

template <typename Handler>
void Program::dispatch(Handler&& handler)
{
    if (ended_)
        return;
    try {
        handler();
        if (windows_.noneLoaded())
            finish(0);
    } catch (const EndRequested&) {
        finish(0);
    } catch (const RunTimeError& error) {
        // Ended before the report, which may wait for the user: no event answered meanwhile.
        ended_ = true;
        system_.report(error);
        finish(1);
    }
}

void Program::start()
{
    dispatch([this] { show(windowAt(0)); });
}

void Program::ensureLoaded(WindowId window)
{
    WindowState& state = windows_.state(window);
    const WindowDefinition& definition = windows_.definition(window);
    if (!state.instance) {
        check(system_.create(window, *definition.description, *this));
        state.instance = true;
    }
    if (!state.loaded) {
        check(system_.build(window));
        state.loaded = true;
        if (definition.load)
            definition.load(*this);
    }
}

void Program::show(WindowId window)
{
    ensureLoaded(window);
    check(system_.show(window));
    windows_.state(window).visible = true;
}

void Program::hide(WindowId window)
{
    ensureLoaded(window);
    check(system_.hide(window));
    windows_.state(window).visible = false;
}

void Program::unload(WindowId window)
{
    check(system_.unload(window));
    WindowState& state = windows_.state(window);
    state.loaded = false;
    state.visible = false;
}

void Program::end()
{
    throw EndRequested{};
}

void Program::setVisible(WindowId window, std::string_view control, bool visible)
{
    check(system_.setVisible(window, control, visible));
}

void Program::setText(WindowId window, std::string_view control, std::string_view text)
{
    check(system_.setText(window, control, text));
}

void Program::setCaption(WindowId window, std::string_view control, std::string_view caption)
{
    check(system_.setCaption(window, control, caption));
}

// Only the window on the screen acts: an event that reaches a hidden window (from
// assistive technology, or late) would break the one-window rule or a hidden page's state.
bool Program::acts(WindowId window) const
{
    return windows_.state(window).visible;
}

void Program::click(WindowId window, std::string_view control)
{
    if (!acts(window))
        return;
    const auto& clicks = windows_.definition(window).clicks;
    const auto binding = std::find_if(clicks.begin(), clicks.end(),
                                      [control](const ClickBinding& candidate) { return candidate.control == control; });
    if (binding == clicks.end())
        return;
    dispatch([&] { binding->handler(*this, ClickEvent{window, control}); });
}

bool Program::keyPress(WindowId window, char32_t /*character*/)
{
    if (!acts(window))
        return false;
    const KeyPressHandler handler = windows_.definition(window).keyPress;
    if (handler)
        dispatch([&] { handler(*this, window); });
    return !ended_ && windows_.state(window).loaded;
}

// Closing a page or the farewell window through its frame would otherwise leave
// hidden windows loaded and nothing on the screen to reach them: it ends the run.
void Program::closed(WindowId window)
{
    if (!acts(window))
        return;
    dispatch([this] { end(); });
}

} // namespace tirelou
