// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_logic.h"

#include "page_table.h"
#include "page_view.h"
#include "runtime/program.h"

namespace tirelou {

void selectLetter(PageView& page, char letter)
{
    const LetterRow& selected = letterRow(letter);
    page.showPicture(selected.letter, true);
    if (selected.hidesOtherPictures)
        for (const LetterRow& other : lettersOf(selected.page))
            if (other.letter != selected.letter)
                page.showPicture(other.letter, false);
    page.setWord(selected.word);
}

void nextPage(Program& program, WindowId page)
{
    program.hide(page);
    program.show(pageRow(page).next);
}

} // namespace tirelou
