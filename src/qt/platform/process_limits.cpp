// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_limits.h"

#include <malloc.h>
#include <sys/resource.h>

#include <string>

namespace tirelou::qt {
namespace {

// The whole book walks with 10 open files and 120 MB of address space on Debian 12;
// the rest leaves room for a desktop with more fonts or a larger screen.
constexpr rlim_t leastFiles = 32;
constexpr rlim_t leastAddressSpace = rlim_t(160) << 20;

} // namespace

std::string limitsTooLow()
{
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < leastFiles)
        return "Tirelou ne peut pas démarrer : il ne peut ouvrir que " + std::to_string(files.rlim_cur)
               + " fichiers à la fois (ulimit -n), il lui en faut " + std::to_string(leastFiles) + ".";
    rlimit memory{};
    if (::getrlimit(RLIMIT_AS, &memory) == 0 && memory.rlim_cur != RLIM_INFINITY && memory.rlim_cur < leastAddressSpace)
        return "Tirelou ne peut pas démarrer : sa mémoire est limitée à " + std::to_string(memory.rlim_cur >> 20)
               + " Mo (ulimit -v), il lui en faut " + std::to_string(leastAddressSpace >> 20) + ".";
    return "";
}

void allocateFromOneHeap()
{
    ::mallopt(M_ARENA_MAX, 1);
}

} // namespace tirelou::qt
