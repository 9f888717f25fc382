// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_clicks.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    wordField({.back = Colour::rgb(0xFFFF80), .fore = Colour::rgb(0x0000FF), .fontSize = points(20.25), .tabIndex = 0}),
    letterButton('A', {.left = 240_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 1, .fontSize = points(15.75)}),
    letterButton('B', {.left = 1080_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 2}),
    letterButton('C', {.left = 1920_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 3}),
    letterButton('D', {.left = 2760_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 4}),
    letterButton('E', {.left = 3600_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 5}),
    nextPageButton(WindowId::frmAF, {.left = 3480_tw, .top = 3120_tw, .width = 1695_tw, .tabIndex = 6, .fontSize = points(8.25)}),
    letterButton('F', {.left = 4440_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 7}),
    letterPicture('F', {.left = 2040_tw, .top = 960_tw, .width = 1410_tw, .height = 1410_tw}, PictureFit::ownSize),
    letterPicture('E', {.left = 1920_tw, .top = 960_tw, .width = 1695_tw, .height = 1155_tw}, PictureFit::ownSize),
    letterPicture('D', {.left = 1920_tw, .top = 840_tw, .width = 1560_tw, .height = 1635_tw}, PictureFit::ownSize),
    letterPicture('C', {.left = 2040_tw, .top = 960_tw, .width = 1425_tw, .height = 1125_tw}, PictureFit::ownSize),
    letterPicture('B', {.left = 1800_tw, .top = 840_tw, .width = 1815_tw, .height = 1440_tw}, PictureFit::ownSize),
    letterPicture('A', {.left = 2040_tw, .top = 960_tw, .width = 1260_tw, .height = 900_tw}, PictureFit::ownSize),
};

// The six pictures lie over one another in the same area, which works because each letter row from
// A to F has hidesOtherPictures set. The picture of D reaches down to 840 + 1635 = 2475 twips, 75
// past the top of the letter buttons at 2400, so the order of buttons before pictures matters when
// either is moved.
constexpr Form form = pageForm(WindowId::frmAF, Colour::rgb(0xFF0000), controls);
static_assert(picturesAtOwnSize(WindowId::frmAF, controls));

} // namespace

// The primary template has no body, so a call for frmAF links to this specialization; without it
// the program would not link.
template <>
WindowDefinition windowDefinition<WindowId::frmAF>()
{
    // The form is passed as a template argument, so it must be fixed at compile time and cannot be
    // built when the window is asked for.
    return pageWindow<WindowId::frmAF, form>();
}

} // namespace tirelou
