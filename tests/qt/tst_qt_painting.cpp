// SPDX-License-Identifier: GPL-3.0-or-later
// What a window shows, read back from its pixels: each control's colours, the
// stacking of controls and pictures, and the window's colour wherever nothing
// covers it, also once the window is made larger.
#include "book/fonts.h"
#include "gif_writer.h"
#include "qt/windows/conversions.h"
#include "qt/windows/qt_window.h"
#include "test_windows.h"

#include <QTest>

#include <array>

using namespace tirelou;
using tirelou::qt::QtWindow;
using namespace tirelou::testing;

namespace {

constexpr Colour windowColour = Colour::rgb(0x204060);
constexpr Colour labelColour = Colour::rgb(0xC0FFEE);
constexpr Colour boxColour = Colour::rgb(0xFFFF80);
constexpr Colour boxTextColour = Colour::rgb(0xFF0000);
constexpr Colour panelColour = Colour::rgb(0x00C000);
constexpr Colour panelChildColour = Colour::rgb(0xFFFF00);
constexpr Colour ignoredButtonColour = Colour::rgb(0xFF00FF);
constexpr QRgb underButton = 0xFF0000FF;
constexpr QRgb opaqueHalf = 0xFFFF8000;
constexpr QRgb behindTransparent = 0xFF00FF80;
constexpr QRgb hidden = 0xFF800080;
constexpr QRgb upper = 0xFF00FFFF;
constexpr QRgb lower = 0xFFFF0000;

// 200 × 120 px. The panel's own label runs past the panel's right edge.
const Form& paintedForm()
{
    static const QByteArray blue = gif89a({solidIndexedImage({30, 30}, underButton)});
    static const QByteArray halfTransparent =
        gif89a({indexedImage({20, 20}, {opaqueHalf, qRgba(0, 0, 0, 0)}, [](int x, int) { return x < 10 ? 0 : 1; })});
    static const QByteArray behind = gif89a({solidIndexedImage({10, 20}, behindTransparent)});
    static const QByteArray purple = gif89a({solidIndexedImage({20, 20}, hidden)});
    static const QByteArray cyan = gif89a({solidIndexedImage({30, 30}, upper)});
    static const QByteArray red = gif89a({solidIndexedImage({30, 30}, lower)});

    static constexpr std::array panelControls{
        Control{.name = "lblInPanel", .kind = ControlKind::Label,
                .left = 600_tw, .top = 150_tw, .width = 600_tw, .height = 300_tw, .tabIndex = 4,
                .backColor = panelChildColour},
    };
    static const std::array controls{
        Control{.name = "cmdOver", .kind = ControlKind::CommandButton,
                .left = 150_tw, .top = 150_tw, .width = 600_tw, .height = 300_tw, .tabIndex = 0,
                .backColor = ignoredButtonColour},
        Control{.name = "cmdPlain", .kind = ControlKind::CommandButton,
                .left = 150_tw, .top = 1500_tw, .width = 600_tw, .height = 300_tw, .tabIndex = 1},
        Control{.name = "lblFill", .kind = ControlKind::Label,
                .left = 900_tw, .top = 150_tw, .width = 750_tw, .height = 300_tw, .tabIndex = 2,
                .caption = "a", .backColor = labelColour, .foreColor = Colour::rgb(0x000080)},
        Control{.name = "txtBox", .kind = ControlKind::TextBox,
                .left = 1800_tw, .top = 150_tw, .width = 1050_tw, .height = 360_tw, .tabIndex = 3,
                .text = "IIII", .backColor = boxColour, .foreColor = boxTextColour,
                .font = Font{.name = fontNames::arial, .size = points(14.25), .weight = Font::bold}},
        Control{.name = "fraPanel", .kind = ControlKind::Frame,
                .left = 150_tw, .top = 720_tw, .width = 900_tw, .height = 750_tw, .tabIndex = 5,
                .backColor = panelColour, .controls = panelControls},
        Control{.name = "imgUnderButton", .kind = ControlKind::Image,
                .left = 300_tw, .top = 225_tw, .width = 450_tw, .height = 450_tw, .picture = bytesOf(blue)},
        Control{.name = "imgHalfTransparent", .kind = ControlKind::Image,
                .left = 1200_tw, .top = 750_tw, .width = 300_tw, .height = 300_tw, .picture = bytesOf(halfTransparent)},
        Control{.name = "imgBehindTransparent", .kind = ControlKind::Image,
                .left = 1425_tw, .top = 750_tw, .width = 150_tw, .height = 300_tw, .picture = bytesOf(behind)},
        Control{.name = "imgHidden", .kind = ControlKind::Image,
                .left = 1650_tw, .top = 750_tw, .width = 300_tw, .height = 300_tw, .visible = false,
                .picture = bytesOf(purple)},
        Control{.name = "imgUpper", .kind = ControlKind::Image,
                .left = 2100_tw, .top = 750_tw, .width = 450_tw, .height = 450_tw, .picture = bytesOf(cyan)},
        Control{.name = "imgLower", .kind = ControlKind::Image,
                .left = 2325_tw, .top = 975_tw, .width = 450_tw, .height = 450_tw, .picture = bytesOf(red)},
    };
    static const Form form{
        .name = "frmColours", .caption = "Couleurs", .backColor = windowColour,
        .clientWidth = 3000_tw, .clientHeight = 1800_tw, .controls = controls,
    };
    return form;
}

qsizetype countOf(const QImage& image, const QColor& colour)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class PaintingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachPointShowsWhatIsOnTop_data();
    void eachPointShowsWhatIsOnTop();
    void textBoxWritesInItsForeColour();
    void pushButtonIgnoresItsBackColour();
    void buttonCoversThePictureWhereTheyOverlap();
    void enlargingLeavesControlsInPlaceAndShowsTheWindowColour();

private:
    RecordingEvents events_;
    std::unique_ptr<QtWindow> window_;
};

