// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the book draws, in the font it is drawn with, made of characters that
// font's file holds: the book knows no other font (qt/platform/font_configuration.h), so a
// character outside it would be drawn from whatever fallback is left, or as a box.
// The texts are the descriptions' (captions, labels, each letter's word in its
// page's word field), the error box's and Qt's French menu of a text box.
#include "qt/platform/font_configuration.h"
#include "qt/platform/platform.h"
#include "qt/windows/conversions.h"
#include "qt/windows/error_report.h"
#include "runtime/run_time_error.h"
#include "shell/tirelou_book.h"

#include "book/letter_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRawFont>
#include <QTest>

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

QTEST_MAIN(tst_book_glyphs)
#include "tst_book_glyphs.moc"
