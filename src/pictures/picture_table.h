// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/letter_table.h"
#include "pictures/embedded_pictures.h"
#include "pictures/picture_sizes.h"
#include "book/window_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tirelou {

// Ties each picture control to its stored bytes, pixel size and French description in one table
// built at compile time. Letter rows take their window and control name from the letter table, so
// those are written only once; the splash row spells them out. The page descriptions go from a
// letter to its letter row, then through pictureRow to the bytes and the description they put in
// the control. The table holds views of the embedded files, not copies.
enum class PictureFormat : std::uint8_t { Gif, Jpeg };

// One row per picture control: the stored file, its size (from sizes.csv, which the
// picture tools share) and what it shows.
struct PictureRow {
    // Forms the search key of pictureRow together with control. The first match wins, so a second
    // row with the same pair would never be found.
    WindowId window;
    // Must be the exact name the window's control carries, because picturesAtOwnSize looks the row
    // up by control.name.
    std::string_view control;
    char letter; // 0 for the splash picture
    // Written by hand next to the bytes in each row, so the two have to change together: imgA_gif
    // goes with Gif, imgB_jpg with Jpeg.
    PictureFormat format;
    // picturesAtOwnSize compares width and height with the control's at 15 twips a pixel, so a
    // picture 100 pixels wide needs a control of 1500 twips. Stretched pictures are free of this
    // rule.
    std::int32_t width; // pixels
    std::int32_t height;
    // Refers to the embedded array, which must outlive the table; the rows for A and the splash
    // view the same bytes.
    std::span<const unsigned char> bytes;
    std::string_view shows; // in French: the accessible description of the picture
};

namespace detail {
// Shared by the rows for A and the splash, which show the same file, so that their descriptions
// cannot drift apart.
inline constexpr std::string_view bus = "Un autobus scolaire jaune aux fenêtres bleues, avec ses feux rouges et son panneau d'arrêt";

// Builds a table row, unlike the letterPicture in page_controls.h, which builds a control from
// such a row. Living in detail keeps the two apart.
constexpr PictureRow letterPicture(char letter, PictureFormat format, PictureSize size,
                                   std::span<const unsigned char> bytes, std::string_view shows)
{
    // Runs while the table is compiled, so renaming a picture control in the letter table carries
    // over here with no edit to the rows.
    const LetterRow& row = letterRow(letter);
    // Filled by position, so the order must follow the fields of PictureRow. Width and height have
    // the same type there, and swapping them could go unnoticed by the compiler.
    return {row.page, row.picture, letter, format, size.width, size.height, bytes, shows};
}
} // namespace detail

