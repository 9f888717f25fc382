// SPDX-License-Identifier: GPL-3.0-or-later
// A well-formed window description, or the same with one fault: built with
// -DFAULT="<row>", the check that the row names must stop the build, each check
// asserted on its own so that the compiler names the one that said no.
#include "pages/page_controls.h"
#include "runtime/description_checks.h"

#include <array>
#include <string_view>

using namespace tirelou;

namespace {

#ifndef FAULT
#define FAULT "none"
#endif

constexpr bool is(std::string_view row) { return std::string_view(FAULT) == row; }

constexpr std::array panel{
    Control{.name = is("a name used twice, once inside a panel") ? "cmdGo" : "lblInner", .kind = ControlKind::Label,
            .left = 150_tw, .top = 150_tw, .width = is("a control outside its panel") ? 1200_tw : 600_tw,
            .height = 300_tw, .tabIndex = 3, .caption = "Dedans"},
};

constexpr std::array controls{
    Control{.name = "txtWord", .kind = ControlKind::TextBox, .left = is("a control left of the client area") ? Twips{-15} : 0_tw,
            .top = 0_tw, .width = 1500_tw, .height = 345_tw, .tabIndex = 0},
    Control{.name = is("two controls of one name") ? "txtWord" : is("a control named as its window") ? "frmFault" : "cmdGo",
            .kind = ControlKind::CommandButton, .left = 0_tw,
            .top = is("two own-window controls overlap") ? 300_tw : 450_tw,
            .width = is("a control wider than the client area") ? 3165_tw : 1500_tw,
            .height = is("a size between two pixels") ? 440_tw : 450_tw,
            .tabIndex = std::int16_t(is("a gap in the tab order") ? 2 : is("a tab index given twice") ? 0 : 1),
            .caption = "Aller",
            .font = Font{.name = "Arial", .size = is("a font size between two pixels") ? 140000 : 142500}},
    Control{.name = "fraBox", .kind = ControlKind::Frame, .left = 1800_tw, .top = 0_tw, .width = 1200_tw,
            .height = 600_tw, .tabIndex = 2, .controls = panel},
    Control{.name = "imgPicture", .kind = ControlKind::Image, .left = 1800_tw,
            .top = is("a picture under a panel") ? 450_tw : 900_tw, .width = 900_tw,
            .height = 600_tw, .tabIndex = std::int16_t(is("a picture with a tab index") ? 4 : -1)},
};

constexpr Form form{.name = "frmFault", .clientLeft = is("a window between two pixels") ? 3850_tw : 3840_tw,
                    .clientWidth = 3150_tw, .clientHeight = 1650_tw, .controls = controls};

// Pictures where a page draws them at their own size: the bus is 84 × 60 pixels.
constexpr std::array ownSize{
    letterPicture('A',
                  {.left = 2040_tw, .top = 960_tw, .width = is("a picture not at its own size") ? 1275_tw : 1260_tw,
                   .height = 900_tw},
                  is("a picture stretched where pictures keep their size") ? PictureFit::stretched
                                                                           : PictureFit::ownSize),
};

static_assert(checks::tabIndicesRunFromZero(form), "tabIndicesRunFromZero");
static_assert(checks::namesUnique(form), "namesUnique");
static_assert(checks::wholePixels(form), "wholePixels");
static_assert(checks::controlsInsideContainers(form.controls, form.clientWidth, form.clientHeight),
              "controlsInsideContainers");
static_assert(checks::wellFormed(form), "wellFormed");
static_assert(wellFormedPage(form), "wellFormedPage");
static_assert(checks::apart(form.controls, [](const Control&) { return true; }), "apart");
static_assert(picturesAtOwnSize(WindowId::frmAF, ownSize), "picturesAtOwnSize");

} // namespace
