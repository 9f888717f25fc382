// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Tirelou's start-up: a bare Qt Widgets window of the splash's
// client size holding the same kinds of controls with the same texts, ending once its
// first paint has reached the screen. It links Qt only.
//   --splash-fonts  gives the controls the splash's fonts (the installed look-alikes at
//                   the splash's sizes), to tell the fonts' share of the start-up apart
//   --peak-memory   prints the peak resident memory (VmHWM) at the end
#include "paint_watcher.h"
#include "peak_memory.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

struct FontSpec {
    const char* family = nullptr; // nullptr: Qt's default font
    int pixelSize = 0;
    bool bold = false;
};

struct Place {
    const char* text;
    QRect geometry;
    FontSpec splashFont;
};

// Where the splash puts its controls, in its panel, and what they read.
constexpr std::array labels{
    Place{"École Secondaire Belrocque", {8, 16, 457, 17}, {"Liberation Sans", 11}},
    Place{"Version 1.0.0", {272, 192, 197, 19}, {"Roboto Slab", 16, true}},
    Place{"De A à Z", {376, 156, 85, 25}, {"Roboto Slab", 21, true}},
    Place{"L'alphabet pour enfants", {112, 47, 294, 35}, {"League Spartan", 29, true}},
    Place{"Tirelou", {184, 88, 129, 52}, {"Comic Neue", 37}},
    Place{"", {24, 104, 124, 92}, {}}, // where the splash has its picture
};
constexpr Place button{"Visionner\nl'alphabet", {8, 216, 121, 49}, {"League Spartan", 16}};
constexpr Place textBox{"Par Morvaine", {288, 216, 177, 25}, {"League Spartan", 19}};

void place(QWidget* widget, const Place& where, bool splashFonts)
{
    widget->setGeometry(where.geometry);
    if (!splashFonts || !where.splashFont.family)
        return;
    QFont font(QString::fromLatin1(where.splashFont.family));
    font.setPixelSize(where.splashFont.pixelSize);
    font.setBold(where.splashFont.bold);
    widget->setFont(font);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool splashFonts = arguments.contains(QStringLiteral("--splash-fonts"));
    const tirelou::benchmarks::QuitAfterFirstPaint quit;

    // Framed by itself, as the splash is, so that the window manager does the same for both.
    QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    window.resize(492, 283);
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(8, 8, 472, 270);
    for (const Place& label : labels) {
        auto* widget = new QLabel(panel);
        place(widget, label, splashFonts);
        widget->setText(QString::fromUtf8(label.text));
    }
    auto* push = new QPushButton(panel);
    place(push, button, splashFonts);
    push->setText(QString::fromUtf8(button.text));
    auto* box = new QLineEdit(panel);
    place(box, textBox, splashFonts);
    box->setText(QString::fromUtf8(textBox.text));
    window.show();

    const int status = QApplication::exec();
    if (arguments.contains(QStringLiteral("--peak-memory")) && !tirelou::benchmarks::printPeakResident())
        return 1;
    return status;
}
