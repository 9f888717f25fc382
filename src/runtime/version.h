// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tirelou {

struct Version {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t revision = 0;
};

// "1.0.0": plain decimal numbers, no leading zeros.
std::string versionNumbers(Version version);

// "Version 1.0.0", as the splash shows it.
std::string versionText(Version version);

} // namespace tirelou
