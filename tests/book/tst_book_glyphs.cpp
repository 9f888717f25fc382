// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the book draws, in the font it is drawn with, made of characters that
// font's file holds: the book's fontconfig knows only its own fonts
// (qt/platform/font_configuration.h), so a character outside them is drawn from
// the desktop's fonts, looked up when it appears (qt/windows/fonts.h). The texts are
// the descriptions' (captions, labels, each letter's word in its page's word field),
// the error box's and Qt's French menu of a text box. And what a user types, pastes or composes into
// each text box, in any script, is drawn with a glyph of some font, by the box itself.
#include "built_windows.h"
#include "qt/platform/font_configuration.h"
#include "qt/platform/platform.h"
#include "qt/windows/conversions.h"
#include "qt/windows/error_report.h"
#include "runtime/run_time_error.h"
#include "shell/tirelou_book.h"

#include "book/letter_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRawFont>
#include <QTest>
#include <QFontDatabase>
#include <QTextLayout>

#include <array>
#include <memory>

using namespace tirelou;

namespace {

struct DrawnText {
    QString text;
    QFont font;
};

using DrawnTexts = QList<DrawnText>;

void addControlTexts(DrawnTexts& texts, std::span<const Control> controls, const QFont& container)
{
    for (const Control& control : controls) {
        const QFont font = control.font ? qt::toQFont(*control.font) : container;
        for (std::string_view text : {control.caption, control.text})
            if (!text.empty())
                texts.append({QString::fromUtf8(text.data(), qsizetype(text.size())), font});
        addControlTexts(texts, control.controls, font);
    }
}

// A window's texts; the caption in the application's font, which Qt's own title
// bar uses where a Wayland compositor draws none.
DrawnTexts windowTexts(WindowId window)
{
    const Form& form = *tirelouBook().windows[indexOf(window)].description;
    DrawnTexts texts;
    if (!form.caption.empty())
        texts.append({qt::toQString(form.caption), QApplication::font()});
    addControlTexts(texts, form.controls, QApplication::font());
    const auto wordField = std::ranges::find(form.controls, std::string_view("txtMot"), &Control::name);
    for (const LetterRow& row : letterTable)
        if (row.page == window && wordField != form.controls.end())
            texts.append({qt::toQString(row.word), qt::toQFont(*wordField->font)});
    return texts;
}

DrawnTexts widgetTexts(const QWidget& widget)
{
    DrawnTexts texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts.append({label->text(), label->font()});
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        texts.append({button->text(), button->font()});
    return texts;
}

// Each character the font's file lacks, with the text it is in.
QStringList missingCharacters(const DrawnTexts& texts)
{
    QStringList missing;
    for (const DrawnText& drawn : texts) {
        const QRawFont file = QRawFont::fromFont(drawn.font);
        for (char32_t character : drawn.text.toUcs4())
            if (character != U'\n' && !file.supportsCharacter(character))
                missing.append(QStringLiteral("U+%1 of \"%2\" is not in %3 %4")
                                   .arg(uint(character), 4, 16, QChar(u'0'))
                                   .arg(drawn.text, file.familyName(), file.styleName()));
    }
    return missing;
}

// What users type beyond the book's own letters; the tests set of scripts/packages
// installs fonts that hold them (fonts-dejavu-core, fonts-droid-fallback, fonts-symbola).
const struct {
    const char* name;
    QString text;
} typedTexts[]{
    {"Chinese", QStringLiteral("中文")},
    {"Arabic", QStringLiteral("عرب")},
    {"symbols", QStringLiteral("✓★")},
    {"emoji", QStringLiteral("😀")},
    {"combining marks", QStringLiteral("q\u0301x\u0308 1\u20E3 \u0628\u064E")},
};

// Each character of the text that the box's font and its fallbacks draw as no glyph.
QStringList boxesIn(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList boxes;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                boxes.append(QStringLiteral("a glyph of \"%1\" is a box in %2 (fonts found: %3)")
                                 .arg(text, run.rawFont().familyName(), QFontDatabase::families().join(u", ")));
    return boxes;
}

void addTextBoxes(QStringList& boxes, std::span<const Control> controls)
{
    for (const Control& control : controls) {
        if (control.kind == ControlKind::TextBox)
            boxes.append(qt::toQString(control.name));
        addTextBoxes(boxes, control.controls);
    }
}

// The box as it draws itself, without focus, so with no caret.
QImage drawn(QLineEdit& box)
{
    box.clearFocus();
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(DrawnTexts)

class tst_book_glyphs : public QObject {
    Q_OBJECT

public:
    // Before the application object, as the program does.
    static void initMain() { qt::useOnlyTheBooksFonts(tirelouBook().fonts); }

private slots:
    void initTestCase() { qt::prepareApplication(tirelouBook()); }
    void everyCharacterIsInItsFont_data();
    void everyCharacterIsInItsFont();
    void typedCharactersAreDrawn_data();
    void typedCharactersAreDrawn();

private:
    testing::BuiltWindows windows_;
};

void tst_book_glyphs::everyCharacterIsInItsFont_data()
{
    QTest::addColumn<DrawnTexts>("texts");
    for (std::size_t i = 0; i < windowCount; ++i)
        QTest::newRow(windowNames[i].data()) << windowTexts(windowAt(i));

    DrawnTexts errorBoxes;
    for (const RunTimeError& error : {errors::outOfMemory(), errors::objectRequired(), errors::propertyNotSupported()}) {
        const QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), qt::runTimeErrorText(error),
                              QMessageBox::Ok);
        errorBoxes += widgetTexts(box);
    }
    QTest::newRow("the error box") << errorBoxes;

    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    DrawnTexts menuTexts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            menuTexts.append({QString(action->text()).remove(u'&'), menu->font()});
    QTest::newRow("a text box's menu") << menuTexts;
}

