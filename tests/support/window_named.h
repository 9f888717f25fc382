// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tirelou::testing {

// The window of that name, if it is one of the seven.
inline std::optional<WindowId> windowIfNamed(std::string_view name)
{
    const auto found = std::find(windowNames.begin(), windowNames.end(), name);
    if (found == windowNames.end())
        return std::nullopt;
    return windowAt(std::size_t(found - windowNames.begin()));
}

// Throws std::invalid_argument for a name that is not one of the seven windows.
inline WindowId windowNamed(std::string_view name)
{
    if (const auto window = windowIfNamed(name))
        return *window;
    throw std::invalid_argument("no window named " + std::string(name));
}

} // namespace tirelou::testing
