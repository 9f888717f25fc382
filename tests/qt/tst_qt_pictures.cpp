// SPDX-License-Identifier: GPL-3.0-or-later
// Picture controls: a GIF's first frame or a JPEG, at the image's own size or
// stretched to the control, and bytes that cannot be decoded.
#include "gif_writer.h"
#include "qt/windows/conversions.h"
#include "qt/windows/picture_control.h"
#include "qt/windows/qt_window.h"
#include "test_windows.h"

#include <QTest>

#include <array>

using namespace tirelou;
using tirelou::qt::PictureControl;
using tirelou::qt::QtWindow;
using namespace tirelou::testing;

namespace {

constexpr Colour windowColour = Colour::rgb(0x204060);

// A point of the client area and the colour expected there.
struct Probe {
    QPoint at;
    QColor colour;
};
using Probes = QList<Probe>;

Twips twips(int pixels) { return {pixels * Twips::perPixel}; }

// A window of 200 × 150 px holding the one picture control.
struct PictureWindow {
    PictureWindow(const QByteArray& bytes, bool stretch, QRect area)
        : controls{Control{.name = "imgPicture", .kind = ControlKind::Image,
                           .left = twips(area.x()), .top = twips(area.y()),
                           .width = twips(area.width()), .height = twips(area.height()),
                           .stretch = stretch, .picture = bytesOf(bytes)}},
          form{.name = "frmPicture", .caption = "Image", .backColor = windowColour,
               .clientWidth = twips(200), .clientHeight = twips(150), .controls = controls},
          window(WindowId::frmAF, form, events)
    {
        window.build();
        window.show();
    }

    PictureControl* picture() const { return window.client()->findChild<PictureControl*>("imgPicture"); }

    std::array<Control, 1> controls;
    Form form;
    RecordingEvents events;
    QtWindow window;
};

constexpr QRgb red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, yellow = 0xFFFFFF00;

QByteArray quarters()
{
    return gif89a({indexedImage({4, 4}, {red, green, blue, yellow}, [](int x, int y) { return (x / 2) + 2 * (y / 2); })});
}

} // namespace

Q_DECLARE_METATYPE(Probe)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void pictureTakesItsOwnSizeOrStretches_data();
    void pictureTakesItsOwnSizeOrStretches();
    void undecodableBytesDrawNothing_data();
    void undecodableBytesDrawNothing();
};

void PicturesTest::pictureTakesItsOwnSizeOrStretches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QRect>("described");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Probes>("probes");

    const QColor window = qt::toQColor(windowColour);
    const QByteArray columns =
        gif89a({indexedImage({8, 6}, {red, blue}, [](int x, int) { return x < 4 ? 0 : 1; })});
    QTest::newRow("GIF at its own size: smaller than the control, the window shows beyond")
        << columns << false << QRect(10, 10, 60, 60) << QRect(10, 10, 8, 6)
        << Probes{{{11, 11}, red}, {{17, 15}, blue}, {{18, 10}, window}, {{40, 40}, window}};

    const QByteArray photo = jpeg(solidIndexedImage({12, 10}, 0xFFC08040));
    QTest::newRow("JPEG at its own size")
        << photo << false << QRect(10, 10, 60, 60) << QRect(10, 10, 12, 10)
        << Probes{{{15, 15}, QImage::fromData(photo).pixelColor(5, 5)}, {{40, 40}, window}};

    QTest::newRow("GIF at its own size: larger than the control, the control grows")
        << gif89a({solidIndexedImage({30, 20}, green)}) << false << QRect(10, 10, 10, 10) << QRect(10, 10, 30, 20)
        << Probes{{{38, 28}, green}};
    QTest::newRow("stretched: the control keeps its size, the image is scaled to it")
        << quarters() << true << QRect(10, 10, 40, 40) << QRect(10, 10, 40, 40)
        << Probes{{{20, 20}, red}, {{40, 20}, green}, {{20, 40}, blue}, {{40, 40}, yellow}, {{55, 55}, window}};
    QTest::newRow("stretched: a smaller control squeezes the image")
        << gif89a({indexedImage({40, 40}, {red, green}, [](int x, int) { return x < 20 ? 0 : 1; })}) << true
        << QRect(100, 10, 20, 20) << QRect(100, 10, 20, 20) << Probes{{{104, 15}, red}, {{116, 15}, green}};
    QTest::newRow("animated GIF: its first frame")
        << gif89a({indexedImage({10, 10}, {red, green}, [](int, int) { return 0; }),
                    indexedImage({10, 10}, {red, green}, [](int, int) { return 1; })})
        << false
        << QRect(10, 10, 10, 10) << QRect(10, 10, 10, 10) << Probes{{{15, 15}, red}};
}

void PicturesTest::pictureTakesItsOwnSizeOrStretches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, stretch);
    QFETCH(QRect, described);
    QFETCH(QRect, geometry);
    QFETCH(Probes, probes);

    PictureWindow shown(bytes, stretch, described);
    QVERIFY(shown.picture());
    QCOMPARE(shown.picture()->geometry(), geometry);
    const QImage seen = shown.window.client()->grab().toImage();
    for (const Probe& probe : probes)
        QCOMPARE(seen.pixelColor(probe.at), probe.colour);
}

void PicturesTest::undecodableBytesDrawNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("stretch");

    const QByteArray gif = gif89a({solidIndexedImage({10, 10}, red)});
    const QByteArray jpg = jpeg(solidIndexedImage({10, 10}, red));
    QTest::newRow("GIF cut inside its colour table") << gif.left(300) << false;
    QTest::newRow("GIF signature alone") << gif.left(6) << true;
    QTest::newRow("JPEG cut before its image data") << jpg.left(20) << false;
    QTest::newRow("text, not a picture") << QByteArray("Ceci n'est pas une image.") << false;
    QTest::newRow("no bytes") << QByteArray() << true;
}

// The control keeps its described place and the window's colour shows through it.
void PicturesTest::undecodableBytesDrawNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, stretch);

    const QRect described(10, 10, 40, 30);
    PictureWindow shown(bytes, stretch, described);
    QVERIFY(shown.picture());
    QVERIFY(shown.picture()->image().isNull());
    QCOMPARE(shown.picture()->geometry(), described);
    QCOMPARE(seenAt(*shown.window.client(), described.center()), qt::toQColor(windowColour));
}

QTEST_MAIN(PicturesTest)
#include "tst_qt_pictures.moc"
