// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_controls.h"
#include "page_window.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    wordField(Colour::rgb(0xFFFF80), Colour::rgb(0xC000C0), points(20.25), 0),
    letterButton('M', 240_tw, 2280_tw, 615_tw, 1),
    letterButton('N', 1080_tw, 2280_tw, 615_tw, 2),
    letterButton('O', 1920_tw, 2280_tw, 615_tw, 3),
    letterButton('P', 2760_tw, 2280_tw, 615_tw, 4),
    letterButton('Q', 3600_tw, 2280_tw, 615_tw, 5),
    letterButton('R', 4440_tw, 2280_tw, 615_tw, 6),
    nextPageButton(WindowId::frmMR, 2760_tw, 3000_tw, 2295_tw, 7),
    letterPicture('Q', 1920_tw, 960_tw, 1635_tw, 1215_tw, true),
    letterPicture('R', 1800_tw, 960_tw, 1980_tw, 1245_tw, true),
    letterPicture('P', 2040_tw, 960_tw, 1470_tw, 1110_tw, true),
    letterPicture('O', 1920_tw, 960_tw, 1530_tw, 1020_tw, true),
    letterPicture('N', 1920_tw, 960_tw, 1650_tw, 1125_tw, true),
    letterPicture('M', 1920_tw, 960_tw, 1530_tw, 975_tw, true),
};

constexpr Form form = pageForm(WindowId::frmMR, Colour::rgb(0xFF8000), controls);
constexpr auto clicks = pageClicks<WindowId::frmMR>();

static_assert(wellFormedPage(form));

} // namespace

WindowDefinition frmMRWindow()
{
    return {.id = WindowId::frmMR, .description = &form, .clicks = clicks};
}

} // namespace tirelou
