// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>

#include <optional>

class QAccessibleInterface;

namespace tirelou::qt {

// The answers the book gives in place of Qt 6.4's AT-SPI bridge, where the bridge
// answers wrong, or nothing to leave the call to it. `target` is the object called
// (null if none), `replies` the call's declared output signature, `service` the book's
// own name on the bus.
std::optional<QDBusMessage> bookAnswer(const QDBusMessage& call, QAccessibleInterface* target, const QString& replies,
                                       const QString& service);

} // namespace tirelou::qt
