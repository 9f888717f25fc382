// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_screen.h"

#include <xcb/randr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tirelou::qt {
namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked)
{
    const auto reply = owned(xcb_intern_atom_reply(connection, asked, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, std::string_view name)
{
    return xcb_intern_atom(connection, 1, std::uint16_t(name.size()), name.data());
}

std::optional<std::string> property(xcb_connection_t* connection, xcb_get_property_cookie_t asked, xcb_atom_t type)
{
    const auto reply = owned(xcb_get_property_reply(connection, asked, nullptr));
    if (!reply || reply->type != type)
        return std::nullopt;
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

// A number as Qt reads one from the X resources: the whole text, spaces around it
// allowed, rounded to a whole dot per inch.
std::optional<double> wholeDpi(std::string_view text)
{
    const std::string value(text);
    char* end = nullptr;
    const double dpi = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || value.find_first_not_of(" \t", std::size_t(end - value.c_str())) != std::string::npos ||
        !std::isfinite(dpi) || std::round(dpi) < 1)
        return std::nullopt;
    return std::round(dpi);
}

// Xft.dpi among the resources, only as xrdb writes it, a tab after the colon: Qt
// reads no other form, and a resolution Qt does not draw at must not scale the book.
std::optional<double> resourceDpi(const std::string& resources)
{
    constexpr std::string_view name = "Xft.dpi:\t";
    for (std::size_t at = resources.find(name); at != std::string::npos; at = resources.find(name, at + 1)) {
        if (at != 0 && resources[at - 1] != '\n')
            continue;
        const std::size_t from = at + name.size();
        return wholeDpi(std::string_view(resources).substr(from, resources.find('\n', from) - from));
    }
    return std::nullopt;
}

// What a settings daemon publishes: a byte order, a serial, a count, then each setting
// (type, name, serial of its last change, value). The value of the integer setting of
// that name, where it publishes one.
std::optional<std::int32_t> settingsInteger(const std::string& settings, std::string_view wanted)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(settings.data());
    const bool mostFirst = !settings.empty() && bytes[0] == 1;
    const auto card = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= std::uint32_t(bytes[at + std::size_t(mostFirst ? size - 1 - i : i)]) << (8 * i);
        return value;
    };
    if (settings.size() < 12)
        return std::nullopt;
    std::size_t at = 12;
    for (std::uint32_t count = card(8, 4); count > 0; --count) {
        if (settings.size() < at + 4)
            return std::nullopt;
        const unsigned type = bytes[at];
        const std::size_t nameLength = card(at + 2, 2);
        const std::size_t valueAt = at + 4 + (nameLength + 3) / 4 * 4 + 4;
        const std::string_view name = std::string_view(settings).substr(at + 4, nameLength);
        std::size_t valueSize = 4;
        if (type == 1 && settings.size() >= valueAt + 4)
            valueSize = 4 + (card(valueAt, 4) + 3) / 4 * 4;
        else if (type == 2)
            valueSize = 8;
        else if (type != 0)
            return std::nullopt;
        if (settings.size() < valueAt + valueSize)
            return std::nullopt;
        if (type == 0 && name == wanted)
            return std::int32_t(card(valueAt, 4));
        at = valueAt + valueSize;
    }
    return std::nullopt;
}

// Xft/DPI, in 1/1024 dot per inch, which Qt reads in whole dots per inch: 96 when not
// positive.
std::optional<double> settingsDpi(const std::string& settings)
{
    const auto value = settingsInteger(settings, "Xft/DPI");
    if (!value)
        return std::nullopt;
    const int dpi = *value / 1024;
    return dpi > 0 ? dpi : 96.0;
}

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

Box intersection(Box a, Box b)
{
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return right > left && bottom > top ? Box{left, top, right - left, bottom - top} : Box{};
}

} // namespace

