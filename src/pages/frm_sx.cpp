// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_clicks.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    letterButton('S', {.left = 240_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 0}),
    letterButton('T', {.left = 1080_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 1}),
    letterButton('U', {.left = 1920_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 2}),
    letterButton('V', {.left = 2760_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 3}),
    letterButton('W', {.left = 3600_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 4}),
    letterButton('X', {.left = 4440_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 5}),
    nextPageButton(WindowId::frmSX, {.left = 3120_tw, .top = 3000_tw, .width = 1935_tw, .tabIndex = 6}),
    wordField({.back = Colour::rgb(0xC0FFC0), .fore = Colour::rgb(0x0000FF), .fontSize = points(21.75), .tabIndex = 7}),
    letterPicture('X', {.left = 2040_tw, .top = 1080_tw, .width = 1770_tw, .height = 1140_tw}, PictureFit::stretched),
    letterPicture('W', {.left = 1800_tw, .top = 840_tw, .width = 1995_tw, .height = 1395_tw}, PictureFit::stretched),
    letterPicture('V', {.left = 1920_tw, .top = 960_tw, .width = 1515_tw, .height = 1215_tw}, PictureFit::stretched),
    letterPicture('U', {.left = 2160_tw, .top = 960_tw, .width = 765_tw, .height = 1020_tw}, PictureFit::stretched),
    letterPicture('T', {.left = 1800_tw, .top = 840_tw, .width = 1455_tw, .height = 1215_tw}, PictureFit::stretched),
    letterPicture('S', {.left = 1920_tw, .top = 840_tw, .width = 1605_tw, .height = 1140_tw}, PictureFit::stretched),
};

// Only the background and the controls are this page's own; the caption comes from its page table
// row and the client area from pageForm. The word field ends at 735 and the pictures start at 840,
// the lowest ending at 840 + 1395 = 2235, just above the buttons at 2280.
constexpr Form form = pageForm(WindowId::frmSX, Colour::rgb(0x00FF00), controls);
} // namespace

// Each page file can reuse the names controls and form because they are local to it; this
// specialisation is the part other files can link to.
template <>
WindowDefinition windowDefinition<WindowId::frmSX>()
{
    // The window definition keeps the address of form, so form must stay a static object. S gives
    // letter row 18 as the first click binding, and Command7 here leads on to frmYZ.
    return pageWindow<WindowId::frmSX, form>();
}

} // namespace tirelou
