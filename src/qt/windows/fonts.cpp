// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "conversions.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFont>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tirelou::qt {

void installFontSubstitutes(std::span<const FontSubstitute> substitutes)
{
    for (const FontSubstitute& substitute : substitutes)
        QFont::insertSubstitutions(toQString(substitute.name), {toQString(substitute.lookAlike)});
}

namespace {

// Set once fontconfig lists the book's fonts only.
bool booksConfiguration = false;

// Qt 6.4 keeps the face it chose for the application's font, "Sans Serif" (no font's
// own name), once the desktop's face for it is added; 6.8 chooses again (checked on
// both; tests/toolkit/tst_added_font_default_family shows which). A substitution
// names the desktop's face first where Qt keeps its choice.
constexpr bool qtKeepsTheApplicationFontsFace = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// The desktop's fonts, read on the first character or font the book's lack, and what
// the book's configuration holds by then.
struct DesktopFonts {
    DesktopFonts()
    {
        FcConfig* current = FcConfigGetCurrent();
        for (const FcSetName set : {FcSetSystem, FcSetApplication})
            if (const FcFontSet* fonts = FcConfigGetFonts(current, set))
                for (int i = 0; i < fonts->nfont; ++i)
                    held(fonts->fonts[i]);
    }
    DesktopFonts(const DesktopFonts&) = delete;
    DesktopFonts& operator=(const DesktopFonts&) = delete;
    ~DesktopFonts()
    {
        FcCharSetDestroy(characters);
        if (sorted)
            FcFontSetDestroy(sorted);
        if (desktop)
            FcConfigDestroy(desktop);
    }

    void held(const FcPattern* font)
    {
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
            files.insert(reinterpret_cast<const char*>(file));
        FcCharSet* fontCharacters = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &fontCharacters) == FcResultMatch)
            FcCharSetMerge(characters, fontCharacters, nullptr);
    }

    // The system's configuration as any program loads it, with every installed font.
    FcConfig* desktopConfiguration()
    {
        if (!desktop)
            desktop = FcInitLoadConfigAndFonts();
        return desktop;
    }

    // The best of the desktop's fonts for the pattern (its family, or the character it
    // must hold), as fontconfig sorts them; none if no font holds the character.
    const FcPattern* best(FcPattern* pattern, std::optional<char32_t> character)
    {
        FcConfig* configuration = desktopConfiguration();
        if (!configuration)
            return nullptr;
        FcConfigSubstitute(configuration, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (sorted)
            FcFontSetDestroy(sorted);
        sorted = FcFontSort(configuration, pattern, FcFalse, nullptr, &result);
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            FcCharSet* fontCharacters = nullptr;
            if (!character
                || (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &fontCharacters) == FcResultMatch
                    && FcCharSetHasChar(fontCharacters, *character)))
                return sorted->fonts[i];
        }
        return nullptr;
    }

    // Hands the font's file to Qt, which lists it as fontconfig's too.
    bool add(const FcPattern* font)
    {
        FcChar8* file = nullptr;
        if (!font || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch
            || files.contains(reinterpret_cast<const char*>(file)))
            return false;
        held(font);
        return QFontDatabase::addApplicationFont(QString::fromUtf8(reinterpret_cast<const char*>(file))) >= 0;
    }

    FcCharSet* characters = FcCharSetCreate();
    std::set<std::string> files;
    std::set<char32_t> nowhere; // in none of the desktop's fonts either
    FcConfig* desktop = nullptr;
    FcFontSet* sorted = nullptr;
};

DesktopFonts& desktopFonts()
{
    static DesktopFonts fonts;
    return fonts;
}

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Qt keeps the fallback fonts it found for a font and a script: a font is added before
// the box lays out a text that needs it, as the keys, the input method, a paste (from
// the keyboard, the menu or the mouse's middle button) or a drop bring the text.
class EveryCharacterDrawn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            addDesktopFontsFor(key.matches(QKeySequence::Paste) ? clipboard->text() : key.text());
            break;
        }
        case QEvent::InputMethod: {
            const auto& input = static_cast<const QInputMethodEvent&>(*event);
            addDesktopFontsFor(input.commitString() + input.preeditString());
            break;
        }
        case QEvent::ContextMenu:
            addDesktopFontOf(QApplication::font("QMenu"));
            addDesktopFontsFor(clipboard->text());
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<const QMouseEvent&>(*event).button() == Qt::MiddleButton && clipboard->supportsSelection())
                addDesktopFontsFor(clipboard->text(QClipboard::Selection));
            break;
        case QEvent::Drop:
            if (const QMimeData* dropped = static_cast<const QDropEvent&>(*event).mimeData())
                addDesktopFontsFor(dropped->text());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void lookUpTheDesktopsFontsWhenNeeded()
{
    booksConfiguration = true;
}

bool addDesktopFontsFor(const QString& text)
{
    if (!booksConfiguration)
        return false;
    bool added = false;
    for (const char32_t character : text.toUcs4()) {
        if (character < U' ')
            continue;
        DesktopFonts& fonts = desktopFonts();
        if (FcCharSetHasChar(fonts.characters, character) || fonts.nowhere.contains(character))
            continue;
        const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
        const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(wanted.get(), character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
        const FcPattern* font = fonts.best(pattern.get(), character);
        if (fonts.add(font))
            added = true;
        if (!FcCharSetHasChar(fonts.characters, character))
            fonts.nowhere.insert(character);
    }
    return added;
}

void addDesktopFontOf(const QFont& font)
{
    if (!booksConfiguration)
        return;
    const Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    const QByteArray family = font.family().toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    const FcPattern* desktopFont = desktopFonts().best(pattern.get(), std::nullopt);
    FcChar8* desktopFamily = nullptr;
    if (!desktopFonts().add(desktopFont) || FcPatternGetString(desktopFont, FC_FAMILY, 0, &desktopFamily) != FcResultMatch)
        return;
    if (qtKeepsTheApplicationFontsFace)
        QFont::insertSubstitution(font.family(), QString::fromUtf8(reinterpret_cast<const char*>(desktopFamily)));
}

void drawEveryCharacterIn(QLineEdit& box)
{
    box.installEventFilter(new EveryCharacterDrawn(&box));
    // Any other way a text comes in: laid out again with the fonts added.
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box](const QString& text) {
        if (!addDesktopFontsFor(text))
            return;
        QEvent change(QEvent::FontChange);
        QCoreApplication::sendEvent(&box, &change);
    });
}

} // namespace tirelou::qt
