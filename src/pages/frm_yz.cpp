// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_controls.h"
#include "page_window.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    letterButton('Y', 1920_tw, 2280_tw, 735_tw, 0),
    letterButton('Z', 2880_tw, 2280_tw, 735_tw, 1),
    nextPageButton(WindowId::frmYZ, 3000_tw, 3120_tw, 2055_tw, 2),
    wordField(Colour::rgb(0xC0C0FF), Colour::rgb(0xFF0000), points(21.75), 3),
    letterPicture('Z', 1800_tw, 840_tw, 1950_tw, 1305_tw, true),
    letterPicture('Y', 2040_tw, 840_tw, 1560_tw, 1335_tw, true),
};

constexpr Form form = pageForm(WindowId::frmYZ, Colour::rgb(0xFF00FF), controls);
constexpr auto clicks = pageClicks<WindowId::frmYZ>();

static_assert(wellFormedPage(form));

} // namespace

WindowDefinition frmYZWindow()
{
    return {.id = WindowId::frmYZ, .description = &form, .clicks = clicks};
}

} // namespace tirelou
