// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer over the picture decoder: any bytes decode to a picture or to nothing,
// without a fault AddressSanitizer can see.
#include "qt/windows/picture_control.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Image plugins come through the application's library paths, as in the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QImage image = tirelou::qt::PictureControl::decode({data, size});
    // Reading every pixel of what came out finds a picture larger than its buffer.
    for (int y = 0; y < image.height(); ++y)
        (void)image.constScanLine(y)[image.bytesPerLine() - 1];
    return 0;
}
