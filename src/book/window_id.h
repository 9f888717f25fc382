// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window_id.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tirelou {

// The Window set in window order; the first is the start window.
enum class WindowId : std::uint8_t { frmSplash, frmAF, frmGL, frmMR, frmSX, frmYZ, frmBye };

inline constexpr std::size_t windowCount = 7;

inline constexpr std::array<std::string_view, windowCount> windowNames{
    "frmSplash", "frmAF", "frmGL", "frmMR", "frmSX", "frmYZ", "frmBye"};

constexpr std::string_view nameOf(WindowId id) { return windowNames[indexOf(id)]; }

} // namespace tirelou
