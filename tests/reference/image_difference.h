// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <optional>

namespace tirelou::testing {

// Where two images differ. They must match pixel for pixel: no tolerance, so a
// shift by one pixel or a colour changed by one step is a difference.
struct ImageDifference {
    QSize expectedSize;
    QSize actualSize;
    qsizetype pixels = 0; // of the area both images cover
    QRect bounds;         // of the differing pixels, in device pixels
    // The expected image faded to grey with every differing pixel in magenta,
    // on the larger of the two sizes.
    QImage picture;
};

std::optional<ImageDifference> differenceBetween(const QImage& expected, const QImage& actual);

} // namespace tirelou::testing
