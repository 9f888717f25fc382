// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_failures.h"

#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

namespace tirelou::qt {
namespace {

QtMessageHandler toolkitHandler = nullptr;
std::terminate_handler toolkitTerminate = nullptr;

[[noreturn]] void endWith(const std::string& sentence)
{
    // Two threads may meet the same failure (a lost connection): one sentence, one end.
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set())
        for (;;)
            ::pause();
    const std::string line = sentence + '\n';
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    // Nothing more is run: the toolkit is in no state to tidy up.
    std::_Exit(1);
}

std::string memorySentence()
{
    return "Tirelou doit s'arrêter : la mémoire manque.";
}

// The platform named in the environment, for the sentence; Qt's message names none.
std::string platformSentence()
{
    const char* requested = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = requested && *requested ? std::string(" \"") + requested + '"' : "";
    return "Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage" + platform
           + " est inconnue ou ne peut pas démarrer.";
}

struct Failure {
    const char* toolkitWords; // how the toolkit's message begins
    std::string (*sentence)();
};
constexpr std::array failures{
    Failure{"This application failed to start because no Qt platform plugin could be initialized", platformSentence},
    // libxcb's error 3, in the toolkit's two wordings: no memory for the connection.
    Failure{"The X11 connection broke (error 3)", memorySentence},
    Failure{"The X11 connection broke: Out of memory", memorySentence},
    Failure{"The X11 connection broke", [] { return std::string("Tirelou doit s'arrêter : la connexion au serveur X est perdue."); }},
    Failure{"The Wayland connection broke",
            [] { return std::string("Tirelou doit s'arrêter : la connexion au compositeur Wayland est perdue."); }},
    // Whoever started the thread would wait for its work for ever.
    Failure{"QThread::start: Thread creation error", memorySentence},
};

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (const Failure& failure : failures) {
        if (message.startsWith(QLatin1String(failure.toolkitWords)))
            endWith(failure.sentence());
    }
    // A platform not found or not loaded is said by the sentence above when none
    // starts, and is no news when a later one of the list does.
    if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0
        && (message.startsWith(QLatin1String("Could not find the Qt platform plugin"))
            || message.startsWith(QLatin1String("Could not load the Qt platform plugin"))))
        return;
    toolkitHandler(type, context, message);
}

} // namespace

void endToolkitFailuresInFrench()
{
    toolkitHandler = qInstallMessageHandler(onToolkitMessage);
    // Memory run out where no call of the book can report it: in painting, in the toolkit's
    // own events. Any other exception stays a fault to see.
    toolkitTerminate = std::set_terminate([] {
        try {
            if (const std::exception_ptr current = std::current_exception())
                std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            endWith(memorySentence());
        } catch (...) {
        }
        toolkitTerminate();
    });
}

} // namespace tirelou::qt
