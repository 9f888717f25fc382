// SPDX-License-Identifier: GPL-3.0-or-later
// How the picture controls draw the embedded files: the first frame only, the page
// showing through a GIF's transparent colour, and the sizes the real pages give them.
#include "book_run.h"

#include "pictures/picture_table.h"
#include "qt/windows/picture_control.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

using namespace tirelou;
using testing::toAF;
using testing::toGL;
using testing::toSX;
using tirelou::testing::BookRun;

namespace {

const PictureRow& letterPicture(char letter)
{
    return *std::find_if(pictureTable.begin(), pictureTable.end(),
                         [letter](const PictureRow& row) { return row.letter == letter; });
}

// The file's first frames, as Qt's own reader gives them. Its GIF handler cannot
// jumpToNextImage(): each read() gives the next frame.
QList<QImage> framesOf(const PictureRow& row, int count)
{
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(row.bytes.data()), qsizetype(row.bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    QList<QImage> frames{reader.read()};
    while (frames.size() < count && reader.canRead())
        frames.append(reader.read());
    return frames;
}

// A picture control over a page of one colour, the page grabbed with the control on it.
QImage drawnOn(const QColor& page, const PictureRow& row, bool stretch, QSize controlSize)
{
    QWidget container;
    container.setAutoFillBackground(true);
    QPalette palette = container.palette();
    palette.setColor(QPalette::Window, page);
    container.setPalette(palette);
    container.resize(controlSize);
    qt::PictureControl control(row.bytes, stretch, &container);
    control.setGeometry(QRect(QPoint(0, 0), controlSize));
    return container.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage composedOn(const QColor& page, const QImage& image)
{
    QImage composed(image.size(), QImage::Format_RGB32);
    composed.fill(page);
    QPainter(&composed).drawImage(0, 0, image);
    return composed;
}

QList<QPoint> cornersOf(QSize size)
{
    return {{0, 0}, {size.width() - 1, 0}, {0, size.height() - 1}, {size.width() - 1, size.height() - 1}};
}

} // namespace

Q_DECLARE_METATYPE(const tirelou::PictureRow*)

class PictureDrawing : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFirstFrameIsDrawn_data();
    void onlyTheFirstFrameIsDrawn();
    void transparentColourShowsThePage_data();
    void transparentColourShowsThePage();
    void stretchedPictureCoversItsControl_data();
    void stretchedPictureCoversItsControl();
    void pagesGiveTheirPicturesTheirSizes_data();
    void pagesGiveTheirPicturesTheirSizes();
};

void PictureDrawing::onlyTheFirstFrameIsDrawn_data()
{
    QTest::addColumn<char>("letter");
    QTest::newRow("imgA, the bus") << 'A';
    QTest::newRow("imgC, the hat") << 'C';
    QTest::newRow("imgU, the one") << 'U';
}

void PictureDrawing::onlyTheFirstFrameIsDrawn()
{
    QFETCH(char, letter);

    const PictureRow& row = letterPicture(letter);
    const QList<QImage> frames = framesOf(row, 2);
    QCOMPARE(frames.size(), 2);
    const QColor page(0x336699); // in none of the three
    const QImage first = composedOn(page, frames[0]);
    QVERIFY(composedOn(page, frames[1]) != first);
    QCOMPARE(drawnOn(page, row, false, frames[0].size()), first);
}

void PictureDrawing::transparentColourShowsThePage_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("seen"); // the colour is seen at every point, or at none

    const QColor red(0xFF0000), white(0xFFFFFF);
    const QSize hat(95, 75), bus(84, 60);
    QTest::newRow("imgC: the red page around the hat") << 'C' << cornersOf(hat) << red << true;
    QTest::newRow("imgC: the crown, the band, the brim and the wand's tip hide it")
        << 'C' << QList<QPoint>{{30, 30}, {40, 55}, {25, 58}, {71, 29}} << red << false;
    QTest::newRow("imgA: the bus's own white corners") << 'A' << cornersOf(bus) << white << true;
}

