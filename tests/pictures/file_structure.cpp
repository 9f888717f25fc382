// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_structure.h"

#include <QTest>

namespace tirelou::testing {
namespace {

// Reads forward through the bytes; reading past the end clears ok and yields zeros.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

    int byte()
    {
        if (pos_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return bytes_[pos_++];
    }
    // The byte offset bytes ahead, -1 past the end.
    int peek(std::size_t offset = 0) const
    {
        return pos_ + offset < bytes_.size() ? bytes_[pos_ + offset] : -1;
    }
    int littleEndian16()
    {
        const int low = byte();
        return low | byte() << 8;
    }
    int bigEndian16()
    {
        const int high = byte();
        return high << 8 | byte();
    }
    QByteArray take(qsizetype count)
    {
        if (count < 0 || std::size_t(count) > bytes_.size() - pos_) {
            ok_ = false;
            pos_ = bytes_.size();
            return {};
        }
        QByteArray taken(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
        pos_ += std::size_t(count);
        return taken;
    }
    // A GIF's data sub-blocks, up to and including the empty one that ends them.
    QList<QByteArray> subBlocks()
    {
        QList<QByteArray> blocks;
        while (ok_) {
            const int size = byte();
            if (size == 0)
                break;
            blocks.append(take(size));
        }
        return blocks;
    }

private:
    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

int at(const QByteArray& data, qsizetype index) { return index < data.size() ? quint8(data[index]) : 0; }
int littleEndian16(const QByteArray& data, qsizetype index) { return at(data, index) | at(data, index + 1) << 8; }
int bigEndian16(const QByteArray& data, qsizetype index) { return at(data, index) << 8 | at(data, index + 1); }

// 1 << (n + 1) entries, n being the low three bits of a packed field.
int colourTableEntries(int packed) { return 1 << ((packed & 7) + 1); }

constexpr int gifExtension = 0x21, gifImage = 0x2C, gifTrailer = 0x3B;
constexpr int graphicControl = 0xF9, application = 0xFF;

// Start-of-frame markers SOF0..SOF15; C4, C8 and CC among them are DHT, JPG and DAC.
bool isFrameMarker(int marker) { return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }

constexpr int soi = 0xD8, eoi = 0xD9, sos = 0xDA, dqt = 0xDB, dri = 0xDD, app0 = 0xE0;

void readFrameHeader(const QByteArray& segment, JpegStructure& jpeg)
{
    jpeg.precision = at(segment, 0);
    jpeg.size = QSize(bigEndian16(segment, 3), bigEndian16(segment, 1));
    for (int i = 0, count = at(segment, 5); i < count; ++i) {
        const int sampling = at(segment, 7 + 3 * i);
        jpeg.components.append({at(segment, 6 + 3 * i), sampling >> 4, sampling & 15});
    }
}

void readQuantisationTables(const QByteArray& segment, JpegStructure& jpeg)
{
    // One segment may hold several tables: 64 values each, of one or two bytes.
    for (qsizetype pos = 0; pos < segment.size();) {
        const int info = at(segment, pos);
        jpeg.quantisationTables.append(info & 15);
        pos += 1 + 64 * ((info >> 4) ? 2 : 1);
    }
}

JfifHeader readJfif(const QByteArray& segment)
{
    return {at(segment, 5), at(segment, 6), at(segment, 7), QSize(bigEndian16(segment, 8), bigEndian16(segment, 10)),
            QSize(at(segment, 12), at(segment, 13))};
}

// Past the entropy-coded data after a scan header, up to the next marker: a 0xFF
// there is stuffed (FF 00) or a restart marker (FF D0..D7); any other ends the data.
void skipEntropyCodedData(ByteReader& reader)
{
    while (!reader.atEnd()) {
        const int next = reader.peek(1);
        if (reader.peek() == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
            return;
        reader.byte();
    }
}

} // namespace

char* toString(const JpegComponent& component)
{
    return QTest::toString(QString("component %1 %2x%3")
                               .arg(component.id)
                               .arg(component.horizontalSampling)
                               .arg(component.verticalSampling));
}

GifStructure walkGif(std::span<const unsigned char> bytes)
{
    ByteReader reader(bytes);
    GifStructure gif;
    const QByteArray signature = reader.take(6);
    const int width = reader.littleEndian16();
    gif.screen = QSize(width, reader.littleEndian16());
    const int packed = reader.byte();
    reader.take(2); // background colour index, aspect ratio
    if (packed & 0x80) {
        gif.globalColours = colourTableEntries(packed);
        reader.take(3 * gif.globalColours);
    }
    GifFrame next;
    while (reader.ok()) {
        const int introducer = reader.byte();
        if (introducer == gifTrailer && reader.ok()) {
            gif.signature = signature;
            return gif;
        }
        if (introducer == gifExtension) {
            const int label = reader.byte();
            const QList<QByteArray> blocks = reader.subBlocks();
            const QByteArray first = blocks.value(0);
            if (label == graphicControl && first.size() >= 4) {
                next.delay = littleEndian16(first, 1);
                if (at(first, 0) & 1)
                    next.transparentIndex = at(first, 3);
            } else if (label == application && first == "NETSCAPE2.0" && at(blocks.value(1), 0) == 1) {
                gif.loopCount = littleEndian16(blocks.value(1), 1);
            }
        } else if (introducer == gifImage) {
            const int left = reader.littleEndian16();
            const int top = reader.littleEndian16();
            const int frameWidth = reader.littleEndian16();
            next.rect = QRect(left, top, frameWidth, reader.littleEndian16());
            const int framePacked = reader.byte();
            next.localColourTable = framePacked & 0x80;
            next.interlaced = framePacked & 0x40;
            if (next.localColourTable)
                reader.take(3 * colourTableEntries(framePacked));
            reader.byte(); // LZW minimum code size
            reader.subBlocks();
            gif.frames.append(next);
            next = {};
        } else {
            break;
        }
    }
    return {};
}

JpegStructure walkJpeg(std::span<const unsigned char> bytes)
{
    ByteReader reader(bytes);
    JpegStructure jpeg;
    if (reader.byte() != 0xFF || reader.byte() != soi)
        return jpeg;
    bool first = true;
    while (reader.ok()) {
        if (reader.byte() != 0xFF)
            return jpeg;
        int marker = reader.byte();
        while (marker == 0xFF) // fill bytes
            marker = reader.byte();
        if (!reader.ok())
            return jpeg;
        if (marker == eoi) {
            jpeg.complete = true;
            return jpeg;
        }
        const QByteArray segment = reader.take(reader.bigEndian16() - 2);
        if (marker == app0 && segment.startsWith(QByteArray("JFIF\0", 5))) {
            jpeg.jfif = readJfif(segment);
            jpeg.jfifFirst = first;
        } else if (isFrameMarker(marker)) {
            jpeg.frameMarkers.append(marker);
            readFrameHeader(segment, jpeg);
        } else if (marker == dqt) {
            readQuantisationTables(segment, jpeg);
        } else if (marker == dri) {
            jpeg.restartInterval = true;
        } else if (marker == sos) {
            skipEntropyCodedData(reader);
        }
        first = false;
    }
    return jpeg;
}

} // namespace tirelou::testing
