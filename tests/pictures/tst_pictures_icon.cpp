// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as the Qt part embeds it, and the PNG sizes beside it.
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

const QString embeddedIcon = QStringLiteral(":/icon/tirelou.ico");
const QString iconDirectory = QStringLiteral(TIRELOU_ICON_DIR);

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 word(const QByteArray& data, qsizetype at)
{
    return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
}

quint32 doubleWord(const QByteArray& data, qsizetype at)
{
    return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
}

// One ICONDIRENTRY of the file, with the bit count of the bitmap it points to.
struct IconEntry {
    QSize size;
    int colours = 0;
    int bitCount = 0;
    int bitmapBitCount = 0; // from the entry's BITMAPINFOHEADER
};

IconEntry iconEntry(const QByteArray& ico, int index)
{
    const qsizetype at = 6 + 16 * index;
    const auto byte = [&](qsizetype offset) { return at + offset < ico.size() ? int(quint8(ico[at + offset])) : 0; };
    const qsizetype bitmap = doubleWord(ico, at + 12);
    return {QSize(byte(0), byte(1)), byte(2), word(ico, at + 6), word(ico, bitmap + 14)};
}

const QList<QRgb> twoColours{0x000000, 0xFFFFFF};
const QList<QRgb> classicSixteen{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The opaque colours of the image that its palette lacks.
QStringList coloursOutside(const QImage& image, const QList<QRgb>& palette)
{
    const QSet<QRgb> allowed(palette.begin(), palette.end());
    QSet<QRgb> outside;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) != 0 && !allowed.contains(pixel & 0xFFFFFF))
                outside.insert(pixel & 0xFFFFFF);
    QStringList names;
    for (QRgb colour : outside)
        names.append(QColor(colour).name());
    names.sort();
    return names;
}

} // namespace

class Icon : public QObject {
    Q_OBJECT

private slots:
    void embeddedIconIsTheSourceFile();
    void iconDirectoryListsThreeImages();
    void iconHoldsThreeImages_data();
    void iconHoldsThreeImages();
    void pngsHaveTheirSizes_data();
    void pngsHaveTheirSizes();
};

void Icon::embeddedIconIsTheSourceFile()
{
    const QByteArray embedded = contentsOf(embeddedIcon);
    QVERIFY2(!embedded.isEmpty(), "the icon resource is not linked in");
    QCOMPARE(embedded, contentsOf(iconDirectory + "/tirelou.ico"));
}

void Icon::iconDirectoryListsThreeImages()
{
    const QByteArray ico = contentsOf(embeddedIcon);
    // Reserved, type (an icon), image count.
    QCOMPARE(QList<int>({word(ico, 0), word(ico, 2), word(ico, 4)}), QList<int>({0, 1, 3}));
    QCOMPARE(QImageReader(embeddedIcon).imageCount(), 3);
}

void Icon::iconHoldsThreeImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("qtColorCount"); // as Qt's ico reader gives the image
    QTest::addColumn<int>("qtDepth");
    QTest::addColumn<QList<QRgb>>("palette");

    QTest::newRow("1: 32x32, 2 colours") << 0 << QSize(32, 32) << 2 << 1 << 0 << 32 << twoColours;
    QTest::newRow("2: 32x32, 16 colours") << 1 << QSize(32, 32) << 16 << 4 << 0 << 32 << classicSixteen;
    QTest::newRow("3: 16x16, 16 colours") << 2 << QSize(16, 16) << 16 << 4 << 0 << 32 << classicSixteen;
}

void Icon::iconHoldsThreeImages()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(int, colours);
    QFETCH(int, bits);
    QFETCH(int, qtColorCount);
    QFETCH(int, qtDepth);
    QFETCH(QList<QRgb>, palette);

    const IconEntry entry = iconEntry(contentsOf(embeddedIcon), index);
    QCOMPARE(entry.size, size);
    QCOMPARE(entry.colours, colours);
    QCOMPARE(entry.bitCount, bits);
    QCOMPARE(entry.bitmapBitCount, bits);

    QImageReader reader(embeddedIcon);
    QVERIFY(reader.jumpToImage(index));
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    QCOMPARE(image.colorCount(), qtColorCount);
    QCOMPARE(image.depth(), qtDepth);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(coloursOutside(image, palette), QStringList{});
}

void Icon::pngsHaveTheirSizes_data()
{
    QTest::addColumn<int>("side");
    for (int side : {16, 32, 48, 64, 128})
        QTest::newRow(qPrintable(QString("tirelou-%1.png").arg(side))) << side;
}

void Icon::pngsHaveTheirSizes()
{
    QFETCH(int, side);
    const QImage png(QString("%1/tirelou-%2.png").arg(iconDirectory).arg(side));
    QCOMPARE(png.size(), QSize(side, side));
}

QTEST_MAIN(Icon)
#include "tst_pictures_icon.moc"