void PictureDrawing::transparentColourShowsThePage()
{
    QFETCH(char, letter);
    QFETCH(QList<QPoint>, points);
    QFETCH(QColor, colour);
    QFETCH(bool, seen);

    const PictureRow& row = letterPicture(letter);
    const QImage drawn = drawnOn(QColor(0xFF0000), row, false, QSize(row.width, row.height));
    for (const QPoint& point : points)
        QVERIFY2((drawn.pixelColor(point) == colour) == seen,
                 qPrintable(QString("(%1, %2) is %3").arg(point.x()).arg(point.y()).arg(drawn.pixelColor(point).name())));
}

void PictureDrawing::stretchedPictureCoversItsControl_data()
{
    QTest::addColumn<const PictureRow*>("picture");
    QTest::addColumn<QSize>("control");
    QTest::newRow("imgU on S-X") << &pictureRow(WindowId::frmSX, "imgU") << QSize(51, 68);
    QTest::newRow("Image1 on the splash") << &pictureRow(WindowId::frmSplash, "Image1") << QSize(124, 92);
}

// No pixel of the green page shows inside a stretched GIF's control.
void PictureDrawing::stretchedPictureCoversItsControl()
{
    QFETCH(const PictureRow*, picture);
    QFETCH(QSize, control);

    const QColor green(0x00FF00);
    const QImage drawn = drawnOn(green, *picture, true, control);
    QCOMPARE(drawn.size(), control);
    QList<QPoint> greenPixels;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == green)
                greenPixels.append({x, y});
    QCOMPARE(greenPixels, QList<QPoint>{});
}

void PictureDrawing::pagesGiveTheirPicturesTheirSizes_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<const PictureRow*>("picture");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");

    const struct {
        const char* control;
        QSize size;
    } ownSize[] = {{"imgA", {84, 60}},  {"imgB", {121, 96}}, {"imgC", {95, 75}},
                   {"imgD", {104, 109}}, {"imgE", {113, 77}}, {"imgF", {94, 94}}};
    for (const auto& picture : ownSize)
        QTest::addRow("frmAF: %s at its own size", picture.control)
            << toAF << &pictureRow(WindowId::frmAF, picture.control) << false << picture.size;
    QTest::newRow("frmGL: imgJ squeezed") << toGL << &pictureRow(WindowId::frmGL, "imgJ") << true << QSize(112, 99);
    QTest::newRow("frmSX: imgU widened") << toSX << &pictureRow(WindowId::frmSX, "imgU") << true << QSize(51, 68);
    QTest::newRow("frmSX: imgW enlarged") << toSX << &pictureRow(WindowId::frmSX, "imgW") << true << QSize(133, 93);
    QTest::newRow("frmSplash: Image1 enlarged")
        << QStringList{} << &pictureRow(WindowId::frmSplash, "Image1") << true << QSize(124, 92);
}

// The control on the real page holds its row's picture and has the size it is drawn at.
void PictureDrawing::pagesGiveTheirPicturesTheirSizes()
{
    QFETCH(QStringList, actions);
    QFETCH(const PictureRow*, picture);
    QFETCH(bool, stretch);
    QFETCH(QSize, size);

    BookRun run;
    QVERIFY(run.perform(actions));
    QCOMPARE(run.visibleWindow()->objectName(), QString::fromUtf8(nameOf(picture->window).data(), qsizetype(nameOf(picture->window).size())));
    auto* control = qobject_cast<qt::PictureControl*>(run.control(QString::fromUtf8(picture->control.data(), qsizetype(picture->control.size()))));
    QVERIFY(control);
    QCOMPARE(control->image(), qt::PictureControl::decode(picture->bytes));
    QCOMPARE(control->stretch(), stretch);
    QCOMPARE(control->size(), size);
}

QTEST_MAIN(PictureDrawing)
#include "tst_pictures_drawing.moc"
