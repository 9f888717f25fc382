// SPDX-License-Identifier: GPL-3.0-or-later
#include "late_screen_readers.h"

#include <QByteArray>
#include <QtGlobal>

namespace tirelou::qt {

// Qt's bridge reads the bus's ScreenReaderEnabled and IsEnabled when the bus appears
// and does not follow their changes; with this variable set it joins the bus as
// soon as the bus is there, as GTK programs do. Without a screen reader listening,
// it sends no events. A value the user set stays.
void stayOnTheAccessibilityBus()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArrayLiteral("1"));
}

} // namespace tirelou::qt
