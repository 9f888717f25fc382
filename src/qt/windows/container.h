// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/colour.h"

#include <QFrame>

#include <optional>

namespace tirelou::qt {

// A widget that holds controls: a window's client area (no frame) or a framed panel.
// It is a class of its own so that assistive technology gets its controls in reading
// order (accessibility.cpp) while its children stay in stacking order. Without a
// colour of its own it takes the system's window colour.
class Container final : public QFrame {
    Q_OBJECT

public:
    Container(QWidget* parent, std::optional<Colour> backColor);
};

} // namespace tirelou::qt
