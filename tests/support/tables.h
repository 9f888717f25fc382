// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

// A table of tests/support/ (its folder TIRELOU_SUPPORT_DIR), read at run time as the
// shell and Python tests read it: its lines in order, without comments and blank
// lines. The lines live as long as the program. Throws std::runtime_error for a table
// that cannot be read. The name is a view: a std::string made for a call's name would
// be a temporary the returned lines seem to depend on (GCC 14 and 16 warn).
const std::vector<std::string_view>& tableLines(std::string_view name);

// The words of a text apart by blanks.
std::vector<std::string_view> wordsOf(std::string_view text);

} // namespace tirelou::testing
