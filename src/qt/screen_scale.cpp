// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_scale.h"

#include "conversions.h"
#include "runtime/book.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace tirelou::qt {
namespace {

// The window manager's frame around a window with a title bar, as most draw it.
constexpr int frameWidth = 8, frameHeight = 38;
constexpr double baseDpi = 96;

std::optional<double> positiveNumber(const char* text, bool whole)
{
    char* end = nullptr;
    errno = 0;
    const double value = whole ? double(std::strtol(text, &end, 10)) : std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// The variable's value when it is a positive number; otherwise it goes, with a line.
std::optional<double> setting(const char* name, bool whole)
{
    const char* text = std::getenv(name);
    if (!text)
        return std::nullopt;
    if (const auto value = positiveNumber(text, whole))
        return value;
    std::cerr << "Tirelou ignore " << name << "=\"" << text << "\", qui n'est pas un nombre "
              << (whole ? "entier " : "") << "positif.\n";
    ::unsetenv(name);
    return std::nullopt;
}

std::string french(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    std::string written = text;
    std::replace(written.begin(), written.end(), '.', ',');
    return written;
}

// The book's largest window, frames included, in logical pixels.
struct Size {
    double width = 0, height = 0;
};
Size largestWindow(const Book& book)
{
    Size largest;
    for (const WindowDefinition& window : book.windows) {
        const Form& form = *window.description;
        // A window without a title bar draws its own three-pixel frame.
        const int width = pixels(form.clientWidth) + (form.hasTitleBar() ? frameWidth : 6);
        const int height = pixels(form.clientHeight) + (form.hasTitleBar() ? frameHeight : 6);
        largest = {std::max(largest.width, double(width)), std::max(largest.height, double(height))};
    }
    return largest;
}

std::optional<std::string> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1 << 16), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<std::string> value;
    if (reply->type == type)
        value.emplace(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// What X says of the screen: its work area (the screen less the desktop's panels) and
// the desktop's font resolution, which Qt scales by as well.
struct XScreen {
    Size workArea;
    double dpi = baseDpi;
};
std::optional<XScreen> xScreen()
{
    int number = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &number);
    std::optional<XScreen> found;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < number && screens.rem; ++i)
            xcb_screen_next(&screens);
        const xcb_screen_t& screen = *screens.data;
        XScreen seen{{double(screen.width_in_pixels), double(screen.height_in_pixels)}};
        const char workAreaName[] = "_NET_WORKAREA";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof workAreaName - 1, workAreaName), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const auto area = property(connection, screen.root, atom->atom, XCB_ATOM_CARDINAL);
            if (area && area->size() >= 4 * sizeof(std::uint32_t)) {
                std::uint32_t box[4];
                std::memcpy(box, area->data(), sizeof box);
                if (box[2] > 0 && box[3] > 0)
                    seen.workArea = {double(box[2]), double(box[3])};
            }
        }
        std::free(atom);
        if (const auto resources = property(connection, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING)) {
            const std::size_t at = resources->find("Xft.dpi:");
            if (at != std::string::npos && (at == 0 || (*resources)[at - 1] == '\n')) {
                const double dpi = std::atof(resources->c_str() + at + 8);
                if (std::isfinite(dpi) && dpi > 0)
                    seen.dpi = dpi;
            }
        }
        found = seen;
    }
    xcb_disconnect(connection);
    return found;
}

} // namespace

void useAScaleTheBookFits(const Book& book, bool x11)
{
    const std::optional<double> scale = setting("QT_SCALE_FACTOR", false);
    const std::optional<double> fontDpi = setting("QT_FONT_DPI", true);
    const std::optional<XScreen> screen = x11 ? xScreen() : std::nullopt;
    if (!screen)
        return;
    // Qt scales by QT_SCALE_FACTOR and by the font resolution over 96 dpi.
    const double asked = scale.value_or(1) * (fontDpi.value_or(screen->dpi) / baseDpi);
    const Size largest = largestWindow(book);
    const double fits = std::min(screen->workArea.width / largest.width, screen->workArea.height / largest.height);
    const double usable = std::max(1.0, std::min(asked, fits));
    if (std::abs(usable - asked) < 1e-9)
        return;
    char factor[32];
    std::snprintf(factor, sizeof factor, "%.17g", scale.value_or(1) * (usable / asked));
    ::setenv("QT_SCALE_FACTOR", factor, 1);
    std::cerr << "Tirelou met ses fenêtres à l'échelle " << french(usable) << " au lieu de " << french(asked)
              << (usable < asked ? ", pour qu'elles tiennent sur l'écran.\n" : ", pour que ses textes restent lisibles.\n");
}

} // namespace tirelou::qt
