// SPDX-License-Identifier: GPL-3.0-or-later
#include "qstrings.h"
#include "runtime/version.h"
#include "shell/tirelou_book.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace tirelou;
using testing::toQString;

namespace {

// The code points of well-formed UTF-8; nothing for anything else.
std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length. 0 marks a byte that cannot start
        // one: a continuation byte, 0x80 to 0xBF, or 0xF8 and above.
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                 : (lead & 0xF8) == 0xF0                 ? 4
                                                                         : 0;
        // Comes before the inner loop so that text[i + k] stays inside the view: a lone C3 asks
        // for 2 bytes where 1 is left.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // The shift leaves the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        // Each further byte adds six bits, so E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // A continuation byte has 10 as its top bits. In "Z\xE8" "bre", E8 announces three
            // bytes but 'b' follows, so the text is refused.
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length, to refuse a point written in more bytes than it needs: C0 AF decodes
        // to 0x2F, below the 0x80 that two bytes must reach. Index 0 is a filler, as length 0 has
        // already returned.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points += point;
        i += length;
    }
    return points;
}

// Windows-1252 holds ASCII, Latin-1's upper half, and these at 0x80 to 0x9F.
bool inWindows1252(char32_t point)
{
    static constexpr char32_t upper[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                         0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                         0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // U+0080 to U+009F fall between the two ranges and are not in the table, so U+0081 fails.
    // U+0101 is above 0xFF and fails the same way.
    return point < 0x80 || (point >= 0xA0 && point <= 0xFF) || std::ranges::find(upper, point) != std::end(upper);
}

bool fitsWindows1252(std::string_view text)
{
    const auto points = decodeUtf8(text);
    // Malformed UTF-8 counts as not fitting, and the test of points must come first, before it is
    // dereferenced. Empty text decodes to no points and fits.
    return points && std::ranges::all_of(*points, inWindows1252);
}

// Walks the control tree depth first, appending to texts without clearing it. The entries are
// views, so the strings behind them must outlive the list.
void collectTexts(std::span<const Control> controls, std::vector<std::string_view>& texts)
{
    for (const Control& control : controls) {
        texts.insert(texts.end(), {control.caption, control.text});
        if (control.font)
            texts.push_back(control.font->name);
        collectTexts(control.controls, texts);
    }
}

} // namespace

class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void versionTextIsPlainDecimal_data();
    void versionTextIsPlainDecimal();
    void theBookIsTirelouAsBuilt();
    void fitsWindows1252KnowsTheCodePage_data();
    void fitsWindows1252KnowsTheCodePage();
    void everyDescriptionTextFitsWindows1252_data();
    void everyDescriptionTextFitsWindows1252();
};

void ContentTest::versionTextIsPlainDecimal_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");

    QTest::newRow("1.0.0") << 1 << 0 << 0 << "Version 1.0.0";
    // Minor 10 tells a whole decimal number from a single digit, and 3 would show any padding.
    QTest::newRow("two-digit minor, no leading zeros") << 2 << 10 << 3 << "Version 2.10.3";
    QTest::newRow("all zero") << 0 << 0 << 0 << "Version 0.0.0";
    QTest::newRow("largest numbers") << 65535 << 65535 << 65535 << "Version 65535.65535.65535";
}

void ContentTest::versionTextIsPlainDecimal()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);

    // The columns are int, and braces refuse an implicit narrowing, hence the casts. Rows must
    // stay within 0 to 65535, since 65536 would wrap to 0.
    const Version version{std::uint16_t(major), std::uint16_t(minor), std::uint16_t(revision)};
    QCOMPARE(toQString(versionText(version)), text);
}

void ContentTest::theBookIsTirelouAsBuilt()
{
    const BuildProperties& build = tirelouBook().build;
    QCOMPARE(toQString(build.title), QString("Tirelou"));
    QCOMPARE(toQString(versionText(build.version)), QString("Version " TIRELOU_VERSION));
}

void ContentTest::fitsWindows1252KnowsTheCodePage_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<bool>("fits");

    QTest::newRow("ASCII") << QByteArray("Au Revoir!") << true;
    QTest::newRow("Latin-1 accents") << QByteArray("Zèbre Gâteau École") << true;
    QTest::newRow("euro sign, from 0x80") << QByteArray("\xE2\x82\xAC") << true;
    QTest::newRow("capital Y diaeresis, from 0x9F") << QByteArray("\xC5\xB8") << true;
    QTest::newRow("U+0081, which 0x81 does not stand for") << QByteArray("\xC2\x81") << false;
    QTest::newRow("a macron") << QByteArray("\xC4\x81") << false;
    QTest::newRow("a check mark") << QByteArray("\xE2\x9C\x93") << false;
    QTest::newRow("cut-off sequence") << QByteArray("\xC3") << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    // The literal is split because 'b' is a hex digit: unsplit, the escape would read on as \xE8b.
    QTest::newRow("Latin-1 byte, not UTF-8") << QByteArray("Z\xE8" "bre") << false;
}

void ContentTest::fitsWindows1252KnowsTheCodePage()
{
    QFETCH(QByteArray, utf8);
    QFETCH(bool, fits);

    QCOMPARE(fitsWindows1252(std::string_view(utf8.constData(), std::size_t(utf8.size()))), fits);
}

void ContentTest::everyDescriptionTextFitsWindows1252_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("knownText"); // proves the walk reaches where such texts live

    // The number is an index into tirelouBook().windows, so these rows depend on the order of that
    // table.
    QTest::newRow("frmSplash, in its panel") << 0 << "École Secondaire Belrocque";
    QTest::newRow("frmAF, a letter caption") << 1 << "A";
    QTest::newRow("frmGL, the next-page caption") << 2 << "Prochaine Page";
    QTest::newRow("frmMR, a font name") << 3 << "BankGothic Md BT";
    QTest::newRow("frmSX, the window caption") << 4 << "S-X";
    QTest::newRow("frmYZ, the word field's font") << 5 << "AvantGarde Md BT";
    QTest::newRow("frmBye, a text") << 6 << "La Fin!";
}

void ContentTest::everyDescriptionTextFitsWindows1252()
{
    QFETCH(int, window);
    QFETCH(QString, knownText);

    const Form& form = *tirelouBook().windows[std::size_t(window)].description;
    // collectTexts sees only controls, so the window's own caption goes in first.
    std::vector<std::string_view> texts{form.caption};
    collectTexts(form.controls, texts);

    QStringList found;
    for (std::string_view text : texts) {
        // Stops the row at the first text that does not fit and prints that text.
        QVERIFY2(fitsWindows1252(text), qPrintable(toQString(text)));
        found << toQString(text);
    }
    // Without this, a walk that missed texts would still pass the loop above. The match is on a
    // whole entry, not part of one.
    QVERIFY2(found.contains(knownText), qPrintable(found.join(" | ")));
}

// No application object is created: the tests read descriptions and strings and open no window.
QTEST_APPLESS_MAIN(ContentTest)
#include "tst_content.moc"
