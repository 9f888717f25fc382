// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"

#include <string>
#include <string_view>
#include <utility>

namespace tirelou::testing {

// A window-system call as the tests word it: "show frmAF", "setText frmAF txtMot Autobus".
inline std::string callWords(WindowId window, std::string_view operation, std::string_view detail = {})
{
    std::string call = std::string(operation) + ' ' + std::string(nameOf(window));
    if (!detail.empty())
        call += ' ' + std::string(detail);
    return call;
}

// A fault injector of the Qt window system from one that reads the call's words.
template <typename Fault>
auto worded(Fault fault)
{
    return [fault = std::move(fault)](WindowId window, std::string_view operation, std::string_view detail) {
        return fault(callWords(window, operation, detail));
    };
}

} // namespace tirelou::testing
