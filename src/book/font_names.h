// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace tirelou {

// The six font names the windows ask for; the Qt layer maps each to a free look-alike.
namespace fontNames {
inline constexpr std::string_view arial = "Arial";
inline constexpr std::string_view avantGarde = "AvantGarde Md BT";
inline constexpr std::string_view bankGothic = "BankGothic Md BT";
inline constexpr std::string_view comicSans = "Comic Sans MS";
inline constexpr std::string_view kabel = "Kabel Bk BT";
inline constexpr std::string_view serifa = "Serifa BT";
} // namespace fontNames

// A font size in points as held: ten-thousandths of a point.
constexpr std::int32_t points(double size) { return static_cast<std::int32_t>(size * 10000 + 0.5); }

static_assert(points(14.25) == 142500);

} // namespace tirelou
