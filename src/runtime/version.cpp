// SPDX-License-Identifier: GPL-3.0-or-later
#include "version.h"

namespace tirelou {

std::string versionText(Version version)
{
    return "Version " + std::to_string(version.major) + '.' + std::to_string(version.minor) + '.'
         + std::to_string(version.revision);
}

} // namespace tirelou
