// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_windows.h"

#include "call_words.h"
#include "qt/windows/conversions.h"

#include <QApplication>
#include <QBuffer>
#include <QTest>

namespace tirelou::testing {

void RecordingEvents::click(WindowId window, std::string_view control)
{
    clicks.append(qt::toQString(nameOf(window)) + u' ' + qt::toQString(control));
}

bool RecordingEvents::keyPress(WindowId, char32_t character)
{
    return onKeyPress ? onKeyPress(character) : true;
}

void RecordingEvents::closed(WindowId window)
{
    closes.append(qt::toQString(nameOf(window)));
}

Status performStep(WindowSystem& system, WindowEvents& events, const QString& step)
{
    return make(system, windowCall(step.toStdString()), oneOfEachKind, events);
}

std::span<const unsigned char> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())};
}

QImage indexedImage(QSize size, const QList<QRgb>& colours, const std::function<int(int x, int y)>& at)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, uint(at(x, y)));
    return image;
}

QImage solidIndexedImage(QSize size, QRgb colour)
{
    return indexedImage(size, {colour}, [](int, int) { return 0; });
}

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 100);
    return bytes;
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QColor seenAt(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

} // namespace tirelou::testing
