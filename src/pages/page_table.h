// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/letter_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tirelou {

struct PageRow {
    WindowId page;
    std::string_view caption;
    std::string_view nextButton;
    std::string_view nextCaption; // "page" or "Page": the pages differ on purpose
    WindowId next;

    constexpr std::span<const LetterRow> letters() const { return lettersOf(page); }
};

// The five letter pages in the order of the walk through the book. Command7 and
// Command3 are the designer's default names, kept on purpose as the windows have them.
inline constexpr std::array<PageRow, 5> pageTable{{
    {WindowId::frmAF, "A-F", "cmdProchaine", "Prochaine page", WindowId::frmGL},
    {WindowId::frmGL, "G-L", "cmdProchaine", "Prochaine Page", WindowId::frmMR},
    {WindowId::frmMR, "M-R", "Command7", "Prochaine Page", WindowId::frmSX},
    {WindowId::frmSX, "S-X", "Command7", "Prochaine page", WindowId::frmYZ},
    {WindowId::frmYZ, "Y-Z", "Command3", "Prochaine Page", WindowId::frmBye},
}};

constexpr const PageRow& pageRow(WindowId page)
{
    return *std::find_if(pageTable.begin(), pageTable.end(), [page](const PageRow& row) { return row.page == page; });
}

constexpr bool pagesFollowOneAnother()
{
    char expected = 'A';
    for (const PageRow& row : pageTable)
        for (const LetterRow& letter : row.letters())
            if (letter.letter != expected++)
                return false;
    return expected == 'Z' + 1;
}
static_assert(pagesFollowOneAnother(), "each page's letters follow those of the page before it");

} // namespace tirelou
