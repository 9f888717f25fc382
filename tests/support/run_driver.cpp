// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_driver.h"

#include <stdexcept>

namespace tirelou::testing {

void deliver(Program& program, std::string_view event)
{
    const UserAction action = userAction(event);
    if (!action.window)
        throw std::invalid_argument("no window named in " + std::string(event));
    switch (action.verb) {
    case UserAction::Verb::Click: return program.click(*action.window, action.argument);
    case UserAction::Verb::Key:
        if (action.argument.size() != 1)
            break;
        (void)program.keyPress(*action.window, static_cast<unsigned char>(action.argument.front()));
        return;
    case UserAction::Verb::Close: return program.closed(*action.window);
    case UserAction::Verb::Type:
    case UserAction::Verb::Compose: break;
    }
    throw std::invalid_argument("not an event of a headless run: " + std::string(event));
}

std::vector<std::string> loadedWindows(const WindowSet& windows)
{
    return windowsWhere([&windows](WindowId id) { return bool(windows.state(id).loaded); });
}

std::vector<std::string> visibleWindows(const WindowSet& windows)
{
    return windowsWhere([&windows](WindowId id) { return bool(windows.state(id).visible); });
}

std::vector<std::string> windowInstances(const WindowSet& windows)
{
    return windowsWhere([&windows](WindowId id) { return bool(windows.state(id).instance); });
}

} // namespace tirelou::testing
