// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_set.h"

#include "window_system.h"

#include <algorithm>

namespace tirelou {

WindowSet::WindowSet(std::span<const WindowDefinition, windowCount> definitions, WindowSystem& system, Program& program)
    : definitions_(definitions), system_(system), program_(program)
{
}

void WindowSet::ensureLoaded(WindowId window)
{
    WindowState& state = states_[indexOf(window)];
    const WindowDefinition& definition = this->definition(window);
    if (!state.instance) {
        check(system_.create(window, *definition.description));
        state.instance = true;
    }
    if (!state.loaded) {
        check(system_.build(window));
        state.loaded = true;
        if (definition.load)
            definition.load(program_);
    }
}

void WindowSet::show(WindowId window)
{
    ensureLoaded(window);
    check(system_.show(window));
    states_[indexOf(window)].visible = true;
}

void WindowSet::hide(WindowId window)
{
    ensureLoaded(window);
    check(system_.hide(window));
    states_[indexOf(window)].visible = false;
}

void WindowSet::unload(WindowId window)
{
    check(system_.unload(window));
    WindowState& state = states_[indexOf(window)];
    state.loaded = false;
    state.visible = false;
}

void WindowSet::end()
{
    system_.end(0);
    throw ProgramEnded{};
}

bool WindowSet::noneLoaded() const
{
    return std::none_of(states_.begin(), states_.end(), [](const WindowState& state) { return state.loaded; });
}

} // namespace tirelou
