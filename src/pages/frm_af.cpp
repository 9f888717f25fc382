// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_controls.h"
#include "page_window.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    wordField(Colour::rgb(0xFFFF80), Colour::rgb(0x0000FF), points(20.25), 0),
    letterButton('A', 240_tw, 2400_tw, 615_tw, 1, points(15.75)),
    letterButton('B', 1080_tw, 2400_tw, 615_tw, 2),
    letterButton('C', 1920_tw, 2400_tw, 615_tw, 3),
    letterButton('D', 2760_tw, 2400_tw, 615_tw, 4),
    letterButton('E', 3600_tw, 2400_tw, 615_tw, 5),
    nextPageButton(WindowId::frmAF, 3480_tw, 3120_tw, 1695_tw, 6, points(8.25)),
    letterButton('F', 4440_tw, 2400_tw, 615_tw, 7),
    letterPicture('F', 2040_tw, 960_tw, 1410_tw, 1410_tw, false),
    letterPicture('E', 1920_tw, 960_tw, 1695_tw, 1155_tw, false),
    letterPicture('D', 1920_tw, 840_tw, 1560_tw, 1635_tw, false),
    letterPicture('C', 2040_tw, 960_tw, 1425_tw, 1125_tw, false),
    letterPicture('B', 1800_tw, 840_tw, 1815_tw, 1440_tw, false),
    letterPicture('A', 2040_tw, 960_tw, 1260_tw, 900_tw, false),
};

constexpr Form form = pageForm(WindowId::frmAF, Colour::rgb(0xFF0000), controls);
constexpr auto clicks = pageClicks<WindowId::frmAF>();

static_assert(wellFormedPage(form));

static_assert(picturesAtOwnSize(WindowId::frmAF, controls));

} // namespace

WindowDefinition frmAFWindow()
{
    return {.id = WindowId::frmAF, .description = &form, .clicks = clicks};
}

} // namespace tirelou
