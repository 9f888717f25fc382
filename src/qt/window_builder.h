// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/control.h"

#include <QWidget>

#include <span>

namespace tirelou::qt {

// Builds a description's controls into their container, each widget named after
// its control, stacked and tab-ordered by the model's rules. It knows no window by name.
// Answers the focusable control that gets the first focus, or nullptr.
QWidget* buildControls(std::span<const Control> controls, QWidget* container);

} // namespace tirelou::qt
