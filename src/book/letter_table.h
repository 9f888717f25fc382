// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_order.h"

#include <array>
#include <span>
#include <string_view>

namespace tirelou {

struct LetterRow {
    char letter;
    WindowId page;
    std::string_view button;
    std::string_view picture;
    std::string_view word; // UTF-8, shown exactly as it stands
    bool hidesOtherPictures;

    // The button's caption is the letter itself.
    constexpr std::string_view caption() const { return {&letter, 1}; }
};

// In letter order, so that a page's letters are one contiguous run of rows. The
// M-R page's buttons keep their designer's default names, Command1 to Command6, on
// purpose: they are the names its window has always had, and what tests and tools click.
inline constexpr std::array<LetterRow, 26> letterTable{{
    {'A', WindowId::frmAF, "cmdA", "imgA", "Autobus", true},
    {'B', WindowId::frmAF, "cmdB", "imgB", "Bateau", true},
    {'C', WindowId::frmAF, "cmdC", "imgC", "Chapeau", true},
    {'D', WindowId::frmAF, "cmdD", "imgD", "Dauphin", true},
    {'E', WindowId::frmAF, "cmdE", "imgE", "Éléphant", true},
    {'F', WindowId::frmAF, "cmdF", "imgF", "Fruits", true},
    {'G', WindowId::frmGL, "cmdG", "imgG", "Gâteau", false},
    {'H', WindowId::frmGL, "cmdH", "imgH", "Hippopotame", true},
    {'I', WindowId::frmGL, "cmdI", "imgI", "Insecte", true},
    {'J', WindowId::frmGL, "cmdJ", "imgJ", "Jujube", true},
    {'K', WindowId::frmGL, "cmdK", "imgK", "Kiwi", true},
    {'L', WindowId::frmGL, "cmdL", "imgL", "Lapin", true},
    {'M', WindowId::frmMR, "Command1", "imgM", "Moutons", false},
    {'N', WindowId::frmMR, "Command2", "imgN", "Nuit", true},
    {'O', WindowId::frmMR, "Command3", "imgO", "Oiseau", true},
    {'P', WindowId::frmMR, "Command4", "imgP", "Poisson", true},
    {'Q', WindowId::frmMR, "Command5", "imgQ", "Quilles", true},
    {'R', WindowId::frmMR, "Command6", "imgR", "Rideaux", true},
    {'S', WindowId::frmSX, "cmdS", "imgS", "Souris", true},
    {'T', WindowId::frmSX, "cmdT", "imgT", "Tambour", true},
    {'U', WindowId::frmSX, "cmdU", "imgU", "Un", true},
    {'V', WindowId::frmSX, "cmdV", "imgV", "Voyage", true},
    {'W', WindowId::frmSX, "cmdW", "imgW", "Wagon", true},
    {'X', WindowId::frmSX, "cmdX", "imgX", "Xylophone", true},
    {'Y', WindowId::frmYZ, "cmdY", "imgY", "Yoyo", true},
    {'Z', WindowId::frmYZ, "cmdZ", "imgZ", "Zèbre", true},
}};

constexpr bool lettersInOrder()
{
    for (std::size_t i = 0; i < letterTable.size(); ++i)
        if (letterTable[i].letter != static_cast<char>('A' + i))
            return false;
    return true;
}
static_assert(lettersInOrder(), "one row for each letter A to Z, in letter order");

// The letter row of a letter A to Z.
constexpr const LetterRow& letterRow(char letter) { return letterTable[static_cast<std::size_t>(letter - 'A')]; }

// The letter rows of a page, in letter order.
constexpr std::span<const LetterRow> lettersOf(WindowId page)
{
    std::size_t first = 0;
    while (first < letterTable.size() && letterTable[first].page != page)
        ++first;
    std::size_t last = first;
    while (last < letterTable.size() && letterTable[last].page == page)
        ++last;
    return std::span<const LetterRow>(letterTable).subspan(first, last - first);
}

} // namespace tirelou
