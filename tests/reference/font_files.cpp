// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_files.h"

#include <QFont>
#include <QFontInfo>
#include <QProcess>

#include <array>

namespace tirelou::testing {
namespace {

// The fonts of the seven windows' texts.
struct Asked {
    const char* family; // as the windows name it
    bool bold;
};
constexpr std::array<Asked, 6> asked{{
    {"Arial", false},
    {"AvantGarde Md BT", false},
    {"BankGothic Md BT", false},
    {"Comic Sans MS", false},
    {"Kabel Bk BT", true},
    {"Serifa BT", true},
}};

// Each set of references, by the release it was drawn on, with the file and the
// version (fontconfig's, 16.16 fixed point) of each font above as it drew them and
// how fontconfig has the glyphs drawn: other hinting or subpixel settings move the
// text's pixels as surely as another file would. From the Debian font packages that
// scripts/install-deps installs. The releases' pictures differ in the word field's
// Lato alone: Debian 12 has Lato 2.007, Debian 13 Lato 2.015.
struct ReferenceSet {
    const char* folder;
    std::array<const char*, asked.size()> files; // "file version"
    const char* rendering;
};
constexpr ReferenceSet referenceSets[] = {
    {"debian12",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf 137625",
      "/usr/share/fonts/truetype/lato/Lato-Regular.ttf 131530",
      "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Regular.otf 131203",
      "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf 131269",
      "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf 131203",
      "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf 65536"},
     "antialias=True hinting=True hintstyle=1 rgba=unset lcdfilter=1 autohint=False"},
    {"debian13",
     {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf 137625",
      "/usr/share/fonts/truetype/lato/Lato-Regular.ttf 132055",
      "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Regular.otf 131203",
      "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf 131269",
      "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf 131203",
      "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf 65536"},
     "antialias=True hinting=True hintstyle=1 rgba=5 lcdfilter=1 autohint=False"},
};

// The file fontconfig holds for one family and style, its version, and how it renders it.
QString fontconfigFile(const QString& pattern)
{
    QProcess match;
    match.start(QStringLiteral("fc-match"),
                {QStringLiteral("--format=%{file} %{fontversion} antialias=%{antialias} hinting=%{hinting} "
                                "hintstyle=%{hintstyle} rgba=%{rgba:-unset} lcdfilter=%{lcdfilter} "
                                "autohint=%{autohint:-False}"),
                 pattern});
    if (!match.waitForFinished(10000) || match.exitStatus() != QProcess::NormalExit || match.exitCode() != 0)
        return QStringLiteral("(fc-match failed: %1)").arg(match.errorString());
    return QString::fromUtf8(match.readAllStandardOutput());
}

} // namespace

QString referenceSetOfTheseFonts(QStringList& notAsDrawn)
{
    std::array<QString, asked.size()> given;
    std::array<QString, asked.size()> faces;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        QFont font{QString::fromUtf8(asked[i].family)};
        font.setWeight(asked[i].bold ? QFont::Bold : QFont::Normal);
        const QFontInfo picked(font);
        faces[i] = picked.family() + u':' + QStringLiteral("style=") + picked.styleName();
        given[i] = fontconfigFile(faces[i]);
    }
    notAsDrawn.clear();
    for (const ReferenceSet& set : referenceSets) {
        QStringList wrong;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const QString expected = QLatin1String(set.files[i]) + u' ' + QLatin1String(set.rendering);
            if (given[i] != expected)
                wrong.append(QStringLiteral("\"%1\"%2 is drawn with %3 from\n    %4\n  the %5 references from\n    %6")
                                 .arg(asked[i].family, asked[i].bold ? " bold" : "", faces[i], given[i],
                                      set.folder, expected));
        }
        if (wrong.isEmpty()) {
            notAsDrawn.clear();
            return QString::fromLatin1(set.folder);
        }
        notAsDrawn += wrong;
    }
    return {};
}

} // namespace tirelou::testing
