// SPDX-License-Identifier: GPL-3.0-or-later
// A library planted under a system library's name in the folder the book is started
// from: if the loader ever takes it, its constructor says so and ends the process.
#include <unistd.h>

namespace {

[[gnu::constructor]] void announce()
{
    static const char message[] = "the planted library ran\n";
    (void)!::write(2, message, sizeof message - 1);
    ::_exit(99);
}

} // namespace
