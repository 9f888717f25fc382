// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour.h"
#include "font.h"
#include "twips.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tirelou {

enum class ControlKind : std::uint8_t {
    CommandButton, // push button, own window
    TextBox,       // own window
    Frame,         // framed panel, own window, holds controls of its own
    Label,         // painted on its container
    Image,         // picture control, painted on its container
};

enum class Alignment : std::uint8_t { Left = 0, Right = 1, Centre = 2 };

constexpr bool isOwnWindow(ControlKind kind)
{
    return kind == ControlKind::CommandButton || kind == ControlKind::TextBox || kind == ControlKind::Frame;
}
constexpr bool canTakeFocus(ControlKind kind)
{
    return kind == ControlKind::CommandButton || kind == ControlKind::TextBox;
}
constexpr bool hasTabIndex(ControlKind kind) { return kind != ControlKind::Image; }

// One control of a window description. A member left at its default stands for
// "left out": the kind's own default applies (an empty optional colour is the
// kind's system colour).
struct Control {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    Twips left, top, width, height;
    std::int16_t tabIndex = -1; // -1 for picture controls, which have none
    std::string_view caption;
    std::string_view text;
    std::optional<Colour> backColor;
    std::optional<Colour> foreColor;
    std::optional<Font> font;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool visible = true;
    bool stretch = false;
    std::span<const unsigned char> picture; // one whole GIF or JPEG file
    std::span<const Control> controls;      // a framed panel's own controls, topmost first
    // What assistive technology reads, in French. An empty name leaves a button
    // named by its caption and a label by its text.
    std::string_view accessibleName;
    std::string_view accessibleDescription; // what a picture shows

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
};

} // namespace tirelou
