// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_controls.h"
#include "page_window.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    letterButton('G', 240_tw, 2400_tw, 615_tw, 0),
    letterButton('H', 1080_tw, 2400_tw, 615_tw, 1),
    letterButton('I', 1920_tw, 2400_tw, 615_tw, 2),
    letterButton('J', 2760_tw, 2400_tw, 615_tw, 3),
    letterButton('K', 3600_tw, 2400_tw, 615_tw, 4),
    letterButton('L', 4440_tw, 2400_tw, 615_tw, 5),
    wordField(Colour::rgb(0xC0FFC0), Colour::rgb(0xFF0000), points(20.25), 6),
    nextPageButton(WindowId::frmGL, 2880_tw, 3120_tw, 2295_tw, 7),
    letterPicture('L', 2160_tw, 840_tw, 1440_tw, 1545_tw, true),
    letterPicture('K', 2040_tw, 840_tw, 1620_tw, 1500_tw, true),
    letterPicture('J', 2040_tw, 840_tw, 1680_tw, 1485_tw, true),
    letterPicture('I', 2160_tw, 840_tw, 1425_tw, 1410_tw, true),
    letterPicture('H', 1920_tw, 960_tw, 1545_tw, 1035_tw, true),
    letterPicture('G', 1920_tw, 840_tw, 1320_tw, 1320_tw, true),
};

constexpr Form form = pageForm(WindowId::frmGL, Colour::rgb(0x0000FF), controls);
constexpr auto clicks = pageClicks<WindowId::frmGL>();

static_assert(wellFormedPage(form));

} // namespace

WindowDefinition frmGLWindow()
{
    return {.id = WindowId::frmGL, .description = &form, .clicks = clicks};
}

} // namespace tirelou
