// SPDX-License-Identifier: GPL-3.0-or-later
// Broken picture bytes: every prefix of real GIF and JPEG files of the book, and
// random bytes, decode to nothing or to a partial picture of the file's own size,
// and a picture control holding them paints without fault, drawing nothing when
// there is nothing to draw.
#include "pictures/picture_table.h"
#include "qt/windows/picture_control.h"

#include <QLoggingCategory>
#include <QTest>

#include <random>

using namespace tirelou;
using tirelou::qt::PictureControl;

namespace {

using Inputs = QList<QByteArray>;

QByteArray bytesOf(std::span<const unsigned char> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Every prefix, from no byte to all but the last.
Inputs prefixes(const QByteArray& file)
{
    Inputs all;
    for (qsizetype length = 0; length < file.size(); ++length)
        all << file.left(length);
    return all;
}

// Random bytes after a fixed start, of random lengths up to four kilobytes.
Inputs randomBytes(const QByteArray& start, int count)
{
    std::mt19937 random(20240611);
    Inputs all;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes = start;
        const int length = std::uniform_int_distribution<int>(0, 4096)(random);
        for (int j = 0; j < length; ++j)
            bytes.append(char(random()));
        all << bytes;
    }
    return all;
}

// A GIF header announcing a 65535 × 65535 screen and image, then nothing sensible.
QByteArray hugeGif()
{
    QByteArray bytes("GIF89a\xff\xff\xff\xff\xf7\x00\x00", 13);
    bytes.append(768, '\x40');
    bytes.append("\x2c\x00\x00\x00\x00\xff\xff\xff\xff\x00\x08", 11);
    bytes.append(64, '\x55');
    return bytes;
}

// A JPEG whose frame header announces 65500 × 65500 pixels.
QByteArray hugeJpeg()
{
    QByteArray bytes("\xff\xd8\xff\xc0\x00\x11\x08\xff\xdc\xff\xdc\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 21);
    bytes.append("\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00", 14);
    bytes.append(512, '\x2a');
    return bytes;
}

// The control as a page holds it, painted onto a sentinel colour.
QImage painted(PictureControl& control)
{
    QImage target(control.size(), QImage::Format_ARGB32);
    target.fill(Qt::magenta);
    control.render(&target, {}, {}, QWidget::DrawChildren);
    return target;
}

QImage allMagenta()
{
    QImage image(120, 90, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    return image;
}

} // namespace

class BrokenPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void brokenBytesDecodeToNothingOrAPartialPicture_data();
    void brokenBytesDecodeToNothingOrAPartialPicture();
};

// libjpeg's own word on each of thousands of corrupt files says nothing the test needs.
void BrokenPictures::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false"));
}

void BrokenPictures::brokenBytesDecodeToNothingOrAPartialPicture_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QSize>("fileSize"); // a partial picture has the file's size; none for garbage

    for (const char letter : {'A', 'U', 'B', 'J'}) {
        const PictureRow& row = pictureRow(letterRow(letter).page, letterRow(letter).picture);
        QTest::addRow("every prefix of img%c (%s, %zu bytes)", letter, row.format == PictureFormat::Gif ? "GIF" : "JPEG",
                      row.bytes.size())
            << prefixes(bytesOf(row.bytes)) << QSize(row.width, row.height);
    }
    QTest::newRow("random bytes") << randomBytes({}, 300) << QSize();
    QTest::newRow("random bytes after a GIF signature") << randomBytes("GIF89a", 300) << QSize();
    QTest::newRow("random bytes after a JPEG start marker") << randomBytes("\xff\xd8\xff", 300) << QSize();
    QTest::newRow("a GIF announcing 65535 x 65535") << Inputs{hugeGif()} << QSize();
    QTest::newRow("a JPEG announcing 65500 x 65500") << Inputs{hugeJpeg()} << QSize();
}

void BrokenPictures::brokenBytesDecodeToNothingOrAPartialPicture()
{
    QFETCH(Inputs, inputs);
    QFETCH(QSize, fileSize);

    const QImage nothing = allMagenta();
    int partial = 0;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QByteArray& bytes = inputs[i];
        // Every other input stretched, so that both ways of painting meet every kind of damage.
        PictureControl control({reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())},
                               i % 2 == 1);
        control.resize(nothing.size());
        const QImage& image = control.image();
        const QString which = QString("%1 bytes starting %2").arg(bytes.size()).arg(QString(bytes.left(8).toHex()));
        if (!image.isNull()) {
            ++partial;
            if (fileSize.isValid())
                QVERIFY2(image.size() == fileSize, qPrintable(which));
        }
        const QImage drawn = painted(control);
        if (image.isNull())
            QVERIFY2(drawn == nothing, qPrintable(which + ": a picture that cannot be decoded drew something"));
    }
    qInfo("%d of %lld inputs decoded to a picture", partial, qlonglong(inputs.size()));
}

QTEST_MAIN(BrokenPictures)
#include "tst_broken_pictures.moc"
