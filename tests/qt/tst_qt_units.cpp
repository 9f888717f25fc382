// SPDX-License-Identifier: GPL-3.0-or-later
// Points become pixels, 0x00BBGGRR words become colours, and the six font names
// become the free look-alikes installed with the book.
#include "book/fonts.h"
#include "qt/windows/conversions.h"
#include "qt/windows/fonts.h"
#include "qt/windows/qt_window.h"
#include "test_windows.h"

#include <QFontInfo>
#include <QTest>

#include <array>

using namespace tirelou;
using tirelou::qt::QtWindow;
using tirelou::testing::RecordingEvents;

namespace {

constexpr std::array controls{
    Control{.name = "txtPlain", .kind = ControlKind::TextBox,
            .left = 0_tw, .top = 0_tw, .width = 1500_tw, .height = 450_tw, .tabIndex = 0,
            .font = Font{.name = fontNames::bankGothic, .size = points(14.25)}},
    Control{.name = "lblBold", .kind = ControlKind::Label,
            .left = 0_tw, .top = 600_tw, .width = 1500_tw, .height = 450_tw, .tabIndex = 1, .caption = "Gras",
            .font = Font{.name = fontNames::arial, .size = points(8.25), .weight = Font::bold}},
    Control{.name = "cmdItalicUnderlined", .kind = ControlKind::CommandButton,
            .left = 0_tw, .top = 1200_tw, .width = 3000_tw, .height = 1200_tw, .tabIndex = 2, .caption = "Fin",
            .font = Font{.name = fontNames::comicSans, .size = points(48), .italic = true, .underline = true}},
    Control{.name = "lblStruck", .kind = ControlKind::Label,
            .left = 0_tw, .top = 2400_tw, .width = 1500_tw, .height = 450_tw, .tabIndex = 3, .caption = "Barré",
            .font = Font{.name = fontNames::serifa, .size = points(12), .strikethrough = true}},
};

constexpr Form form{.name = "frmFonts", .caption = "Polices", .clientWidth = 4500_tw, .clientHeight = 3000_tw,
                    .controls = controls};

} // namespace

class UnitsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void builtFontsAreSizedInPixels_data();
    void builtFontsAreSizedInPixels();
    void fontNamesResolveToInstalledLookAlikes_data();
    void fontNamesResolveToInstalledLookAlikes();
    void coloursAreReadWithRedInTheLowByte_data();
    void coloursAreReadWithRedInTheLowByte();
};

void UnitsTest::initTestCase()
{
    qt::installFontSubstitutes(fontSubstitutes);
}

void UnitsTest::builtFontsAreSizedInPixels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");

    QTest::newRow("text box 14.25 pt: 19 px") << "txtPlain" << 19 << false << false << false << false;
    QTest::newRow("bold label 8.25 pt: 11 px") << "lblBold" << 11 << true << false << false << false;
    QTest::newRow("italic underlined button 48 pt: 64 px") << "cmdItalicUnderlined" << 64 << false << true << true << false;
    QTest::newRow("struck-out label 12 pt: 16 px") << "lblStruck" << 16 << false << false << false << true;
}

void UnitsTest::builtFontsAreSizedInPixels()
{
    QFETCH(QString, control);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);

    RecordingEvents events;
    QtWindow window(WindowId::frmAF, form, events);
    window.build();
    auto* widget = window.client()->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
    QCOMPARE(font.strikeOut(), strikeOut);
}

void UnitsTest::fontNamesResolveToInstalledLookAlikes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("family");

    // Each font the windows name and its look-alike, as fonts.csv gives them.
    const auto utf8 = [](std::string_view name) { return QByteArray(name.data(), qsizetype(name.size())); };
    for (const FontSubstitute& substitute : fontSubstitutes)
        QTest::newRow(utf8(substitute.name).constData())
            << utf8(substitute.name) << QString::fromUtf8(utf8(substitute.lookAlike));
}

// The family actually drawn with, not the one asked for.
void UnitsTest::fontNamesResolveToInstalledLookAlikes()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, family);

    const Font font{.name = std::string_view(name.constData(), std::size_t(name.size())), .size = points(12)};
    QCOMPARE(QFontInfo(qt::toQFont(font)).family(), family);
}

void UnitsTest::coloursAreReadWithRedInTheLowByte_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("red") << 0x000000FFu << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("blue") << 0x00FF0000u << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("three different channels") << 0x00123456u << QColor(0x56, 0x34, 0x12);
    QTest::newRow("white") << 0x00FFFFFFu << QColor(0xFF, 0xFF, 0xFF);
}

void UnitsTest::coloursAreReadWithRedInTheLowByte()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, colour);

    QCOMPARE(qt::toQColor(Colour{bgr}), colour);
}

QTEST_MAIN(UnitsTest)
#include "tst_qt_units.moc"
