// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_driver.h"

#include <stdexcept>

namespace tirelou::testing {

std::string whyNotDeliverable(std::string_view event)
{
    try {
        const UserAction action = userAction(event);
        if (!action.window)
            return "no window named in " + std::string(event);
        const bool oneCharacter = action.argument.size() == 1 && static_cast<unsigned char>(action.argument.front()) < 0x80;
        if (action.verb == UserAction::Verb::Type || action.verb == UserAction::Verb::Compose
            || (action.verb == UserAction::Verb::Key && !oneCharacter))
            return "not an event of a headless run: " + std::string(event);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return {};
}

void deliver(Program& program, std::string_view event)
{
    if (const std::string refused = whyNotDeliverable(event); !refused.empty())
        throw std::invalid_argument(refused);
    const UserAction action = userAction(event);
    switch (action.verb) {
    case UserAction::Verb::Click: return program.click(*action.window, action.argument);
    case UserAction::Verb::Key:
        (void)program.keyPress(*action.window, static_cast<unsigned char>(action.argument.front()));
        return;
    case UserAction::Verb::Close: return program.closed(*action.window);
    case UserAction::Verb::Type:
    case UserAction::Verb::Compose: return; // refused above
    }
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