void tst_book_glyphs::everyCharacterIsInItsFont()
{
    QFETCH(DrawnTexts, texts);
    QVERIFY(!texts.isEmpty());
    const QStringList missing = missingCharacters(texts);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

// How a text reaches a box: committed, as a keyboard layout or an input method types
// it; pasted with Ctrl+V; or shown while an input method's composition is pending.
enum class Entry { typed, pasted, pending };

void enter(QLineEdit& box, const QString& text, Entry entry)
{
    if (entry == Entry::pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    QInputMethodEvent event(entry == Entry::pending ? text : QString(), {});
    if (entry == Entry::typed)
        event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
}

void tst_book_glyphs::typedCharactersAreDrawn_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entry"); // an Entry
    // A font is looked up once, by the first box that needs it: each way of entering
    // a text comes first for one of the texts.
    const std::array<std::array<Entry, 3>, 3> orders{{{Entry::typed, Entry::pasted, Entry::pending},
                                                      {Entry::pasted, Entry::pending, Entry::typed},
                                                      {Entry::pending, Entry::typed, Entry::pasted}}};
    constexpr std::array entryNames{"typed", "pasted", "pending"};
    for (std::size_t i = 0; i < windowCount; ++i) {
        QStringList boxes;
        addTextBoxes(boxes, tirelouBook().windows[i].description->controls);
        for (const QString& box : boxes)
            for (std::size_t t = 0; t < std::size(typedTexts); ++t)
                for (const Entry entry : orders[t % orders.size()])
                    QTest::addRow("%s %s, %s %s", windowNames[i].data(), qPrintable(box), typedTexts[t].name,
                                  entryNames[std::size_t(entry)])
                        << windowAt(i) << box << typedTexts[t].text << int(entry);
    }
}

void tst_book_glyphs::typedCharactersAreDrawn()
{
    QFETCH(WindowId, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, entry);

    qt::QtWindow* built = windows_.system().window(window) ? windows_.system().window(window) : windows_.build(window);
    QVERIFY(built);
    auto* field = built->findChild<QLineEdit*>(box);
    QVERIFY(field);
    field->clear();
    enter(*field, text, Entry(entry));
    QCOMPARE(field->text(), Entry(entry) == Entry::pending ? QString() : text);

    const QStringList boxes = boxesIn(text, field->font());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'\n')));
    // Drawn by the box as a box laid out afresh draws it, not as it was laid out before
    // the fonts for the text were found.
    QLineEdit fresh;
    fresh.setFont(field->font());
    fresh.setPalette(field->palette());
    fresh.setAlignment(field->alignment());
    fresh.resize(field->size());
    enter(fresh, text, Entry(entry));
    QCOMPARE(drawn(*field), drawn(fresh));
    // A pending composition ends with the box.
    if (Entry(entry) == Entry::pending)
        enter(*field, QString(), Entry::typed);
}

QTEST_MAIN(tst_book_glyphs)
#include "tst_book_glyphs.moc"
