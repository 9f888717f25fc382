// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font.h"
#include "runtime/build_properties.h"
#include "window_definition.h"

#include <span>
#include <vector>

namespace tirelou {

// The build's description of itself, handed to the platform at start-up: there is
// no start procedure, so the first window is the start window.
struct Book {
    BuildProperties build;
    std::vector<WindowDefinition> windows; // in window order: a WindowId is an index into it
    std::span<const FontSubstitute> fonts;  // the look-alikes that stand in for the fonts the windows name
};

} // namespace tirelou
