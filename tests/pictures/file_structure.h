// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>
#include <span>

namespace tirelou::testing {

// What a walk over a GIF's blocks finds, read from the bytes as they are stored.
struct GifFrame {
    QRect rect; // from the image descriptor
    bool localColourTable = false;
    bool interlaced = false;
    // From the graphic control extension before the frame, if any.
    int delay = 0; // hundredths of a second
    std::optional<int> transparentIndex;
};

struct GifStructure {
    QByteArray signature; // "GIF89a"
    QSize screen;
    int globalColours = 0; // entries of the global colour table, 0 if none
    std::optional<int> loopCount; // from the NETSCAPE2.0 application extension
    QList<GifFrame> frames;
};

// Empty signature if the blocks do not walk to the trailer.
GifStructure walkGif(std::span<const unsigned char> bytes);

struct JfifHeader {
    int majorVersion = 0;
    int minorVersion = 0;
    int densityUnits = 0;
    QSize density;
    QSize thumbnail;
};

struct JpegComponent {
    int id = 0;
    int horizontalSampling = 0;
    int verticalSampling = 0;
    bool operator==(const JpegComponent&) const = default;
};
// For QCOMPARE's messages.
char* toString(const JpegComponent& component);

// What a walk over a JPEG's markers finds, the entropy-coded data skipped.
struct JpegStructure {
    bool complete = false; // SOI first, EOI reached with every segment in bounds
    bool jfifFirst = false; // the APP0 JFIF segment right after SOI
    std::optional<JfifHeader> jfif;
    QList<int> frameMarkers; // the second byte of each SOFn marker, in file order
    int precision = 0;
    QSize size;
    QList<JpegComponent> components;
    QList<int> quantisationTables; // table ids, in file order
    bool restartInterval = false; // a DRI segment is present
};

JpegStructure walkJpeg(std::span<const unsigned char> bytes);

} // namespace tirelou::testing
