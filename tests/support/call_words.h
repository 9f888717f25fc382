// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window_system.h"
#include "window_named.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tirelou::testing {

// A window-system call as the tests word it: "show frmAF", "setText frmAF txtMot Autobus".
inline std::string callWords(WindowId window, std::string_view operation, std::string_view detail = {})
{
    std::string call = std::string(operation) + ' ' + std::string(nameOf(window));
    if (!detail.empty())
        call += ' ' + std::string(detail);
    return call;
}

// A call read back from its words.
struct WindowCall {
    std::string_view operation;
    WindowId window;
    std::string_view control; // a property call's control
    std::string_view value;   // its text, or 1 or 0 for setVisible
};

// Throws std::invalid_argument for words that are not a call.
inline WindowCall windowCall(std::string_view words)
{
    constexpr std::array<std::string_view, 5> onWindows{"create", "build", "show", "hide", "unload"};
    constexpr std::array<std::string_view, 3> onControls{"setCaption", "setText", "setVisible"};
    const auto word = [&words] {
        const std::string_view first = words.substr(0, words.find(' '));
        words.remove_prefix(std::min(first.size() + 1, words.size()));
        return first;
    };
    const std::string all(words);
    WindowCall call{.operation = word(), .window = windowNamed(word())};
    const bool onWindow = std::ranges::find(onWindows, call.operation) != onWindows.end();
    const bool onControl = std::ranges::find(onControls, call.operation) != onControls.end();
    if (onControl) {
        call.control = word();
        call.value = words;
    }
    if ((!onWindow && !onControl) || (onWindow && !words.empty()) || (onControl && call.control.empty()))
        throw std::invalid_argument("not a window-system call: " + all);
    return call;
}

// Makes the call on the window system; a create gets this description and these events.
inline Status make(WindowSystem& system, const WindowCall& call, const Form& description, WindowEvents& events)
{
    const std::string_view op = call.operation;
    if (op == "create")
        return system.create(call.window, description, events);
    if (op == "build")
        return system.build(call.window);
    if (op == "show")
        return system.show(call.window);
    if (op == "hide")
        return system.hide(call.window);
    if (op == "unload")
        return system.unload(call.window);
    if (op == "setCaption")
        return system.setCaption(call.window, call.control, call.value);
    if (op == "setText")
        return system.setText(call.window, call.control, call.value);
    return system.setVisible(call.window, call.control, call.value == "1");
}

} // namespace tirelou::testing
