// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_set.h"

#include <algorithm>

namespace tirelou {

bool WindowSet::noneLoaded() const
{
    return std::none_of(states_.begin(), states_.end(), [](const WindowState& state) { return state.loaded; });
}

} // namespace tirelou
