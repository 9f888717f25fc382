// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen scaled by two (run with QT_SCALE_FACTOR=2): each window
// is twice as large in device pixels, its text is drawn at the screen's own
// resolution and its pictures are scaled smoothly.
#include "built_windows.h"
#include "qt/windows/conversions.h"
#include "qt/windows/picture_control.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

constexpr qreal ratio = 2.0;

// Drawn at one pixel to the logical pixel and blown up, every pair of device
// pixels side by side on a row would be the same colour.
bool drawnAtDeviceResolution(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); x += 2)
            if (image.pixel(x, y) != image.pixel(x + 1, y))
                return true;
    return false;
}

QString shownText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    return {};
}

// Inside the frame and padding the style draws around a control's text.
QImage textArea(QWidget* control)
{
    constexpr int inset = 4;
    const QImage image = control->grab().toImage();
    const int device = int(inset * ratio);
    return image.copy(QRect(QPoint(0, 0), image.size()).adjusted(device, device, -device, -device));
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

// Two flat colours side by side, each four pixels wide.
QByteArray twoColourPicture()
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(4, 0, 4, 4, Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class tst_scaled_windows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsTwiceAsLarge_data();
    void windowIsTwiceAsLarge();
    void pictureIsSmoothlyScaled_data();
    void pictureIsSmoothlyScaled();

private:
    BuiltWindows windows_;
};

void tst_scaled_windows::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), ratio);
}

void tst_scaled_windows::windowIsTwiceAsLarge_data()
{
    QTest::addColumn<WindowId>("window");
    for (std::size_t i = 0; i < windowCount; ++i)
        QTest::newRow(qPrintable(windowName(static_cast<WindowId>(i)))) << static_cast<WindowId>(i);
}

void tst_scaled_windows::windowIsTwiceAsLarge()
{
    QFETCH(WindowId, window);
    qt::QtWindow* built = windows_.build(window);
    QVERIFY(built);

    const Form& description = built->description();
    const int frame = description.hasTitleBar() ? 0 : qt::QtWindow::ownFrameWidth;
    const QSize logical(qt::pixels(description.clientWidth) + 2 * frame,
                        qt::pixels(description.clientHeight) + 2 * frame);
    QCOMPARE(built->size(), logical);
    const QPixmap grab = built->grab();
    QCOMPARE(grab.devicePixelRatio(), ratio);
    QCOMPARE(grab.size(), logical * ratio);
    QCOMPARE(grab.deviceIndependentSize(), QSizeF(logical));

    // Text sized in pixels scales with the ratio and stays sharp.
    QList<QWidget*> texts;
    for (QWidget* control : built->client()->findChildren<QWidget*>())
        if (control->isVisibleTo(built) && !shownText(control).isEmpty())
            texts.append(control);
    QVERIFY(!texts.isEmpty());
    for (QWidget* control : texts) {
        QVERIFY2(control->font().pixelSize() > 0, qPrintable(control->objectName() + " has no pixel size"));
        QVERIFY2(drawnAtDeviceResolution(textArea(control)), qPrintable(control->objectName() + " is blurred"));
    }
}

void tst_scaled_windows::pictureIsSmoothlyScaled_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::newRow("at its own size") << false;
    QTest::newRow("stretched") << true;
}

// Where red meets blue, a smoothly scaled picture has blends of the two; a picture
// scaled by repeating pixels would have only red and blue.
void tst_scaled_windows::pictureIsSmoothlyScaled()
{
    QFETCH(bool, stretch);
    const QByteArray file = twoColourPicture();
    qt::PictureControl picture(std::span(reinterpret_cast<const unsigned char*>(file.constData()), file.size()), stretch);
    QCOMPARE(coloursOf(picture.image()), (QSet<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255)}));
    picture.resize(picture.image().size() * (stretch ? 2 : 1));

    const QImage drawn = picture.grab().toImage();
    QCOMPARE(drawn.size(), picture.size() * ratio);
    const QSet<QRgb> colours = coloursOf(drawn);
    const bool blended = std::any_of(colours.begin(), colours.end(),
                                     [](QRgb colour) { return qRed(colour) > 0 && qBlue(colour) > 0; });
    QVERIFY2(blended, "only the picture's own two colours: scaled without smoothing");
}

QTEST_MAIN(tst_scaled_windows)
#include "tst_scaled_windows.moc"