// In letter order, the splash picture last. The splash shows the bus file itself, not a copy.
inline constexpr std::array<PictureRow, 27> pictureTable{{
    detail::letterPicture('A', PictureFormat::Gif, pictureSizes::imgA, embedded::imgA_gif, detail::bus),
    detail::letterPicture('B', PictureFormat::Jpeg, pictureSizes::imgB, embedded::imgB_jpg,
                          "Un remorqueur souriant coiffé d'une casquette de capitaine, sur les vagues bleues"),
    detail::letterPicture('C', PictureFormat::Gif, pictureSizes::imgC, embedded::imgC_gif,
                          "Un chapeau haut-de-forme noir de magicien et sa baguette magique"),
    detail::letterPicture('D', PictureFormat::Jpeg, pictureSizes::imgD, embedded::imgD_jpg,
                          "Un dauphin bleu qui saute dans un cerceau rayé rouge et jaune"),
    detail::letterPicture('E', PictureFormat::Jpeg, pictureSizes::imgE, embedded::imgE_jpg, "Un éléphant bleu clair qui court"),
    detail::letterPicture('F', PictureFormat::Jpeg, pictureSizes::imgF, embedded::imgF_jpg,
                          "Des fruits : deux fraises, des raisins verts, de l'ananas et des myrtilles"),
    detail::letterPicture('G', PictureFormat::Jpeg, pictureSizes::imgG, embedded::imgG_jpg,
                          "Une part de gâteau à étages avec une cerise sur le dessus"),
    detail::letterPicture('H', PictureFormat::Jpeg, pictureSizes::imgH, embedded::imgH_jpg,
                          "Un hippopotame à moitié dans l'eau, qui nous regarde"),
    detail::letterPicture('I', PictureFormat::Jpeg, pictureSizes::imgI, embedded::imgI_jpg,
                          "Une coccinelle rouge à points noirs sur des pétales violets"),
    detail::letterPicture('J', PictureFormat::Jpeg, pictureSizes::imgJ, embedded::imgJ_jpg,
                          "Un tas de bonbons de toutes les couleurs"),
    detail::letterPicture('K', PictureFormat::Jpeg, pictureSizes::imgK, embedded::imgK_jpg, "Des tranches de kiwi bien vertes"),
    detail::letterPicture('L', PictureFormat::Jpeg, pictureSizes::imgL, embedded::imgL_jpg, "Un jeune lièvre brun accroupi"),
    detail::letterPicture('M', PictureFormat::Jpeg, pictureSizes::imgM, embedded::imgM_jpg,
                          "Trois moutons blancs qui broutent l'herbe verte"),
    detail::letterPicture('N', PictureFormat::Jpeg, pictureSizes::imgN, embedded::imgN_jpg,
                          "La nuit : un croissant de lune au-dessus des collines enneigées"),
    detail::letterPicture('O', PictureFormat::Jpeg, pictureSizes::imgO, embedded::imgO_jpg,
                          "Un oiseau bleu au bec orange qui vole"),
    detail::letterPicture('P', PictureFormat::Jpeg, pictureSizes::imgP, embedded::imgP_jpg, "Un poisson tropical rouge et jaune"),
    detail::letterPicture('Q', PictureFormat::Jpeg, pictureSizes::imgQ, embedded::imgQ_jpg,
                          "Des quilles blanches à rayures rouges sur une piste"),
    detail::letterPicture('R', PictureFormat::Jpeg, pictureSizes::imgR, embedded::imgR_jpg,
                          "Des rideaux de scène jaune doré ouverts sur une scène éclairée"),
    detail::letterPicture('S', PictureFormat::Jpeg, pictureSizes::imgS, embedded::imgS_jpg,
                          "Une souris brune debout qui fait coucou de la main"),
    detail::letterPicture('T', PictureFormat::Jpeg, pictureSizes::imgT, embedded::imgT_jpg,
                          "Un tambour rose avec deux baguettes croisées"),
    detail::letterPicture('U', PictureFormat::Gif, pictureSizes::imgU, embedded::imgU_gif, "Le chiffre un, tout jaune"),
    detail::letterPicture('V', PictureFormat::Jpeg, pictureSizes::imgV, embedded::imgV_jpg,
                          "Un avion rouge à hélice et son pilote, parmi les nuages"),
    detail::letterPicture('W', PictureFormat::Jpeg, pictureSizes::imgW, embedded::imgW_jpg,
                          "Un wagon de petit train jaune, bleu et rouge"),
    detail::letterPicture('X', PictureFormat::Jpeg, pictureSizes::imgX, embedded::imgX_jpg,
                          "Un xylophone d'enfant aux lames de toutes les couleurs et deux maillets"),
    detail::letterPicture('Y', PictureFormat::Jpeg, pictureSizes::imgY, embedded::imgY_jpg,
                          "Un yoyo rouge avec une spirale jaune"),
    detail::letterPicture('Z', PictureFormat::Jpeg, pictureSizes::imgZ, embedded::imgZ_jpg,
                          "Un zèbre debout dans l'herbe verte"),
    {WindowId::frmSplash, "Image1", 0, PictureFormat::Gif, pictureSizes::imgA.width, pictureSizes::imgA.height,
     embedded::imgA_gif, detail::bus},
}};

// The picture row of a window's picture control.
constexpr const PictureRow& pictureRow(WindowId window, std::string_view control)
{
    // The window and control must have a row, as the match is dereferenced directly. In a constant
    // expression, such as the pages' control arrays, a pair without a row stops the build.
    return *std::find_if(pictureTable.begin(), pictureTable.end(), [&](const PictureRow& row) {
        // Both parts must match, and the name is compared character by character, case included.
        // For frmSplash and "Image1" the search passes the 26 letter rows and stops at the last
        // one.
        return row.window == window && row.control == control;
    });
}

} // namespace tirelou
