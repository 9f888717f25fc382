// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/build_properties.h"
#include "window_definition.h"

#include <array>

namespace tirelou {

// The build's description of itself, handed to the platform at start-up: there is
// no start procedure, so the first window is the start window.
struct Book {
    BuildProperties build;
    std::array<WindowDefinition, windowCount> windows;
};

} // namespace tirelou
