// SPDX-License-Identifier: GPL-3.0-or-later
#include "display.h"

#include "wayland_outputs.h"
#include "x_screen.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace tirelou::qt {
namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string sentence(const std::vector<std::string>& reasons);

// What a display answered: what keeps windows from opening there, or nothing and what
// it says of the screen.
struct Answer {
    std::string missing;
    std::optional<FirstScreen> screen;
};

// How long the X server may take to answer the connection. A server that was stopped
// still takes connections (the system queues them) and never answers: Qt would wait for
// ever without a word, and so would the book.
constexpr unsigned answerSeconds = 10;

// Where, and what, to say when the server gives no answer in time; set before the alarm.
int sayTo = STDERR_FILENO;
std::string noAnswerSentence;

void endWithoutAnswer(int)
{
    (void)!::write(sayTo, noAnswerSentence.data(), noAnswerSentence.size());
    ::_exit(1);
}

// What the server wrote back when it refused the connection: libxcb writes the reason
// to standard error itself, in English, so standard error is a pipe while it connects.
class ReasonCatcher {
public:
    ReasonCatcher()
    {
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (saved_ >= 0 && ::dup2(pipe_[1], STDERR_FILENO) >= 0)
            sayTo = saved_;
    }
    ReasonCatcher(const ReasonCatcher&) = delete;
    ReasonCatcher& operator=(const ReasonCatcher&) = delete;
    ~ReasonCatcher()
    {
        release();
        if (pipe_[0] >= 0)
            ::close(pipe_[0]);
    }

    // Standard error back as it was, and what was written to it meanwhile.
    std::string reason()
    {
        release();
        std::string text(1024, '\0');
        const ssize_t got = pipe_[0] >= 0 ? ::read(pipe_[0], text.data(), text.size()) : -1;
        text.resize(got > 0 ? std::size_t(got) : 0);
        return text;
    }

private:
    void release()
    {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        sayTo = STDERR_FILENO;
        if (pipe_[1] >= 0) {
            ::close(pipe_[1]);
            pipe_[1] = -1;
        }
    }

    int pipe_[2]{-1, -1};
    int saved_ = -1;
};

std::string refusal(const std::string& display, const std::string& reason)
{
    const bool authorization = reason.find("uthoriz") != std::string::npos || reason.find("MAGIC-COOKIE") != std::string::npos
                               || reason.find("protocol") != std::string::npos;
    return "l'affichage X \"" + display + "\" refuse la connexion"
           + (authorization ? std::string(" : il demande une autorisation que Tirelou n'a pas (XAUTHORITY)") : "");
}

// What keeps X11 windows from opening, or what the screen is: one connection for both.
Answer x11Answer()
{
    const std::string display = environment("DISPLAY");
    if (display.empty())
        return {"DISPLAY n'est pas défini"};
    noAnswerSentence = sentence({"l'affichage X \"" + display + "\" n'a pas répondu en " + std::to_string(answerSeconds)
                                 + " secondes"})
                       + '\n';
    struct sigaction onAlarm {}, before {};
    onAlarm.sa_handler = endWithoutAnswer;
    ::sigemptyset(&onAlarm.sa_mask);
    ::sigaction(SIGALRM, &onAlarm, &before);
    ::alarm(answerSeconds);
    int number = 0;
    ReasonCatcher catcher;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &number);
    const std::string refused = catcher.reason();
    const int error = xcb_connection_has_error(connection);
    Answer answer;
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        answer.missing = "l'affichage X \"" + display + "\" n'a pas d'écran " + std::to_string(number);
    } else if (error != 0 && !refused.empty()) {
        answer.missing = refusal(display, refused);
    } else if (error != 0) {
        answer.missing = "l'affichage X \"" + display + "\" ne répond pas";
    } else {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < number && screens.rem; ++i)
            xcb_screen_next(&screens);
        answer.screen = readXScreen(connection, *screens.data, number);
    }
    xcb_disconnect(connection);
    ::alarm(0);
    ::sigaction(SIGALRM, &before, nullptr);
    return answer;
}

// What keeps Wayland windows from opening, or nothing. The socket is found as
// libwayland finds it.
std::string waylandMissing()
{
    std::string socketPath = environment("WAYLAND_DISPLAY");
    if (socketPath.empty())
        socketPath = "wayland-0";
    if (socketPath.front() != '/') {
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "aucun compositeur Wayland ne peut être trouvé, XDG_RUNTIME_DIR n'étant pas défini";
        socketPath = runtime + '/' + socketPath;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path)
        return "le chemin du socket Wayland " + socketPath + " est trop long";
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    return answers ? "" : "aucun compositeur Wayland ne répond à " + socketPath;
}

// Platforms with no display of their own to open (offscreen, minimal, a framebuffer...)
// are left to Qt, which says when one cannot start. vkkhrdisplay starts on any machine
// with Vulkan but shows Vulkan surfaces only: the book's windows would never appear.
Answer answerOf(const std::string& platform)
{
    if (platform == "xcb")
        return x11Answer();
    if (platform.starts_with("wayland")) {
        Answer answer{waylandMissing()};
        if (answer.missing.empty())
            answer.screen = readWaylandScreen();
        return answer;
    }
    if (platform == "vkkhrdisplay")
        return {"la plateforme d'affichage \"vkkhrdisplay\" ne montre que des surfaces Vulkan, aucune fenêtre du livre"};
    return {};
}

// The platforms the book looks for when the user names none, in this order, each with
// the variable that tells a display of its kind is there.
struct Candidate {
    const char* platform;
    const char* variable;
};
constexpr std::array candidates{Candidate{"xcb", "DISPLAY"}, Candidate{"wayland", "WAYLAND_DISPLAY"}};

std::string sentence(const std::vector<std::string>& reasons)
{
    std::string text = "Tirelou ne peut pas afficher ses fenêtres : ";
    for (std::size_t i = 0; i < reasons.size(); ++i)
        text += (i == 0 ? "" : ", et ") + reasons[i];
    return text + ".";
}

} // namespace

Display findDisplay()
{
    std::vector<std::string> reasons;
    // Set by the user, the platform stands; Qt tries a list "a;b" in its order, and is
    // handed the rest of it from the first that answers, so that it does not start one
    // that cannot show the book.
    if (const std::string requested = environment("QT_QPA_PLATFORM"); !requested.empty()) {
        std::istringstream platforms(requested);
        std::string rest;
        for (std::string platform; std::getline(platforms, platform, ';');) {
            Answer answer = answerOf(platform.substr(0, platform.find(':')));
            if (answer.missing.empty()) {
                std::getline(platforms, rest, '\0');
                const std::string handed = rest.empty() ? platform : platform + ';' + rest;
                return {.platform = reasons.empty() ? "" : handed, .screen = answer.screen};
            }
            reasons.push_back(std::move(answer.missing));
        }
        return {.missing = sentence(reasons)};
    }
    for (const Candidate& candidate : candidates) {
        if (environment(candidate.variable).empty())
            continue;
        Answer answer = answerOf(candidate.platform);
        if (answer.missing.empty())
            return {.platform = candidate.platform, .screen = answer.screen};
        reasons.push_back(std::move(answer.missing));
    }
    if (reasons.empty())
        reasons.push_back("aucun bureau n'est indiqué (ni DISPLAY ni WAYLAND_DISPLAY n'est défini)");
    return {.missing = sentence(reasons)};
}

} // namespace tirelou::qt
