// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tirelou {

// Window geometry is held in twips so that a pixel can never be passed where a twip was meant.
struct Twips {
    std::int32_t value = 0;

    static constexpr std::int32_t perPixel = 15; // at 96 dpi

    constexpr std::int32_t pixels() const { return value / perPixel; }
    constexpr bool wholePixels() const { return value % perPixel == 0; }

    friend constexpr Twips operator+(Twips a, Twips b) { return {a.value + b.value}; }
    friend constexpr auto operator<=>(Twips, Twips) = default;
};

constexpr Twips operator""_tw(unsigned long long value) { return {static_cast<std::int32_t>(value)}; }

} // namespace tirelou
