// SPDX-License-Identifier: GPL-3.0-or-later
#include "display.h"

#include "wayland_outputs.h"
#include "x_screen.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// What a display answered: what keeps windows from opening there, or nothing and what
// it says of the screen.
struct Answer {
    std::string missing;
    std::optional<FirstScreen> screen;
};

// What keeps X11 windows from opening, or what the screen is: one connection for both.
Answer x11Answer()
{
    const std::string display = environment("DISPLAY");
    if (display.empty())
        return {"DISPLAY n'est pas défini"};
    int number = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &number);
    const int error = xcb_connection_has_error(connection);
    Answer answer;
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        answer.missing = "l'affichage X \"" + display + "\" n'a pas d'écran " + std::to_string(number);
    } else if (error != 0) {
        answer.missing = "l'affichage X \"" + display + "\" ne répond pas";
    } else {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < number && screens.rem; ++i)
            xcb_screen_next(&screens);
        answer.screen = readXScreen(connection, *screens.data, number);
    }
    xcb_disconnect(connection);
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
// are left to Qt.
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
    // Set by the user, the platform stands; Qt tries a list "a;b" in its order.
    if (const std::string requested = environment("QT_QPA_PLATFORM"); !requested.empty()) {
        std::istringstream platforms(requested);
        for (std::string platform; std::getline(platforms, platform, ';');) {
            Answer answer = answerOf(platform.substr(0, platform.find(':')));
            if (answer.missing.empty())
                return {.screen = answer.screen};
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
