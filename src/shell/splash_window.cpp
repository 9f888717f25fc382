// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_window.h"

#include "book/fonts.h"
#include "book/window_order.h"
#include "pictures/picture_table.h"
#include "runtime/description_checks.h"
#include "runtime/program.h"
#include "runtime/version.h"

#include <array>

namespace tirelou {
namespace {

constexpr std::string_view lblVersion = "lblVersion";
constexpr std::string_view lblProductName = "lblProductName";
constexpr std::string_view cmdEntrer = "cmdEntrer";
constexpr Colour red = Colour::rgb(0xFF0000);

// The panel's controls, placed relative to the panel. Text1 and Image1 keep the
// designer's default names on purpose: they are the window's own names.
constexpr std::array panelControls{
    Control{.name = "lblLicenseTo", .kind = ControlKind::Label,
            .left = 120_tw, .top = 240_tw, .width = 6855_tw, .height = 255_tw, .tabIndex = 1,
            .caption = "École Secondaire Belrocque",
            .backColor = Colour::rgb(0x0000FF), .foreColor = Colour::rgb(0xFFFFC0),
            .font = Font{.name = fontNames::arial, .size = points(8.25)},
            .alignment = Alignment::Right},
    Control{.name = lblVersion, .kind = ControlKind::Label,
            .left = 4080_tw, .top = 2880_tw, .width = 2955_tw, .height = 285_tw, .tabIndex = 2,
            .caption = "Pour enfants de 0 à 4 ans",
            .backColor = Colour::rgb(0xFFFF00),
            .font = Font{.name = fontNames::serifa, .size = points(12), .weight = Font::bold},
            .alignment = Alignment::Right, .autoSize = true},
    Control{.name = "lblPlatform", .kind = ControlKind::Label,
            .left = 5640_tw, .top = 2340_tw, .width = 1275_tw, .height = 375_tw, .tabIndex = 3,
            .caption = "De A à Z",
            .backColor = Colour::rgb(0xFFFF80),
            .font = Font{.name = fontNames::serifa, .size = points(15.75), .weight = Font::bold},
            .alignment = Alignment::Right, .autoSize = true},
    Control{.name = "lblCompanyProduct", .kind = ControlKind::Label,
            .left = 1680_tw, .top = 705_tw, .width = 4410_tw, .height = 525_tw, .tabIndex = 4,
            .caption = "L'alphabet pour enfants",
            .backColor = red,
            .font = Font{.name = fontNames::kabel, .size = points(21.75), .weight = Font::bold},
            .autoSize = true},
    Control{.name = lblProductName, .kind = ControlKind::Label,
            .left = 2760_tw, .top = 1320_tw, .width = 1935_tw, .height = 780_tw, .tabIndex = 5,
            .caption = "illustré!",
            .backColor = red,
            .font = Font{.name = fontNames::comicSans, .size = points(27.75)},
            .autoSize = true},
    Control{.name = cmdEntrer, .kind = ControlKind::CommandButton,
            .left = 120_tw, .top = 3240_tw, .width = 1815_tw, .height = 735_tw, .tabIndex = 6,
            .caption = "Visionner l'alphabet",
            // A standard push button never shows its back colour, nor its mask colour, the
            // same light blue, which nothing here carries since nothing could draw it.
            .backColor = Colour::rgb(0x8080FF),
            .font = Font{.name = fontNames::bankGothic, .size = points(12)}},
    Control{.name = "Text1", .kind = ControlKind::TextBox,
            .left = 4320_tw, .top = 3240_tw, .width = 2655_tw, .height = 375_tw, .tabIndex = 7,
            .text = "Par Morvaine",
            .backColor = Colour::rgb(0xFFFF80), .foreColor = red,
            .font = Font{.name = fontNames::bankGothic, .size = points(14.25)},
            .accessibleName = "Auteur"},
    Control{.name = "Image1", .kind = ControlKind::Image,
            .left = 360_tw, .top = 1560_tw, .width = 1860_tw, .height = 1380_tw,
            .stretch = true,
            .picture = pictureRow(WindowId::frmSplash, "Image1").bytes,
            // The splash shows the A page's bus.
            .accessibleName = letterRow('A').word,
            .accessibleDescription = pictureRow(WindowId::frmSplash, "Image1").shows},
};

constexpr std::array controls{
    Control{.name = "frmDebut", .kind = ControlKind::Frame,
            .left = 120_tw, .top = 120_tw, .width = 7080_tw, .height = 4050_tw, .tabIndex = 0,
            .backColor = red,
            .controls = panelControls,
            .accessibleName = "Accueil"},
};

constexpr Form form{
    .name = nameOf(WindowId::frmSplash),
    .borderStyle = BorderStyle::FixedDialog,
    .controlBox = false,
    .maxButton = false,
    .minButton = false,
    .keyPreview = true,
    .showInTaskbar = false,
    .startUpPosition = StartUpPosition::CenterScreen,
    .clientLeft = 255_tw, .clientTop = 1410_tw, .clientWidth = 7380_tw, .clientHeight = 4245_tw,
    .controls = controls,
};

static_assert(checks::wellFormed(form));
static_assert(!form.hasTitleBar());
static_assert(checks::apart(panelControls, [](const Control&) { return true; }), "no two controls overlap");

void load(Program& program)
{
    program.setCaption(WindowId::frmSplash, lblVersion, versionText(program.build().version));
    program.setCaption(WindowId::frmSplash, lblProductName, program.build().title);
}

void keyPress(Program& program, WindowId self)
{
    program.unload(self);
}

void enterClicked(Program& program, const ClickEvent&)
{
    program.show(WindowId::frmAF);
    program.hide(WindowId::frmSplash);
}

constexpr std::array clicks{ClickBinding{cmdEntrer, enterClicked}};

} // namespace

template <>
WindowDefinition windowDefinition<WindowId::frmSplash>()
{
    return {.description = &form, .load = load, .keyPress = keyPress, .clicks = clicks};
}

} // namespace tirelou
