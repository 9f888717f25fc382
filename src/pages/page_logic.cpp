// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_logic.h"

#include "page_controls.h"
#include "runtime/program.h"

namespace tirelou {

// The page's state lives in its controls: the logic only writes it, never reads it back.
void selectLetter(Program& program, const LetterRow& letter)
{
    program.setVisible(letter.page, letter.picture, true);
    if (letter.hidesOtherPictures)
        for (const LetterRow& other : lettersOf(letter.page))
            if (other.letter != letter.letter)
                program.setVisible(other.page, other.picture, false);
    program.setText(letter.page, wordFieldName, letter.word);
}

void nextPage(Program& program, const PageRow& page)
{
    program.hide(page.page);
    program.show(page.next);
}

} // namespace tirelou
