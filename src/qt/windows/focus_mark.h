// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPaintEvent>
#include <QWidget>

namespace tirelou::qt {

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double contrast(const QColor& a, const QColor& b);

// Black or white, whichever stands out more against the background.
QColor standingOut(const QColor& background);

// Draws the keyboard focus as two rings along the focused control's edge: the outer
// one black or white, whichever stands out more against the page the control sits
// on, the inner one likewise against the control's own face. The style's own mark
// (a blue border, a tint) stands out too little on the book's colours for a child
// with low vision to find.
void paintFocusMark(QWidget& control);

// A push button or text box of the book: the style draws it, then the focus mark.
template <typename Control>
class FocusMarked final : public Control {
public:
    using Control::Control;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Control::paintEvent(event);
        if (this->hasFocus())
            paintFocusMark(*this);
    }
};

} // namespace tirelou::qt
