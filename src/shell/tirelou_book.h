// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"
#include "runtime/book.h"

namespace tirelou {

// Tirelou's own description of itself: its build properties and its seven windows.
const Book& tirelouBook();

} // namespace tirelou
