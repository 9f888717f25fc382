// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_mark.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tirelou::qt {
namespace {

// Relative luminance and contrast ratio, as WCAG defines them.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor standingOut(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

void paintFocusMark(QWidget& control)
{
    const QWidget* page = control.parentWidget();
    const QColor pageColour = page ? page->palette().color(QPalette::Window) : control.palette().color(QPalette::Window);
    const QPalette::ColorRole faceRole = qobject_cast<QLineEdit*>(&control) ? QPalette::Base : QPalette::Button;
    QPainter painter(&control);
    painter.setPen(Qt::NoPen);
    const QRect outer = control.rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    for (const auto& [ring, colour] : {std::pair{outer, standingOut(pageColour)},
                                       std::pair{inner, standingOut(control.palette().color(faceRole))}}) {
        const QRegion band = QRegion(ring).subtracted(ring.adjusted(1, 1, -1, -1));
        for (const QRect& part : band)
            painter.fillRect(part, colour);
    }
}

} // namespace tirelou::qt
