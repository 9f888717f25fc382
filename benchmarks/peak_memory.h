// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace tirelou::benchmarks {

// The process's peak resident memory so far (VmHWM), in KiB; empty if /proc does not tell.
std::optional<long> peakResidentKiB();

// Prints "peak_resident_kib <n>" on stdout, the line run-benchmarks reads; false if unknown.
bool printPeakResident();

} // namespace tirelou::benchmarks
