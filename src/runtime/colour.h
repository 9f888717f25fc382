// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tirelou {

// A 24-bit colour held as the word 0x00BBGGRR: red in the low byte.
struct Colour {
    std::uint32_t bgr = 0;

    // Written the way people read colours, #RRGGBB.
    static constexpr Colour rgb(std::uint32_t rrggbb)
    {
        return {((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF)};
    }

    constexpr std::uint8_t red() const { return bgr & 0xFF; }
    constexpr std::uint8_t green() const { return (bgr >> 8) & 0xFF; }
    constexpr std::uint8_t blue() const { return (bgr >> 16) & 0xFF; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

static_assert(Colour::rgb(0xFF0000).bgr == 0x000000FF);
static_assert(Colour::rgb(0x8080FF).bgr == 0x00FF8080);

} // namespace tirelou
