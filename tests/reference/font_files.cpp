// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_files.h"

#include <QFont>
#include <QFontInfo>
#include <QProcess>

namespace tirelou::testing {
namespace {

struct DrawnWith {
    const char* family; // as the windows name it
    bool bold;
    const char* file;   // from the Debian font packages that scripts/install-deps installs
};

// The fonts of the seven windows' texts, and the files they were drawn with.
constexpr DrawnWith drawnWith[] = {
    {"Arial", false, "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
    {"AvantGarde Md BT", false, "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"},
    {"BankGothic Md BT", false, "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Regular.otf"},
    {"Comic Sans MS", false, "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"},
    {"Kabel Bk BT", true, "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"},
    {"Serifa BT", true, "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf"},
};

// How fontconfig has the glyphs drawn: other hinting or subpixel settings move
// the text's pixels as surely as another file would.
constexpr char rendering[] = "antialias=True hinting=True hintstyle=1 rgba=unset lcdfilter=1 autohint=False";

// The file fontconfig holds for one family and style, and how it renders it.
QString fontconfigFile(const QString& pattern)
{
    QProcess match;
    match.start(QStringLiteral("fc-match"),
                {QStringLiteral("--format=%{file} antialias=%{antialias} hinting=%{hinting} hintstyle=%{hintstyle} "
                                "rgba=%{rgba:-unset} lcdfilter=%{lcdfilter} autohint=%{autohint:-False}"),
                 pattern});
    if (!match.waitForFinished(10000) || match.exitStatus() != QProcess::NormalExit || match.exitCode() != 0)
        return QStringLiteral("(fc-match failed: %1)").arg(match.errorString());
    return QString::fromUtf8(match.readAllStandardOutput());
}

} // namespace

QStringList fontFilesNotAsDrawn()
{
    QStringList wrong;
    for (const DrawnWith& font : drawnWith) {
        QFont asked{QString::fromUtf8(font.family)};
        asked.setWeight(font.bold ? QFont::Bold : QFont::Normal);
        const QFontInfo picked(asked);
        const QString face = picked.family() + u':' + QStringLiteral("style=") + picked.styleName();
        const QString file = fontconfigFile(face);
        const QString expected = QLatin1String(font.file) + u' ' + QLatin1String(rendering);
        if (file != expected)
            wrong.append(QStringLiteral("\"%1\"%2 is drawn with %3 from\n    %4\n  the reference images from\n    %5")
                             .arg(font.family, font.bold ? " bold" : "", face, file, expected));
    }
    return wrong;
}

} // namespace tirelou::testing
