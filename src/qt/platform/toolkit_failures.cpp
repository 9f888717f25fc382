// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_failures.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <mutex>
#include <string>

namespace tirelou::qt {
namespace {

QtMessageHandler toolkitHandler = nullptr;
std::atomic<bool> platformStarting = false;

// What the toolkit says while its platform starts, held until the start is known to
// have worked: a platform that cannot start says why in English first (linuxfb,
// minimalegl), where the book's one sentence says it.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString message;
};
QList<HeldMessage> heldMessages; // the toolkit's threads may speak too
std::mutex heldMessagesLock;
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

// A thread refused has two causes the system gives the same error for (EAGAIN): no room
// for its stack, or no more threads for this user (ulimit -u). Room for one more stack
// tells them apart.
std::string threadSentence()
{
    std::size_t stack = 8 << 20;
    pthread_attr_t attributes;
    if (::pthread_getattr_default_np(&attributes) == 0) {
        ::pthread_attr_getstacksize(&attributes, &stack);
        ::pthread_attr_destroy(&attributes);
    }
    void* room = ::mmap(nullptr, stack, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return memorySentence();
    ::munmap(room, stack);
    return "Tirelou doit s'arrêter : le système lui refuse un fil d'exécution de plus (ulimit -u).";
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
    Failure{"QThread::start: Thread creation error", threadSentence},
};

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A platform plugin that cannot start often aborts with words of its own (eglfs with
    // no DRM device, minimalegl with no EGL display): any fatal message while it starts.
    for (const Failure& failure : failures) {
        if (message.startsWith(QLatin1String(failure.toolkitWords)))
            endWith(failure.sentence());
    }
    if (type == QtFatalMsg && platformStarting)
        endWith(platformSentence());
    if (platformStarting) {
        const std::lock_guard lock(heldMessagesLock);
        heldMessages.append({type, QByteArray(context.category ? context.category : ""), message});
        return;
    }
    // Qt 6.8 switches a locale whose characters are not UTF-8 (C, as `env -i` leaves
    // it) to its UTF-8 twin, and says so in English: the book's texts are its own and
    // UTF-8 whatever the locale, so there is nothing to tell its user.
    if (message.startsWith(QLatin1String("Detected locale \""))
        && message.contains(QLatin1String("which is not UTF-8.\nQt depends on a UTF-8 locale, and has switched to")))
        return;
    // A platform not found or not loaded is said by the sentence above when none
    // starts, and is no news when a later one of the list does.
    if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0
        && (message.startsWith(QLatin1String("Could not find the Qt platform plugin"))
            || message.startsWith(QLatin1String("Could not load the Qt platform plugin"))))
        return;
    toolkitHandler(type, context, message);
}

} // namespace

void platformStarts()
{
    platformStarting = true;
}

void platformStarted(const std::string& failure)
{
    if (!failure.empty())
        endWith(failure);
    platformStarting = false;
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(heldMessagesLock);
        held.swap(heldMessages);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        onToolkitMessage(message.type, context, message.message);
    }
}

void endToolkitFailuresInFrench()
{
    toolkitHandler = qInstallMessageHandler(onToolkitMessage);
    // A write to the X server's connection after the server went would end the process
    // by SIGPIPE, silently, whenever it comes before the toolkit has read the end: caught,
    // the write fails and the toolkit says the connection broke. A handler, not SIG_IGN,
    // so that no program started from here inherits it.
    struct sigaction onBrokenPipe {};
    onBrokenPipe.sa_handler = [](int) {};
    ::sigemptyset(&onBrokenPipe.sa_mask);
    onBrokenPipe.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &onBrokenPipe, nullptr);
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
