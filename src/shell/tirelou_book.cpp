// SPDX-License-Identifier: GPL-3.0-or-later
#include "tirelou_book.h"

#include "book/fonts.h"
#include "farewell/farewell_window.h"
#include "pages/page_windows.h"
#include "splash_window.h"

namespace tirelou {

const Book& tirelouBook()
{
    static const Book book{
        buildProperties,
        {frmSplashWindow(), frmAFWindow(), frmGLWindow(), frmMRWindow(), frmSXWindow(), frmYZWindow(), frmByeWindow()},
        fontSubstitutes,
    };
    return book;
}

} // namespace tirelou
