// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/fonts.h"
#include "page_table.h"
#include "pictures/picture_table.h"
#include "runtime/description_checks.h"
#include "runtime/form.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace tirelou {

// What the five page descriptions share, written once: the word field, the letter
// and next-page buttons and the pictures take their names and texts from the tables.
inline constexpr std::string_view wordFieldName = "txtMot";

namespace detail {
// "Lettre A" to "Lettre Z": what assistive technology reads for the letter buttons,
// whose captions are the bare letters.
inline constexpr std::string_view letterNamePrefix = "Lettre ";
inline constexpr auto letterButtonNames = [] {
    std::array<std::array<char, letterNamePrefix.size() + 1>, letterTable.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::copy(letterNamePrefix.begin(), letterNamePrefix.end(), names[i].begin());
        names[i].back() = letterTable[i].letter;
    }
    return names;
}();
} // namespace detail

constexpr std::string_view letterButtonName(char letter)
{
    const auto& name = detail::letterButtonNames[static_cast<std::size_t>(letter - 'A')];
    return {name.data(), name.size()};
}

// What differs between the pages' word fields; they all stand in the same place.
struct WordFieldLook {
    Colour back, fore;
    std::int32_t fontSize;
    std::int16_t tabIndex;
};

struct Area {
    Twips left, top, width, height;
};

// Where a page button stands. What a row leaves out is its kind's: every letter
// button is 735 twips wide in 14.25 pt, every next-page button 255 twips high in 9 pt.
struct ButtonPlace {
    Twips left, top, width, height;
    std::int16_t tabIndex;
    std::int32_t fontSize = 0;
};

constexpr ButtonPlace letterButtonKind{.width = 735_tw, .fontSize = points(14.25)};
constexpr ButtonPlace nextPageButtonKind{.height = 255_tw, .fontSize = points(9)};

// A push button of a page, in the page buttons' font.
constexpr Control pageButton(std::string_view name, std::string_view caption, ButtonPlace place, ButtonPlace kind,
                             std::string_view accessibleName = {})
{
    return {.name = name,
            .kind = ControlKind::CommandButton,
            .left = place.left, .top = place.top,
            .width = place.width.value ? place.width : kind.width,
            .height = place.height.value ? place.height : kind.height,
            .tabIndex = place.tabIndex,
            .caption = caption,
            .font = Font{.name = fontNames::bankGothic, .size = place.fontSize ? place.fontSize : kind.fontSize},
            .accessibleName = accessibleName};
}

constexpr Control wordField(WordFieldLook look)
{
    return {.name = wordFieldName,
            .kind = ControlKind::TextBox,
            .left = 1440_tw, .top = 0_tw, .width = 2655_tw, .height = 735_tw,
            .tabIndex = look.tabIndex,
            .backColor = look.back,
            .foreColor = look.fore,
            .font = Font{.name = fontNames::avantGarde, .size = look.fontSize},
            .alignment = Alignment::Centre,
            .accessibleName = "Mot"};
}

constexpr Control letterButton(char letter, ButtonPlace place)
{
    const LetterRow& row = letterRow(letter);
    return pageButton(row.button, row.caption(), place, letterButtonKind, letterButtonName(letter));
}

constexpr Control nextPageButton(WindowId page, ButtonPlace place)
{
    const PageRow& row = pageRow(page);
    return pageButton(row.nextButton, row.nextCaption, place, nextPageButtonKind);
}

// A picture drawn at its own size from the control's top left, or stretched over the control.
enum class PictureFit : bool { ownSize, stretched };

// Every picture starts hidden; a page is first seen with none of them.
constexpr Control letterPicture(char letter, Area area, PictureFit fit)
{
    const LetterRow& row = letterRow(letter);
    const PictureRow& picture = pictureRow(row.page, row.picture);
    return {.name = row.picture,
            .kind = ControlKind::Image,
            .left = area.left, .top = area.top, .width = area.width, .height = area.height,
            .visible = false,
            .stretch = fit == PictureFit::stretched,
            .picture = picture.bytes,
            .accessibleName = row.word,
            .accessibleDescription = picture.shows};
}

constexpr Form pageForm(WindowId page, Colour back, std::span<const Control> controls)
{
    return {.name = nameOf(page),
            .caption = pageRow(page).caption,
            .backColor = back,
            .clientLeft = 3840_tw, .clientTop = 3120_tw, .clientWidth = 5520_tw, .clientHeight = 3465_tw,
            .controls = controls};
}

// Drawn at their own size: each picture control of the page holds exactly its
// picture's pixels at 15 twips a pixel.
constexpr bool picturesAtOwnSize(WindowId page, std::span<const Control> controls)
{
    return std::all_of(controls.begin(), controls.end(), [page](const Control& control) {
        if (control.kind != ControlKind::Image)
            return true;
        const PictureRow& row = pictureRow(page, control.name);
        return !control.stretch && control.width.value == row.width * Twips::perPixel
            && control.height.value == row.height * Twips::perPixel;
    });
}

// A page's invariants: those of every window, and buttons and word field apart.
constexpr bool wellFormedPage(const Form& form)
{
    return checks::wellFormed(form)
        && checks::apart(form.controls, [](const Control& control) { return isOwnWindow(control.kind); });
}

} // namespace tirelou
