// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tirelou {

struct Font {
    std::string_view name;
    std::int32_t size = 0; // ten-thousandths of a point: 14.25 pt is 142500
    std::int16_t weight = 400; // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    static constexpr std::int16_t bold = 700;

    // Pixels at 96 dpi (points × 4 / 3), rounded: every size the windows use is whole.
    constexpr std::int32_t pixelSize() const { return (size * 4 + 15000) / 30000; }
    constexpr bool wholePixels() const { return (size * 4) % 30000 == 0; }
};

// A free font that stands in for one a window names, so the book looks the same on any desktop.
struct FontSubstitute {
    std::string_view name;
    std::string_view lookAlike;
    // The look-alike's face the windows draw: its file, or where the releases differ,
    // its places in order of preference (the first that exists is drawn).
    std::span<const std::string_view> files;
};

// A font size in points as held: ten-thousandths of a point.
constexpr std::int32_t points(double size) { return static_cast<std::int32_t>(size * 10000 + 0.5); }

static_assert(points(14.25) == 142500);
static_assert(Font{.size = 142500}.pixelSize() == 19);
static_assert(Font{.size = 82500}.pixelSize() == 11);
static_assert(Font{.size = 480000}.pixelSize() == 64);

} // namespace tirelou
