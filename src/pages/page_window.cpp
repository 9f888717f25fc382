// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_window.h"

#include "page_controls.h"
#include "page_logic.h"
#include "runtime/program.h"

#include <algorithm>

namespace tirelou {

// Carries a page's picture and word changes to the program, finding controls by letter row and by
// wordFieldName. A click supplies its window, whose letters are searched for the button, so a
// button name need only be unique within its page.
void PageWindow::showPicture(char letter, bool visible)
{
    program_.setVisible(page_, letterRow(letter).picture, visible);
}

void PageWindow::setWord(std::string_view word)
{
    program_.setText(page_, wordFieldName, word);
}

void letterClicked(Program& program, const ClickEvent& event)
{
    const auto letters = lettersOf(event.window);
    // Expects a click from one of this page's letter buttons.
    const auto row = std::find_if(letters.begin(), letters.end(),
                                  [&](const LetterRow& candidate) { return candidate.button == event.control; });
    PageWindow page(program, event.window);
    selectLetter(page, row->letter);
}

void nextPageClicked(Program& program, const ClickEvent& event)
{
    nextPage(program, event.window);
}

} // namespace tirelou
