// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <algorithm>

namespace tirelou::qt {
namespace {

// The client's place along one direction: from its frame's start, within [first, last].
int along(int wanted, int size, int frameBefore, int frameAfter, int first, int last)
{
    const int lowest = first + frameBefore;
    const int highest = last - frameAfter - size + 1;
    return highest < lowest ? lowest : std::clamp(wanted, lowest, highest);
}

} // namespace

QPoint withinArea(QRect client, QMargins frame, QRect area)
{
    return {along(client.x(), client.width(), frame.left(), frame.right(), area.left(), area.right()),
            along(client.y(), client.height(), frame.top(), frame.bottom(), area.top(), area.bottom())};
}

} // namespace tirelou::qt
