// SPDX-License-Identifier: GPL-3.0-or-later
// Thread-local storage that fills glibc's spare static block, so that the next
// library loaded gets its thread-local storage allocated for each thread.
thread_local char filler[480];

extern "C" char* touchFiller()
{
    filler[0] = 1;
    return filler;
}
