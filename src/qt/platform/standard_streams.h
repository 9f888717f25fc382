// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Gives a closed standard input, output or error /dev/null. Started with one of them
// closed, the book would otherwise hand that number to the first file it opens (the
// X connection), and the first warning written to standard error would go into the
// connection and stall it. Call first, before anything opens a file.
void openClosedStandardStreams();

} // namespace tirelou::qt