FirstScreen readXScreen(xcb_connection_t* connection, const xcb_screen_t& screen, int number)
{
    // Asked for in as few round trips as the answers allow: each wait for the server
    // is one the start pays.
    const std::string settingsOwnerName = "_XSETTINGS_S" + std::to_string(number);
    const auto workAreaAtom = askAtom(connection, "_NET_WORKAREA");
    const auto settingsOwnerAtom = askAtom(connection, settingsOwnerName);
    const auto settingsAtom = askAtom(connection, "_XSETTINGS_SETTINGS");
    const auto resourcesAsked =
        xcb_get_property(connection, 0, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
    xcb_prefetch_extension_data(connection, &xcb_randr_id);

    const xcb_atom_t workArea = atomOf(connection, workAreaAtom);
    const xcb_atom_t settingsOwner = atomOf(connection, settingsOwnerAtom);
    const xcb_atom_t settingsType = atomOf(connection, settingsAtom);
    // An atom that does not exist yet (none is asked into being) names nothing to read.
    std::optional<xcb_get_property_cookie_t> workAreaAsked;
    if (workArea != XCB_ATOM_NONE)
        workAreaAsked = xcb_get_property(connection, 0, screen.root, workArea, XCB_ATOM_CARDINAL, 0, 4);
    std::optional<xcb_get_selection_owner_cookie_t> ownerAsked;
    if (settingsOwner != XCB_ATOM_NONE && settingsType != XCB_ATOM_NONE)
        ownerAsked = xcb_get_selection_owner(connection, settingsOwner);
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    // Monitors, as Qt lists them: from RandR 1.5 on; an older server answers the request
    // with an error, and the X screen is the one monitor.
    std::optional<xcb_randr_get_monitors_cookie_t> monitorsAsked;
    if (randr && randr->present) {
        xcb_discard_reply(connection, xcb_randr_query_version(connection, 1, 5).sequence);
        monitorsAsked = xcb_randr_get_monitors(connection, screen.root, 1);
    }
    std::optional<xcb_get_property_cookie_t> settingsAsked;
    const auto owner = owned(ownerAsked ? xcb_get_selection_owner_reply(connection, *ownerAsked, nullptr) : nullptr);
    if (owner && owner->owner != XCB_WINDOW_NONE)
        settingsAsked = xcb_get_property(connection, 0, owner->owner, settingsType, settingsType, 0, 1 << 16);

    FirstScreen seen;
    Box area{0, 0, screen.width_in_pixels, screen.height_in_pixels};
    if (monitorsAsked) {
        const auto monitors = owned(xcb_randr_get_monitors_reply(connection, *monitorsAsked, nullptr));
        std::optional<Box> chosen;
        xcb_atom_t chosenName = XCB_ATOM_NONE;
        if (monitors) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
                // The primary, or the first where none is: the screen Qt centres the splash on.
                if (!chosen || it.data->primary) {
                    chosen = Box{it.data->x, it.data->y, it.data->width, it.data->height};
                    chosenName = it.data->name;
                }
                if (it.data->primary)
                    break;
            }
        }
        if (chosen && chosen->width > 0 && chosen->height > 0) {
            area = *chosen;
            // The name costs a round trip of its own and matters only to a
            // QT_SCREEN_SCALE_FACTORS that names its monitors.
            if (const char* factors = std::getenv("QT_SCREEN_SCALE_FACTORS"); factors && std::strchr(factors, '=')) {
                const auto name =
                    owned(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, chosenName), nullptr));
                if (name)
                    seen.monitor.assign(xcb_get_atom_name_name(name.get()),
                                        std::size_t(xcb_get_atom_name_name_length(name.get())));
            }
        }
    }
    if (const auto box = workAreaAsked ? property(connection, *workAreaAsked, XCB_ATOM_CARDINAL) : std::nullopt;
        box && box->size() >= 16) {
        std::array<std::uint32_t, 4> values;
        std::memcpy(values.data(), box->data(), sizeof values);
        const Box desk{int(values[0]), int(values[1]), int(values[2]), int(values[3])};
        if (const Box within = intersection(area, desk); within.width > 0)
            area = within;
    }
    seen.width = area.width;
    seen.height = area.height;

    // Qt reads the resources' Xft.dpi, then a settings daemon's Xft/DPI over it.
    if (const auto resources = property(connection, resourcesAsked, XCB_ATOM_STRING))
        seen.dpi = resourceDpi(*resources);
    if (settingsAsked) {
        if (const auto settings = property(connection, *settingsAsked, settingsType)) {
            if (const auto dpi = settingsDpi(*settings))
                seen.dpi = dpi;
            // GNOME's cursor-blink-timeout, as its daemon publishes it for GTK, in seconds.
            if (const auto timeout = settingsInteger(*settings, "Gtk/CursorBlinkTimeout"); timeout && *timeout > 0)
                seen.caretBlinkTimeout = *timeout;
        }
    }
    return seen;
}

} // namespace tirelou::qt
