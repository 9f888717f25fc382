// SPDX-License-Identifier: GPL-3.0-or-later
#include "tirelou_book.h"

#include "book/fonts.h"
#include "farewell/farewell_window.h"
#include "pages/page_windows.h"
#include "splash_window.h"

#include <utility>

namespace tirelou {
namespace {

// Each place of the window order gets its own window's definition.
template <std::size_t... I>
std::vector<WindowDefinition> inWindowOrder(std::index_sequence<I...>)
{
    return {windowDefinition<windowAt(I)>()...};
}

} // namespace

const Book& tirelouBook()
{
    static const Book book{
        buildProperties,
        inWindowOrder(std::make_index_sequence<windowCount>()),
        fontSubstitutes,
    };
    return book;
}

} // namespace tirelou
