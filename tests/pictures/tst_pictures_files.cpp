// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded picture files as the program holds them: their structure read from
// the bytes themselves, and what they decode to.
#include "file_structure.h"

#include "pictures/picture_table.h"
#include "qt/windows/picture_control.h"

#include <QFile>
#include <QTest>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

// What the first frame's graphic control extension declares transparent, and whether its
// pixels use it: no transparent index, most pixels transparent (a cut-out), or an index
// declared and no pixel of it (spare).
enum class Transparency { None, Cutout, Spare };

QByteArray bytesOf(const PictureRow& row)
{
    return QByteArray(reinterpret_cast<const char*>(row.bytes.data()), qsizetype(row.bytes.size()));
}

qsizetype transparentPixels(const QImage& image)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 0;
    return count;
}

void checkGif(const PictureRow& row, QSize size, int colours, const QList<int>& delays, Transparency transparency)
{
    const GifStructure gif = walkGif(row.bytes);
    QCOMPARE(gif.signature, QByteArray("GIF89a"));
    QCOMPARE(gif.screen, size);
    QCOMPARE(gif.globalColours, colours);
    QCOMPARE(gif.loopCount, std::optional<int>(0));
    QList<int> frameDelays;
    for (const GifFrame& frame : gif.frames) {
        frameDelays.append(frame.delay);
        QVERIFY(!frame.localColourTable);
        QVERIFY(!frame.interlaced);
    }
    QCOMPARE(frameDelays, delays);

    const GifFrame& first = gif.frames.front();
    QCOMPARE(first.rect, QRect(QPoint(0, 0), size));
    QCOMPARE(first.transparentIndex.has_value(), transparency != Transparency::None);
    const QImage image = qt::PictureControl::decode(row.bytes);
    const qsizetype transparent = transparentPixels(image);
    if (transparency == Transparency::Cutout)
        QVERIFY2(transparent > image.width() * image.height() / 2,
                 qPrintable(QString("%1 of %2 pixels transparent").arg(transparent).arg(image.width() * image.height())));
    else
        QCOMPARE(transparent, 0);
}

void checkJpeg(const PictureRow& row, QSize size)
{
    const JpegStructure jpeg = walkJpeg(row.bytes);
    QVERIFY(jpeg.complete);
    QVERIFY(jpeg.jfifFirst);
    QVERIFY(jpeg.jfif);
    QCOMPARE(QPoint(jpeg.jfif->majorVersion, jpeg.jfif->minorVersion), QPoint(1, 1));
    QCOMPARE(jpeg.jfif->densityUnits, 1);
    QCOMPARE(jpeg.jfif->density, QSize(72, 72));
    QCOMPARE(jpeg.jfif->thumbnail, QSize(0, 0));
    QCOMPARE(jpeg.frameMarkers, QList<int>{0xC0});
    QCOMPARE(jpeg.precision, 8);
    QCOMPARE(jpeg.size, size);
    QCOMPARE(jpeg.components, (QList<JpegComponent>{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}));
    QCOMPARE(jpeg.quantisationTables, (QList<int>{0, 1}));
    QVERIFY(!jpeg.restartInterval);
    QVERIFY2(row.bytes.size() >= 1600 && row.bytes.size() <= 13000, qPrintable(QString::number(row.bytes.size())));
}

// An animated picture as src/pictures/animations.csv gives it (its path TIRELOU_ANIMATIONS).
struct GifFacts {
    int colours = 0;
    QList<int> delays;
    Transparency transparency = Transparency::None;
};

// Each animated picture's facts by its control; throws std::runtime_error for a table
// that cannot be read or a row that is not one.
std::map<QString, GifFacts> readAnimations()
{
    QFile table(QStringLiteral(TIRELOU_ANIMATIONS));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " TIRELOU_ANIMATIONS);
    const std::map<QString, Transparency> transparencies{
        {"none", Transparency::None}, {"cutout", Transparency::Cutout}, {"spare", Transparency::Spare}};
    std::map<QString, GifFacts> animations;
    bool header = true;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || std::exchange(header, false))
            continue;
        const QStringList fields = line.split(u',');
        const auto transparency = fields.size() == 4 ? transparencies.find(fields[3]) : transparencies.end();
        if (transparency == transparencies.end())
            throw std::runtime_error("not a row of " TIRELOU_ANIMATIONS ": " + line.toStdString());
        GifFacts facts{.colours = fields[2].toInt(), .transparency = transparency->second};
        for (const QString& delay : fields[1].split(u' ', Qt::SkipEmptyParts))
            facts.delays.append(delay.toInt());
        animations[fields[0]] = facts;
    }
    return animations;
}

} // namespace

Q_DECLARE_METATYPE(Transparency)

class PictureFiles : public QObject {
    Q_OBJECT

private slots:
    void eachFileIsAsListed_data();
    void eachFileIsAsListed();
    void splashShowsTheBusFile();
    void letterPicturesAreDistinct();
};

void PictureFiles::eachFileIsAsListed_data()
{
    QTest::addColumn<int>("row"); // of pictureTable
    QTest::addColumn<PictureFormat>("format");
    // GIF only: the global colour table's entries, each frame's delay (cs), the first frame's transparency.
    QTest::addColumn<int>("colours");
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<Transparency>("transparency");

    const std::map<QString, GifFacts> gifs = readAnimations();
    for (int i = 0; i < int(pictureTable.size()); ++i) {
        const PictureRow& row = pictureTable[i];
        const char letter = row.letter ? row.letter : 'A'; // the splash shows the bus
        const std::string tag = std::string(row.control) + " (" + std::string(nameOf(row.window)) + ")";
        auto& data = QTest::newRow(tag.c_str()) << i;
        if (auto found = gifs.find(QStringLiteral("img") + letter); found != gifs.end()) {
            const GifFacts& facts = found->second;
            data << PictureFormat::Gif << facts.colours << facts.delays << facts.transparency;
        } else {
            data << PictureFormat::Jpeg << 0 << QList<int>{} << Transparency::None;
        }
    }
}

void PictureFiles::eachFileIsAsListed()
{
    QFETCH(int, row);
    QFETCH(PictureFormat, format);
    QFETCH(int, colours);
    QFETCH(QList<int>, delays);
    QFETCH(Transparency, transparency);

    // The size the table gives is the file's own: the own-size controls and the scaling
    // rely on it. Whether it is the book's is for the reference images to see.
    const PictureRow& picture = pictureTable[std::size_t(row)];
    const QSize size(picture.width, picture.height);
    QCOMPARE(picture.format, format);
    QCOMPARE(qt::PictureControl::decode(picture.bytes).size(), size);
    if (format == PictureFormat::Gif)
        checkGif(picture, size, colours, delays, transparency);
    else
        checkJpeg(picture, size);
}

void PictureFiles::splashShowsTheBusFile()
{
    QCOMPARE(bytesOf(pictureRow(WindowId::frmSplash, "Image1")), bytesOf(pictureRow(WindowId::frmAF, "imgA")));
}

void PictureFiles::letterPicturesAreDistinct()
{
    QStringList sameFiles;
    for (const PictureRow& one : pictureTable)
        for (const PictureRow& other : pictureTable)
            if (one.letter && other.letter && one.letter < other.letter && bytesOf(one) == bytesOf(other))
                sameFiles.append(QString("%1=%2").arg(one.letter).arg(other.letter));
    QCOMPARE(sameFiles, QStringList{});
}

QTEST_MAIN(PictureFiles)
#include "tst_pictures_files.moc"
