// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_id.h"

namespace tirelou {

class PageView;
class Program;

// Shows the letter's picture and writes its word; hides the page's other
// pictures unless the letter's row says it keeps them.
void selectLetter(PageView& page, char letter);

// Hides the page, then shows the window that follows it.
void nextPage(Program& program, WindowId page);

} // namespace tirelou
