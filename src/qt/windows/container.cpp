// SPDX-License-Identifier: GPL-3.0-or-later
#include "container.h"

#include "conversions.h"

namespace tirelou::qt {

Container::Container(QWidget* parent, std::optional<Colour> backColor) : QFrame(parent)
{
    setAutoFillBackground(true);
    if (backColor) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, toQColor(*backColor));
        setPalette(colours);
    }
}

} // namespace tirelou::qt
