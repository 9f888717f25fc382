// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_clicks.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    letterButton('G', {.left = 240_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 0}),
    letterButton('H', {.left = 1080_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 1}),
    letterButton('I', {.left = 1920_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 2}),
    letterButton('J', {.left = 2760_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 3}),
    letterButton('K', {.left = 3600_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 4}),
    letterButton('L', {.left = 4440_tw, .top = 2400_tw, .height = 615_tw, .tabIndex = 5}),
    wordField({.back = Colour::rgb(0xC0FFC0), .fore = Colour::rgb(0xFF0000), .fontSize = points(20.25), .tabIndex = 6}),
    nextPageButton(WindowId::frmGL, {.left = 2880_tw, .top = 3120_tw, .width = 2295_tw, .tabIndex = 7}),
    letterPicture('L', {.left = 2160_tw, .top = 840_tw, .width = 1440_tw, .height = 1545_tw}, PictureFit::stretched),
    letterPicture('K', {.left = 2040_tw, .top = 840_tw, .width = 1620_tw, .height = 1500_tw}, PictureFit::stretched),
    letterPicture('J', {.left = 2040_tw, .top = 840_tw, .width = 1680_tw, .height = 1485_tw}, PictureFit::stretched),
    letterPicture('I', {.left = 2160_tw, .top = 840_tw, .width = 1425_tw, .height = 1410_tw}, PictureFit::stretched),
    letterPicture('H', {.left = 1920_tw, .top = 960_tw, .width = 1545_tw, .height = 1035_tw}, PictureFit::stretched),
    letterPicture('G', {.left = 1920_tw, .top = 840_tw, .width = 1320_tw, .height = 1320_tw}, PictureFit::stretched),
};

// Holds only a view of controls, so that array must keep static storage. pageForm fixes the client
// area at 5520 by 3465 twips and the rows above have to fit in it: button L ends at 4440 + 735 =
// 5175 across, the next-page button at 3120 + 255 = 3375 down.
constexpr Form form = pageForm(WindowId::frmGL, Colour::rgb(0x0000FF), controls);
} // namespace

// Stands outside the unnamed namespace, since it specialises the template that other files reach
// through page_windows.h.
template <>
WindowDefinition windowDefinition<WindowId::frmGL>()
{
    // Form goes in as a template argument, which lets wellFormedPage reject a bad layout while
    // compiling. The clicks start at letter row 'G' - 'A' = 6 and end with the next-page button,
    // which leads to frmMR.
    return pageWindow<WindowId::frmGL, form>();
}

} // namespace tirelou
