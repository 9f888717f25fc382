// SPDX-License-Identifier: GPL-3.0-or-later
#include "version.h"

namespace tirelou {

std::string versionNumbers(Version version)
{
    return std::to_string(version.major) + '.' + std::to_string(version.minor) + '.' + std::to_string(version.revision);
}

std::string versionText(Version version)
{
    return "Version " + versionNumbers(version);
}

} // namespace tirelou
