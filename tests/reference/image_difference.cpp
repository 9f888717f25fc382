// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_difference.h"

namespace tirelou::testing {
namespace {

QRgb faded(QRgb colour)
{
    const int grey = 160 + qGray(colour) * 95 / 255;
    return qRgb(grey, grey, grey);
}

} // namespace

std::optional<ImageDifference> differenceBetween(const QImage& expected, const QImage& actual)
{
    const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage got = actual.convertToFormat(QImage::Format_ARGB32);
    ImageDifference difference{want.size(), got.size()};
    const QSize common = want.size().boundedTo(got.size());
    difference.picture = QImage(want.size().expandedTo(got.size()), QImage::Format_RGB32);
    difference.picture.fill(Qt::magenta); // where only one image has pixels
    for (int y = 0; y < common.height(); ++y) {
        const auto* wanted = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        const auto* seen = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        auto* shown = reinterpret_cast<QRgb*>(difference.picture.scanLine(y));
        for (int x = 0; x < common.width(); ++x) {
            if (wanted[x] == seen[x]) {
                shown[x] = faded(wanted[x]);
                continue;
            }
            shown[x] = qRgb(255, 0, 255);
            ++difference.pixels;
            difference.bounds |= QRect(x, y, 1, 1);
        }
    }
    if (difference.pixels == 0 && want.size() == got.size())
        return std::nullopt;
    return difference;
}

} // namespace tirelou::testing
