// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tirelou::qt {
namespace {

// As Qt checks a runtime folder: a folder, not a link, the user's, mode 0700.
bool privateFolder(const std::string& path)
{
    struct stat folder {};
    return !path.empty() && ::lstat(path.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)
           && folder.st_uid == ::geteuid() && (folder.st_mode & 07777) == 0700;
}

} // namespace

void useAnExistingRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && privateFolder(runtime))
        return;
    const char* home = std::getenv("HOME");
    for (const std::string& folder : {"/run/user/" + std::to_string(::geteuid()), std::string(home ? home : "")}) {
        if (privateFolder(folder)) {
            ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
            return;
        }
    }
}

} // namespace tirelou::qt
