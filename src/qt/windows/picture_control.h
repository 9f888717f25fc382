// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <span>

namespace tirelou::qt {

// A picture painted on its container: the first frame of a GIF or a JPEG, decoded once.
class PictureControl final : public QWidget {
    Q_OBJECT

public:
    PictureControl(std::span<const unsigned char> bytes, bool stretch, QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    bool stretch() const { return stretch_; }

    // Decodes the file's first frame; bytes that cannot be decoded give a null image.
    static QImage decode(std::span<const unsigned char> bytes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool stretch_;
};

} // namespace tirelou::qt
