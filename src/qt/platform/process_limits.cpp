// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_limits.h"

#include <QLibraryInfo>
#include <QVersionNumber>

#include <malloc.h>
#include <sys/resource.h>

#include <string>

namespace tirelou::qt {
namespace {

// The least with which the whole book walks, every picture drawn and nothing said,
// measured on Xvfb with openbox: open files (ulimit -n) and address space (ulimit -v).
// One file or one MiB less, and a picture's decoder is not loaded (its page shows no
// picture), the X server's shared images are refused and Qt crashes, or a page is
// not painted. The two releases' libraries need different room.
struct Least {
    rlim_t files;
    rlim_t mebibytes;
};
Least least()
{
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        return {9, 104}; // Debian 13: Qt 6.8, glibc 2.41
    return {10, 115};    // Debian 12: Qt 6.4, glibc 2.36
}

} // namespace

std::string limitsTooLow()
{
    const Least needed = least();
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < needed.files)
        return "Tirelou ne peut pas démarrer : il ne peut ouvrir que " + std::to_string(files.rlim_cur)
               + " fichiers à la fois (ulimit -n), il lui en faut " + std::to_string(needed.files) + ".";
    rlimit memory{};
    if (::getrlimit(RLIMIT_AS, &memory) == 0 && memory.rlim_cur != RLIM_INFINITY && memory.rlim_cur < needed.mebibytes << 20)
        return "Tirelou ne peut pas démarrer : sa mémoire est limitée à " + std::to_string(memory.rlim_cur >> 20)
               + " Mo (ulimit -v), il lui en faut " + std::to_string(needed.mebibytes) + ".";
    return "";
}

void allocateFromOneHeap()
{
    ::mallopt(M_ARENA_MAX, 1);
}

} // namespace tirelou::qt
