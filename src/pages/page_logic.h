// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_table.h"

namespace tirelou {

class Program;

// Shows the letter's picture and writes its word; hides the page's other
// pictures unless the letter's row says it keeps them.
void selectLetter(Program& program, const LetterRow& letter);

// Hides the page, then shows the window that follows it.
void nextPage(Program& program, const PageRow& page);

} // namespace tirelou
