// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window_id.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tirelou {

// The Window set in window order; the first is the start window. This is the one
// place of the order: the names, the count and the book's list of definitions
// (book/window_definitions.h) all follow it.
enum class WindowId : std::uint8_t { frmSplash, frmAF, frmGL, frmMR, frmSX, frmYZ, frmBye };

inline constexpr std::size_t windowCount = indexOf(WindowId::frmBye) + 1; // frmBye is the last place

// Each name beside its window, so that reordering the enum cannot misname one.
constexpr std::string_view nameOf(WindowId id)
{
    switch (id) {
    case WindowId::frmSplash: return "frmSplash";
    case WindowId::frmAF: return "frmAF";
    case WindowId::frmGL: return "frmGL";
    case WindowId::frmMR: return "frmMR";
    case WindowId::frmSX: return "frmSX";
    case WindowId::frmYZ: return "frmYZ";
    case WindowId::frmBye: return "frmBye";
    }
    return {};
}

namespace detail {
template <std::size_t... I>
constexpr std::array<std::string_view, windowCount> windowNames(std::index_sequence<I...>)
{
    return {nameOf(windowAt(I))...};
}
} // namespace detail

// The names in window order, for looking a window up by its name.
inline constexpr auto windowNames = detail::windowNames(std::make_index_sequence<windowCount>());

static_assert([] {
    for (const std::string_view name : windowNames)
        if (name.empty())
            return false;
    return true;
}(), "every window in the order has its name");

} // namespace tirelou
