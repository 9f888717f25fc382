// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace tirelou::qt {

// A widget that holds controls: a window's client area (no frame) or a framed panel.
// It is a class of its own so that assistive technology gets its controls in reading
// order (accessibility.cpp) while its children stay in stacking order.
class Container final : public QFrame {
    Q_OBJECT

public:
    explicit Container(QWidget* parent = nullptr);
};

} // namespace tirelou::qt
