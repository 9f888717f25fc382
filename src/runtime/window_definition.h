// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"
#include "window_id.h"

#include <span>
#include <string_view>

namespace tirelou {

class Program;

struct ClickEvent {
    WindowId window;
    std::string_view control;
};

// Handlers are plain functions: each is a short straight run of calls on the program.
using LoadHandler = void (*)(Program&);
using KeyPressHandler = void (*)(Program&, WindowId self);
using ClickHandler = void (*)(Program&, const ClickEvent&);

struct ClickBinding {
    std::string_view control;
    ClickHandler handler = nullptr;
};

// One member of the Window set: its description and the handlers bound to it.
struct WindowDefinition {
    const Form* description = nullptr;
    LoadHandler load = nullptr;
    KeyPressHandler keyPress = nullptr;
    std::span<const ClickBinding> clicks;
};

} // namespace tirelou