void PaintingTest::init()
{
    window_ = std::make_unique<QtWindow>(WindowId::frmAF, paintedForm(), events_);
    window_->build();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void PaintingTest::cleanup()
{
    window_.reset();
}

void PaintingTest::eachPointShowsWhatIsOnTop_data()
{
    QTest::addColumn<QPoint>("at"); // in the client area
    QTest::addColumn<QColor>("colour");

    const QColor window = qt::toQColor(windowColour);
    QTest::newRow("label: its BackColor around the caption") << QPoint(105, 27) << qt::toQColor(labelColour);
    QTest::newRow("text box: its BackColor beside the text") << QPoint(180, 22) << qt::toQColor(boxColour);
    QTest::newRow("panel: its BackColor inside") << QPoint(20, 85) << qt::toQColor(panelColour);
    QTest::newRow("panel's control: inside the panel") << QPoint(60, 65) << qt::toQColor(panelChildColour);
    QTest::newRow("panel's control: clipped at the panel's edge") << QPoint(75, 65) << window;
    QTest::newRow("picture under a button: seen beside the button") << QPoint(45, 35) << QColor(underButton);
    QTest::newRow("GIF: opaque pixel") << QPoint(85, 60) << QColor(opaqueHalf);
    QTest::newRow("GIF: transparent pixel shows the window") << QPoint(92, 60) << window;
    QTest::newRow("GIF: transparent pixel shows the picture under it") << QPoint(97, 60) << QColor(behindTransparent);
    QTest::newRow("hidden picture covers nothing") << QPoint(120, 60) << window;
    QTest::newRow("overlapping pictures: the earlier on top") << QPoint(160, 70) << QColor(upper);
    QTest::newRow("overlapping pictures: the later beyond it") << QPoint(180, 90) << QColor(lower);
    QTest::newRow("no control: the window's BackColor") << QPoint(195, 115) << window;
}

void PaintingTest::eachPointShowsWhatIsOnTop()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    QCOMPARE(seenAt(*window_->client(), at), colour);
}

void PaintingTest::textBoxWritesInItsForeColour()
{
    auto* box = window_->client()->findChild<QWidget*>("txtBox");
    QVERIFY(box);
    QVERIFY(countOf(box->grab().toImage(), qt::toQColor(boxTextColour)) > 0);
}

// Its pixels are those of a push button described with no colours at all.
void PaintingTest::pushButtonIgnoresItsBackColour()
{
    auto* coloured = window_->client()->findChild<QWidget*>("cmdOver");
    auto* plain = window_->client()->findChild<QWidget*>("cmdPlain");
    QVERIFY(coloured);
    QVERIFY(plain);
    // A focused button draws a focus frame the other would not.
    window_->client()->findChild<QWidget*>("txtBox")->setFocus();
    QVERIFY(!coloured->hasFocus());
    const QImage seen = coloured->grab().toImage();
    QCOMPARE(countOf(seen, qt::toQColor(ignoredButtonColour)), 0);
    QCOMPARE(seen, plain->grab().toImage());
}

void PaintingTest::buttonCoversThePictureWhereTheyOverlap()
{
    auto* button = window_->client()->findChild<QWidget*>("cmdOver");
    auto* picture = window_->client()->findChild<QWidget*>("imgUnderButton");
    QVERIFY(button);
    QVERIFY(picture);
    // Inside the button's rounded border, where the face is opaque.
    const QRect overlap = (button->geometry() & picture->geometry()).adjusted(3, 3, -3, -3);
    QVERIFY(!overlap.isEmpty());
    const QImage seen = window_->client()->grab().toImage().copy(overlap).convertToFormat(QImage::Format_RGB32);
    const QImage face = button->grab().toImage().copy(overlap.translated(-button->pos()));
    QCOMPARE(seen, face.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(countOf(seen, QColor(underButton)), 0);
}

void PaintingTest::enlargingLeavesControlsInPlaceAndShowsTheWindowColour()
{
    QList<QRect> before;
    for (const QWidget* control : window_->client()->findChildren<QWidget*>())
        before.append(control->geometry());

    window_->resize(300, 200);
    QTRY_COMPARE(window_->client()->size(), QSize(300, 200));
    QList<QRect> after;
    for (const QWidget* control : window_->client()->findChildren<QWidget*>())
        after.append(control->geometry());
    QCOMPARE(after, before);
    QCOMPARE(seenAt(*window_->client(), QPoint(250, 150)), qt::toQColor(windowColour));
    QCOMPARE(seenAt(*window_, QPoint(299, 199)), qt::toQColor(windowColour));
}

QTEST_MAIN(PaintingTest)
#include "tst_qt_painting.moc"
