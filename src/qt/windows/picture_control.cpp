// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_control.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace tirelou::qt {

PictureControl::PictureControl(std::span<const unsigned char> bytes, bool stretch, QWidget* parent)
    : QWidget(parent), image_(decode(bytes)), stretch_(stretch)
{
    // Painted on the container: it takes neither the focus nor the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage PictureControl::decode(std::span<const unsigned char> bytes)
{
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // One read gives a GIF's first frame only; the file's own resolution plays no part.
    QImage image = reader.read();
    image.setDevicePixelRatio(1.0);
    return image;
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    // Smooth where the picture is scaled: a stretched control, or a scaled screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        painter.drawImage(rect(), image_);
    else
        painter.drawImage(QPoint(0, 0), image_);
}

} // namespace tirelou::qt
