// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_control.h"

namespace tirelou::qt {

LabelControl::LabelControl(bool autoSize, QWidget* parent) : QLabel(parent), autoSize_(autoSize)
{
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
}

void LabelControl::setCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        fit();
}

// A right-aligned label keeps its right edge, so the column it ends stays aligned.
void LabelControl::fit()
{
    const QFontMetrics metrics(font());
    const QSize fitted(metrics.horizontalAdvance(text()), metrics.height());
    QRect area = geometry();
    if (alignment() & Qt::AlignRight)
        area.setLeft(area.right() + 1 - fitted.width());
    area.setSize(fitted);
    setGeometry(area);
}

} // namespace tirelou::qt
