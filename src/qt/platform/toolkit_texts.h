// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Qt's own texts (a text box's menu, the error box's button) in French, whatever the
// desktop's language: every text of the book is French. Once per process.
void installFrenchToolkitTexts();

} // namespace tirelou::qt
