// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qstrings.h"
#include "walk.h"

#include <QStringList>

namespace tirelou::testing {

// The walk's actions that take a fresh run from the splash to the window by the shortest
// way, its letters left out (none for the splash).
inline QStringList walkTo(WindowId window)
{
    QStringList actions;
    if (window == WindowId::frmSplash)
        return actions;
    for (const WalkStep& step : walkSteps()) {
        if (!step.opens)
            continue;
        actions << toQString(step.action);
        if (step.opens == window)
            return actions;
    }
    qFatal("the walk does not reach %s", nameOf(window).data());
}

// The walk's actions from one window on the screen to a later one, its letters left out.
inline QStringList walkFrom(WindowId from, WindowId to) { return walkTo(to).mid(walkTo(from).size()); }

// The walk's action that opens the window (none opens the splash).
inline QString walkStepOpening(WindowId window)
{
    for (const WalkStep& step : walkSteps())
        if (step.opens == window)
            return toQString(step.action);
    qFatal("no step of the walk opens %s", nameOf(window).data());
}

// Every step of the walk, its letters included, to the action that ends the run.
inline QStringList wholeWalk()
{
    QStringList actions;
    for (const WalkStep& step : walkSteps())
        actions << toQString(step.action);
    return actions;
}

// The action that ends the run from the farewell window.
inline const QString walkEnd = toQString(walkSteps().back().action);

} // namespace tirelou::testing
