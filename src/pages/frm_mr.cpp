// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_clicks.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    wordField({.back = Colour::rgb(0xFFFF80), .fore = Colour::rgb(0xC000C0), .fontSize = points(20.25), .tabIndex = 0}),
    letterButton('M', {.left = 240_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 1}),
    letterButton('N', {.left = 1080_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 2}),
    letterButton('O', {.left = 1920_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 3}),
    letterButton('P', {.left = 2760_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 4}),
    letterButton('Q', {.left = 3600_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 5}),
    letterButton('R', {.left = 4440_tw, .top = 2280_tw, .height = 615_tw, .tabIndex = 6}),
    nextPageButton(WindowId::frmMR, {.left = 2760_tw, .top = 3000_tw, .width = 2295_tw, .tabIndex = 7}),
    letterPicture('Q', {.left = 1920_tw, .top = 960_tw, .width = 1635_tw, .height = 1215_tw}, PictureFit::stretched),
    letterPicture('R', {.left = 1800_tw, .top = 960_tw, .width = 1980_tw, .height = 1245_tw}, PictureFit::stretched),
    letterPicture('P', {.left = 2040_tw, .top = 960_tw, .width = 1470_tw, .height = 1110_tw}, PictureFit::stretched),
    letterPicture('O', {.left = 1920_tw, .top = 960_tw, .width = 1530_tw, .height = 1020_tw}, PictureFit::stretched),
    letterPicture('N', {.left = 1920_tw, .top = 960_tw, .width = 1650_tw, .height = 1125_tw}, PictureFit::stretched),
    letterPicture('M', {.left = 1920_tw, .top = 960_tw, .width = 1530_tw, .height = 975_tw}, PictureFit::stretched),
};

// The pictures share one spot and overlap; wellFormedPage asks only the buttons and the word field
// to stay apart. Moving the button row needs care on both sides: R's picture ends at 960 + 1245 =
// 2205, above the buttons at 2280, and those end at 2280 + 615 = 2895, above the next-page button
// at 3000.
constexpr Form form = pageForm(WindowId::frmMR, Colour::rgb(0xFF8000), controls);
} // namespace

// The definition has to match its declaration in page_windows.h, so it cannot move into the
// unnamed namespace with form and controls.
template <>
WindowDefinition windowDefinition<WindowId::frmMR>()
{
    // Bindings come from the page and letter tables, not from the controls array: M gives row 12,
    // and Command7 is bound to the click that shows frmSX.
    return pageWindow<WindowId::frmMR, form>();
}

} // namespace tirelou
