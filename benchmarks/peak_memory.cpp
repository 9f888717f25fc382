// SPDX-License-Identifier: GPL-3.0-or-later
#include "peak_memory.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace tirelou::benchmarks {

// Reads the peak figure the kernel keeps for this process and prints it; a missing file or line
// becomes nullopt, then false.
std::optional<long> peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    // stol skips the blanks and stops before the unit: the sample gives 51234.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6)); // "VmHWM:    51234 kB"
    return std::nullopt;
}

bool printPeakResident()
{
    const std::optional<long> peak = peakResidentKiB();
    if (!peak) {
        std::fprintf(stderr, "no VmHWM in /proc/self/status\n");
        return false;
    }
    std::printf("peak_resident_kib %ld\n", *peak);
    return true;
}

} // namespace tirelou::benchmarks
