// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"
#include "runtime/window_definition.h"

namespace tirelou {

// A window's definition, by its place: each window's own folder defines its
// specialization, so the book lists them in window order without restating it.
template <WindowId>
WindowDefinition windowDefinition();

} // namespace tirelou
