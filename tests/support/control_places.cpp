// SPDX-License-Identifier: GPL-3.0-or-later
// Writes where each control of the book's windows is, in pixels from the top left of
// its window, as shell assignments the real-window scripts source:
//   frmAF_cmdA="40 180"             the control's centre, where a script clicks it
//   frmAF_cmdA_area="16 160 49 41"  its left, top, width and height
#include "qt/windows/qt_window.h"
#include "shell/tirelou_book.h"

#include <iostream>
#include <span>
#include <string_view>

namespace {

using namespace tirelou;

void writePlaces(std::string_view window, std::span<const Control> controls, int left, int top)
{
    for (const Control& control : controls) {
        const int x = left + control.left.pixels();
        const int y = top + control.top.pixels();
        const int width = control.width.pixels();
        const int height = control.height.pixels();
        // The centre in twips, then to pixels, as the window system places the control.
        const int centreX = left + (control.left.value + control.width.value / 2) / Twips::perPixel;
        const int centreY = top + (control.top.value + control.height.value / 2) / Twips::perPixel;
        std::cout << window << '_' << control.name << "=\"" << centreX << ' ' << centreY << "\"\n"
                  << window << '_' << control.name << "_area=\"" << x << ' ' << y << ' ' << width << ' ' << height
                  << "\"\n";
        writePlaces(window, control.controls, x, y);
    }
}

} // namespace

int main()
{
    for (const WindowDefinition& window : tirelouBook().windows) {
        const Form& form = *window.description;
        // A window without a title bar draws its own frame around its client area.
        const int frame = form.hasTitleBar() ? 0 : qt::QtWindow::ownFrameWidth;
        writePlaces(form.name, form.controls, frame, frame);
    }
}
