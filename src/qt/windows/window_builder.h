// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/control.h"

#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <string_view>

namespace tirelou::qt {

// The widgets built for a description's controls, by the controls' names.
struct BuiltControls {
    std::map<std::string_view, QWidget*, std::less<>> byName;
    QWidget* firstFocus = nullptr; // the focusable control that gets the first focus, if any
};

// Builds a description's controls into their container, each widget named after
// its control, stacked and tab-ordered by the model's rules. It knows no window by name.
BuiltControls buildControls(std::span<const Control> controls, QWidget* container);

} // namespace tirelou::qt
