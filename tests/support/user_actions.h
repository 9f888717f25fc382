// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_named.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tirelou::testing {

// What a user does, as every test writes it: the verb, the window if one is named (else
// the one on the screen), then what the verb takes. "click frmAF cmdA", "click cmdA",
// "key frmSplash a", "key Tab", "type Bonjour", "compose ê", "close frmGL". A key is one
// character or a key's X name as xdotool takes it ("Tab", "shift+Tab", "space",
// "Return", "Escape"), so that a real-window script hands it on as it stands. Each
// interpreter reads a script whole before its first step and refuses a step it cannot
// do: the headless run does no type or compose, BookRun no close.
struct UserAction {
    enum class Verb { Click, Key, Type, Compose, Close };
    Verb verb;
    std::optional<WindowId> window;
    std::string_view argument; // the control, the key, the text; empty for a close
};

// Throws std::invalid_argument for a text that is not an action.
inline UserAction userAction(std::string_view text)
{
    constexpr std::pair<std::string_view, UserAction::Verb> verbs[]{
        {"click", UserAction::Verb::Click}, {"key", UserAction::Verb::Key}, {"type", UserAction::Verb::Type},
        {"compose", UserAction::Verb::Compose}, {"close", UserAction::Verb::Close}};
    const auto notAnAction = [text] { return std::invalid_argument("not an action: " + std::string(text)); };
    std::string_view rest = text;
    const auto firstWord = [&rest] { return rest.substr(0, rest.find(' ')); };
    const auto dropWord = [&rest](std::string_view word) { rest.remove_prefix(std::min(word.size() + 1, rest.size())); };

    const std::string_view verbWord = firstWord();
    const auto* verb = std::find_if(std::begin(verbs), std::end(verbs),
                                    [verbWord](const auto& known) { return known.first == verbWord; });
    if (verb == std::end(verbs))
        throw notAnAction();
    dropWord(verbWord);
    UserAction action{.verb = verb->second};
    if (const std::string_view window = firstWord(); (action.window = windowIfNamed(window)))
        dropWord(window);
    action.argument = rest;
    if (action.argument.empty() != (action.verb == UserAction::Verb::Close))
        throw notAnAction();
    return action;
}

} // namespace tirelou::testing
