// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Tirelou's start-up: a bare Qt Widgets window of the splash's
// client size holding the same kinds of controls, in Qt's default look, ending once
// its first paint has reached the screen. With --peak-memory it then prints its VmHWM.
#include "first_paint.h"
#include "peak_memory.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

struct LabelPlace {
    const char* text;
    QRect geometry;
};

// Roughly where the splash puts its controls, so that both paint about as much.
constexpr std::array labels{
    LabelPlace{"Licence", {8, 16, 457, 17}},      LabelPlace{"Version", {272, 192, 197, 19}},
    LabelPlace{"Plateforme", {376, 156, 85, 25}}, LabelPlace{"Société", {112, 47, 294, 35}},
    LabelPlace{"Produit", {184, 88, 129, 52}},    LabelPlace{"Copyright", {24, 104, 124, 92}},
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const tirelou::benchmarks::QuitAfterFirstPaint quit;

    QWidget window;
    window.resize(492, 283);
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(8, 8, 472, 270);
    for (const LabelPlace& label : labels)
        (new QLabel(QString::fromUtf8(label.text), panel))->setGeometry(label.geometry);
    (new QPushButton(QStringLiteral("Entrer"), panel))->setGeometry(8, 216, 121, 49);
    (new QLineEdit(QStringLiteral("Texte"), panel))->setGeometry(288, 216, 177, 25);
    window.show();

    const int status = QApplication::exec();
    if (QCoreApplication::arguments().contains(QStringLiteral("--peak-memory")) && !tirelou::benchmarks::printPeakResident())
        return 1;
    return status;
}
