// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QRegion>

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

QPoint withinAreas(QRect client, QMargins frame, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return client.topLeft();
    const QRect outer = client.marginsAdded(frame);
    QRegion shown;
    for (const QRect& area : areas)
        shown += area;
    if ((QRegion(outer) - shown).isEmpty())
        return client.topLeft();
    const auto overlap = [&](const QRect& area) {
        const QRect common = area & outer;
        return qint64(common.width()) * common.height();
    };
    const auto distance = [&](const QRect& area) {
        const QPoint between = area.center() - outer.center();
        return qint64(between.x()) * between.x() + qint64(between.y()) * between.y();
    };
    const QRect* chosen = &areas.front();
    for (const QRect& area : areas) {
        if (overlap(area) > overlap(*chosen) || (overlap(*chosen) == 0 && overlap(area) == 0 && distance(area) < distance(*chosen)))
            chosen = &area;
    }
    return withinArea(client, frame, *chosen);
}

} // namespace tirelou::qt
