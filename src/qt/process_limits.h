// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tirelou::qt {

// What the process's limits deny the book, in one sentence, or nothing. Below these the
// toolkit fails somewhere in its start or in a page, some of it by a crash of its own:
// the book says so before it starts instead.
std::string limitsTooLow();

} // namespace tirelou::qt
