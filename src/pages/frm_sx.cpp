// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_controls.h"
#include "page_window.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    letterButton('S', 240_tw, 2280_tw, 615_tw, 0),
    letterButton('T', 1080_tw, 2280_tw, 615_tw, 1),
    letterButton('U', 1920_tw, 2280_tw, 615_tw, 2),
    letterButton('V', 2760_tw, 2280_tw, 615_tw, 3),
    letterButton('W', 3600_tw, 2280_tw, 615_tw, 4),
    letterButton('X', 4440_tw, 2280_tw, 615_tw, 5),
    nextPageButton(WindowId::frmSX, 3120_tw, 3000_tw, 1935_tw, 6),
    wordField(Colour::rgb(0xC0FFC0), Colour::rgb(0x0000FF), points(21.75), 7),
    letterPicture('X', 2040_tw, 1080_tw, 1770_tw, 1140_tw, true),
    letterPicture('W', 1800_tw, 840_tw, 1995_tw, 1395_tw, true),
    letterPicture('V', 1920_tw, 960_tw, 1515_tw, 1215_tw, true),
    letterPicture('U', 2160_tw, 960_tw, 765_tw, 1020_tw, true),
    letterPicture('T', 1800_tw, 840_tw, 1455_tw, 1215_tw, true),
    letterPicture('S', 1920_tw, 840_tw, 1605_tw, 1140_tw, true),
};

constexpr Form form = pageForm(WindowId::frmSX, Colour::rgb(0x00FF00), controls);
constexpr auto clicks = pageClicks<WindowId::frmSX>();

static_assert(wellFormedPage(form));

} // namespace

WindowDefinition frmSXWindow()
{
    return {.id = WindowId::frmSX, .description = &form, .clicks = clicks};
}

} // namespace tirelou
