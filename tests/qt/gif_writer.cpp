// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_writer.h"

#include <QtGlobal>

namespace tirelou::testing {
namespace {

void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Codes stay 9 bits wide: a clear code comes back long before the decoder's
// table would grow past 512 entries, so no real compression is needed.
QByteArray lzwCodes(const QImage& frame)
{
    constexpr int clear = 256;
    constexpr int end = 257;
    constexpr int codesPerClear = 200;
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    int sinceClear = codesPerClear;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (sinceClear == codesPerClear) {
                put(clear);
                sinceClear = 0;
            }
            put(frame.pixelIndex(x, y));
            ++sinceClear;
        }
    }
    put(end);
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));
    return packed;
}

int transparentIndex(const QImage& frame)
{
    const QList<QRgb> table = frame.colorTable();
    for (int i = 0; i < table.size(); ++i)
        if (qAlpha(table[i]) == 0)
            return i;
    return -1;
}

} // namespace

QByteArray gif89a(const QList<QImage>& frames)
{
    Q_ASSERT(!frames.isEmpty() && frames.front().format() == QImage::Format_Indexed8);
    const QImage& first = frames.front();
    QByteArray out("GIF89a");
    appendWord(out, first.width());
    appendWord(out, first.height());
    out.append(char(0xF7)); // a global table of 256 colours, 8 bits a primary
    out.append(char(0));    // background index
    out.append(char(0));    // square pixels
    QList<QRgb> table = first.colorTable();
    table.resize(256);
    for (QRgb colour : table) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    for (const QImage& frame : frames) {
        const int transparent = transparentIndex(frame);
        out.append("\x21\xF9\x04", 3); // graphic control extension
        out.append(char(transparent >= 0 ? 0x01 : 0x00));
        appendWord(out, 10); // a tenth of a second before the next frame
        out.append(char(transparent >= 0 ? transparent : 0));
        out.append(char(0));

        out.append(char(0x2C)); // image descriptor: the whole screen, no local table
        appendWord(out, 0);
        appendWord(out, 0);
        appendWord(out, frame.width());
        appendWord(out, frame.height());
        out.append(char(0));

        out.append(char(8)); // minimum code size
        const QByteArray codes = lzwCodes(frame);
        for (qsizetype at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace tirelou::testing
