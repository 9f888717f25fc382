// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"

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

} // namespace tirelou::testing
