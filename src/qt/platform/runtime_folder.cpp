// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime_folder.h"

#include <QLibraryInfo>
#include <QString>
#include <QVersionNumber>
#include <QtGlobal>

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

// A folder that is there and in which nothing can be made, whoever asks.
constexpr char nowhere[] = "/proc";

QtMessageHandler toolkitHandler = nullptr;

// Qt's warnings that it could not make its runtime folder there, or that it tries to.
void withoutWordsOnNowhere(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:"))
        && message.contains(QLatin1String(nowhere) + QLatin1String("/runtime-")))
        return;
    toolkitHandler(type, context, message);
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
    // Qt 6.8 asks for the runtime folder only where a program uses it, which the book does not.
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        return;
    ::setenv("TMPDIR", nowhere, 1);
    toolkitHandler = qInstallMessageHandler(withoutWordsOnNowhere);
}

} // namespace tirelou::qt
