// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_clicks.h"
#include "page_windows.h"

namespace tirelou {
namespace {

// Buttons and the word field in TabIndex order, then the pictures topmost first.
constexpr std::array controls{
    letterButton('Y', {.left = 1920_tw, .top = 2280_tw, .height = 735_tw, .tabIndex = 0}),
    letterButton('Z', {.left = 2880_tw, .top = 2280_tw, .height = 735_tw, .tabIndex = 1}),
    nextPageButton(WindowId::frmYZ, {.left = 3000_tw, .top = 3120_tw, .width = 2055_tw, .tabIndex = 2}),
    wordField({.back = Colour::rgb(0xC0C0FF), .fore = Colour::rgb(0xFF0000), .fontSize = points(21.75), .tabIndex = 3}),
    letterPicture('Z', {.left = 1800_tw, .top = 840_tw, .width = 1950_tw, .height = 1305_tw}, PictureFit::stretched),
    letterPicture('Y', {.left = 2040_tw, .top = 840_tw, .width = 1560_tw, .height = 1335_tw}, PictureFit::stretched),
};

// With two letters the buttons are 735 twips high instead of 615, so they end at 2280 + 735 =
// 3015, still clear of the next-page button at 3120.
constexpr Form form = pageForm(WindowId::frmYZ, Colour::rgb(0xFF00FF), controls);

} // namespace

// Specialised at namespace level to match page_windows.h.
template <>
WindowDefinition windowDefinition<WindowId::frmYZ>()
{
    // Makes three click bindings: letter rows 24 and 25, then Command3, which leaves the letter
    // pages for frmBye.
    return pageWindow<WindowId::frmYZ, form>();
}

} // namespace tirelou
