// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tirelou::qt {

// An opaque label that writes its caption from its top edge; an auto-size one
// fits itself to its caption on one line.
class LabelControl final : public QLabel {
    Q_OBJECT

public:
    LabelControl(bool autoSize, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    bool autoSize() const { return autoSize_; }

private:
    void fit();

    bool autoSize_;
};

} // namespace tirelou::qt
