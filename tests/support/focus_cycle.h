// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tirelou::testing {

// The names of the controls the focus visits: where it is, then after each of
// `presses` presses of a key (Tab, or Shift+Tab for the cycle backwards).
template <typename Press, typename FocusName>
QStringList focusVisits(qsizetype presses, Press&& press, FocusName&& focusName)
{
    QStringList visited{focusName()};
    for (qsizetype i = 0; i < presses; ++i) {
        press();
        visited.append(focusName());
    }
    return visited;
}

} // namespace tirelou::testing
