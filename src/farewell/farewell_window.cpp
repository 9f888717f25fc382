// SPDX-License-Identifier: GPL-3.0-or-later
#include "farewell_window.h"

#include "book/fonts.h"
#include "book/window_order.h"
#include "runtime/description_checks.h"
#include "runtime/program.h"

#include <array>

namespace tirelou {
namespace {

// Defines the last window as compile-time data: a text box, a button and the one click that ends
// the program. The button and its click binding share the name constant, so they cannot drift
// apart. windowDefinition hands out the form's address, so the form has to keep static storage.
constexpr std::string_view cmdQuitter = "cmdQuitter";

// Text1 keeps the designer's default name on purpose: it is the window's own name.
constexpr std::array controls{
    Control{.name = cmdQuitter, .kind = ControlKind::CommandButton,
            .left = 1080_tw, .top = 2400_tw, .width = 2175_tw, .height = 615_tw, .tabIndex = 1,
            .caption = "Quitter",
            .font = Font{.name = fontNames::bankGothic, .size = points(14.25)}},
    Control{.name = "Text1", .kind = ControlKind::TextBox,
            .left = 720_tw, .top = 720_tw, .width = 3015_tw, .height = 1470_tw, .tabIndex = 0,
            .text = "La Fin!",
            .backColor = Colour::rgb(0xFF8000), .foreColor = Colour::rgb(0xFFFF80),
            .font = Font{.name = fontNames::comicSans, .size = points(48)},
            .accessibleName = "Message de fin"},
};

constexpr Form form{
    .name = nameOf(WindowId::frmBye),
    .caption = "Au Revoir!",
    .backColor = Colour::rgb(0xFF0000),
    .clientLeft = 4275_tw, .clientTop = 3345_tw, .clientWidth = 4680_tw, .clientHeight = 3195_tw,
    .controls = controls,
};

static_assert(checks::wellFormed(form));
// The predicate accepts both controls. The text box ends at 720 + 1470 = 2190 twips from the top,
// and the button starts at 2400.
static_assert(checks::apart(controls, [](const Control&) { return true; }), "the two controls do not overlap");

// The event is ignored, since this handler is bound to a single button.
void quitClicked(Program& program, const ClickEvent&)
{
    program.end();
}

constexpr std::array clicks{ClickBinding{cmdQuitter, quitClicked}};

} // namespace

template <>
WindowDefinition windowDefinition<WindowId::frmBye>()
{
    return {.description = &form, .clicks = clicks};
}

} // namespace tirelou
