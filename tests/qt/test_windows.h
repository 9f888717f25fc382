// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Qt layer's tests share: a recording WindowEvents, pictures made on
// the spot, and the few steps every offscreen check of a window needs.
#include "book/window_id.h"
#include "runtime/window_system.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <span>

namespace tirelou::testing {

// Records what the windows tell the program; answers keys as the test decides.
class RecordingEvents final : public WindowEvents {
public:
    void click(WindowId window, std::string_view control) override;
    bool keyPress(WindowId window, char32_t character) override;
    void closed(WindowId window) override;

    QStringList clicks; // "frmAF cmdGo"
    QStringList closes; // window names
    // Runs on each keyPress; answers whether the focused control still gets the key.
    // Unset, every key is passed on.
    std::function<bool(char32_t)> onKeyPress;
};

std::span<const unsigned char> bytesOf(const QByteArray& bytes);

// An Indexed8 image of the colours, each pixel the index that `at` answers.
QImage indexedImage(QSize size, const QList<QRgb>& colours, const std::function<int(int x, int y)>& at);
QImage solidIndexedImage(QSize size, QRgb colour);
QByteArray jpeg(const QImage& image);

// Shows the window and makes it the active one, as the offscreen platform needs for focus and keys.
[[nodiscard]] bool showActive(QWidget& window);

// What is on the screen at a point of the widget, its children included.
QColor seenAt(QWidget& widget, QPoint at);

} // namespace tirelou::testing
