// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace tirelou {

// A window's place in the book's window order, the start window first. The
// runtime only counts with it; the book names the places (book/window_order.h).
enum class WindowId : std::uint8_t;

constexpr std::size_t indexOf(WindowId id) { return static_cast<std::size_t>(id); }
constexpr WindowId windowAt(std::size_t index) { return static_cast<WindowId>(index); }

} // namespace tirelou
