// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tirelou {

enum class BorderStyle : std::uint8_t { Sizable = 2, FixedDialog = 3 };

// Only CenterScreen occurs; the others open at their stored client position.
enum class StartUpPosition : std::uint8_t { Manual = 0, CenterScreen = 2 };

// The window description: the window's own properties and its controls, topmost first.
struct Form {
    std::string_view name;
    std::string_view caption;
    std::optional<Colour> backColor; // empty: the system face colour
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool controlBox = true;
    bool maxButton = true;
    bool minButton = true;
    bool keyPreview = false;
    bool showInTaskbar = true;
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    Twips clientLeft, clientTop, clientWidth, clientHeight;
    std::span<const Control> controls;

    constexpr bool hasTitleBar() const { return !caption.empty() || controlBox || minButton || maxButton; }
};

} // namespace tirelou
