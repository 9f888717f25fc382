// SPDX-License-Identifier: GPL-3.0-or-later
#include "container.h"

namespace tirelou::qt {

Container::Container(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
}

} // namespace tirelou::qt
