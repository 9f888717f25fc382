// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tirelou::qt {

// What the process's limits deny the book, in one sentence, or nothing. Below these the
// toolkit fails somewhere in its start or in a page, some of it by a crash of its own:
// the book says so before it starts instead.
std::string limitsTooLow();

// Every thread allocates from the one main heap. glibc would reserve 64 MiB of address
// space for each thread's own heap, as many as the toolkit's threads and their timing
// make, so that under an address-space limit (ulimit -v) the room left for the X
// server's shared images and the pictures would depend on the threads' timing.
void allocateFromOneHeap();

} // namespace tirelou::qt
