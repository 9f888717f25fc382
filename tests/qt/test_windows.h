// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Qt part's tests share: a recording WindowEvents, pictures made on
// the spot, and the few steps every offscreen check of a window needs.
#include "book/window_order.h"
#include "runtime/form.h"
#include "runtime/window_system.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <span>

namespace tirelou::testing {

inline constexpr std::array oneOfEachKindInner{
    Control{.name = "lblInner", .kind = ControlKind::Label,
            .left = 150_tw, .top = 150_tw, .width = 900_tw, .height = 300_tw, .tabIndex = 5, .caption = "Dedans"},
};

inline constexpr std::array oneOfEachKindControls{
    Control{.name = "lblTitle", .kind = ControlKind::Label,
            .left = 150_tw, .top = 150_tw, .width = 1500_tw, .height = 300_tw, .tabIndex = 0, .caption = "Titre"},
    Control{.name = "txtWord", .kind = ControlKind::TextBox,
            .left = 150_tw, .top = 600_tw, .width = 1500_tw, .height = 345_tw, .tabIndex = 1, .text = "Mot"},
    Control{.name = "cmdGo", .kind = ControlKind::CommandButton,
            .left = 150_tw, .top = 1050_tw, .width = 1500_tw, .height = 450_tw, .tabIndex = 2, .caption = "Aller"},
    Control{.name = "fraBox", .kind = ControlKind::Frame,
            .left = 1800_tw, .top = 150_tw, .width = 1200_tw, .height = 600_tw, .tabIndex = 3, .controls = oneOfEachKindInner},
    Control{.name = "imgPicture", .kind = ControlKind::Image,
            .left = 1800_tw, .top = 900_tw, .width = 900_tw, .height = 600_tw, .stretch = true},
};

// The tests' own window: one control of each kind, a label inside the panel, and
// names the tests address ("lblTitle" reads "Titre", "txtWord" "Mot", "cmdGo" "Aller").
inline constexpr Form oneOfEachKind{.name = "frmContract", .caption = "Contrat", .clientWidth = 3150_tw,
                                    .clientHeight = 1650_tw, .controls = oneOfEachKindControls};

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

// One step of a window's life on a window system, on oneOfEachKind: a call as the tests
// word it (call_words.h), "create frmAF", "show frmAF", "setCaption frmAF <control>
// <text>", "setVisible frmAF <control> 0|1", the window any of the book's.
Status performStep(WindowSystem& system, WindowEvents& events, const QString& step);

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
