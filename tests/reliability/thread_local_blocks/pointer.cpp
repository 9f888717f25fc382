// SPDX-License-Identifier: GPL-3.0-or-later
// One pointer of thread-local storage: an 8-byte block for each thread, the
// allocator's 32-byte class, where one block in 128 starts 16 bytes into a page.
#include <cstdlib>

thread_local void* held;

extern "C" void* holdSome()
{
    held = std::malloc(100);
    return held;
}
