// SPDX-License-Identifier: GPL-3.0-or-later
#include "late_screen_readers.h"

#include <QByteArray>
#include <QtGlobal>

namespace tirelou::qt {

// Qt 6.4's bridge reads the bus's ScreenReaderEnabled and IsEnabled when the bus
// appears and does not follow their changes; with this variable set it joins the bus
// as soon as the bus is there, as GTK programs do. Without a screen reader listening,
// it sends no events. A value the user set stays. Qt 6.8 follows the status itself
// (checked: Orca started after the book finds it there without the variable).
void stayOnTheAccessibilityBus()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArrayLiteral("1"));
#endif
}

} // namespace tirelou::qt
