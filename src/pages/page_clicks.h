// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_controls.h"
#include "page_logic.h"
#include "page_table.h"
#include "runtime/window_definition.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tirelou {

// Each letter button is bound to its own letter row and the next-page button to its
// page's row, so a click goes straight to the row it stands for.
template <std::size_t Row>
void letterClicked(Program& program, const ClickEvent&)
{
    selectLetter(program, letterTable[Row]);
}

template <WindowId Page>
void nextPageClicked(Program& program, const ClickEvent&)
{
    nextPage(program, pageRow(Page));
}

namespace detail {
template <WindowId Page, std::size_t... I>
constexpr auto pageClicks(std::index_sequence<I...>)
{
    constexpr std::size_t first = static_cast<std::size_t>(lettersOf(Page).front().letter - 'A');
    return std::array{ClickBinding{letterTable[first + I].button, letterClicked<first + I>}...,
                      ClickBinding{pageRow(Page).nextButton, nextPageClicked<Page>}};
}
} // namespace detail

// The page's letter buttons in letter order, then its next-page button.
template <WindowId Page>
constexpr auto pageClicks()
{
    return detail::pageClicks<Page>(std::make_index_sequence<lettersOf(Page).size()>());
}

// A page's window: its description, checked as the book compiles, and its clicks.
template <WindowId Page, const Form& form>
WindowDefinition pageWindow()
{
    static_assert(wellFormedPage(form));
    static constexpr auto clicks = pageClicks<Page>();
    return {.description = &form, .clicks = clicks};
}

} // namespace tirelou
