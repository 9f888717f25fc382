// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_outputs.h"

// Only the protocol's types and numbers: the library itself is opened at first need.
#include <wayland-client.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tirelou::qt {
namespace {

// libwayland-client, opened only once the display is a Wayland one: linked in, it was
// loaded and searched at every start, X11 and offscreen too (about 1.1 M instructions
// and a millisecond on Debian 12). Qt's Wayland platform loads it anyway, so it stays open.
struct WaylandClient {
    wl_display* (*displayConnect)(const char*);
    void (*displayDisconnect)(wl_display*);
    int (*displayRoundtrip)(wl_display*);
    wl_proxy* (*proxyMarshalFlags)(wl_proxy*, std::uint32_t, const wl_interface*, std::uint32_t, std::uint32_t, ...);
    int (*proxyAddListener)(wl_proxy*, void (**)(void), void*);
    std::uint32_t (*proxyGetVersion)(wl_proxy*);
    void (*proxyDestroy)(wl_proxy*);
    const wl_interface* registryInterface;
    const wl_interface* outputInterface;
};

template<typename T>
bool lookUp(void* library, const char* name, T& into)
{
    into = reinterpret_cast<T>(dlsym(library, name));
    return into != nullptr;
}

const WaylandClient* waylandClient()
{
    static const std::optional<WaylandClient> client = []() -> std::optional<WaylandClient> {
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        WaylandClient c{};
        if (lookUp(library, "wl_display_connect", c.displayConnect)
            && lookUp(library, "wl_display_disconnect", c.displayDisconnect)
            && lookUp(library, "wl_display_roundtrip", c.displayRoundtrip)
            && lookUp(library, "wl_proxy_marshal_flags", c.proxyMarshalFlags)
            && lookUp(library, "wl_proxy_add_listener", c.proxyAddListener)
            && lookUp(library, "wl_proxy_get_version", c.proxyGetVersion)
            && lookUp(library, "wl_proxy_destroy", c.proxyDestroy)
            && lookUp(library, "wl_registry_interface", c.registryInterface)
            && lookUp(library, "wl_output_interface", c.outputInterface))
            return c;
        dlclose(library);
        return std::nullopt;
    }();
    return client ? &*client : nullptr;
}

struct Output {
    wl_output* proxy = nullptr;
    std::int32_t width = 0, height = 0, scale = 1, transform = WL_OUTPUT_TRANSFORM_NORMAL;
};

void onGeometry(void* data, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*,
                const char*, std::int32_t transform)
{
    static_cast<Output*>(data)->transform = transform;
}

void onMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        static_cast<Output*>(data)->width = width;
        static_cast<Output*>(data)->height = height;
    }
}

void onDone(void*, wl_output*) {}

void onScale(void* data, wl_output*, std::int32_t factor)
{
    static_cast<Output*>(data)->scale = std::max(factor, 1);
}

// Bound at version 2 (the scale's): the later events are never sent.
constexpr wl_output_listener outputListener{onGeometry, onMode, onDone, onScale};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    const WaylandClient& wl = *waylandClient();
    if (std::strcmp(interface, wl.outputInterface->name) != 0 || version < 2)
        return;
    auto& outputs = *static_cast<std::vector<std::unique_ptr<Output>>*>(data);
    auto& output = *outputs.emplace_back(std::make_unique<Output>());
    // wl_registry_bind() and wl_output_add_listener(), spelled out from the protocol's header.
    constexpr std::uint32_t boundVersion = 2;
    output.proxy = reinterpret_cast<wl_output*>(
        wl.proxyMarshalFlags(reinterpret_cast<wl_proxy*>(registry), WL_REGISTRY_BIND, wl.outputInterface, boundVersion,
                             0, name, wl.outputInterface->name, boundVersion, nullptr));
    wl.proxyAddListener(reinterpret_cast<wl_proxy*>(output.proxy),
                        reinterpret_cast<void (**)(void)>(const_cast<wl_output_listener*>(&outputListener)), &output);
}

void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registryListener{onGlobal, onGlobalRemove};

} // namespace

std::optional<FirstScreen> readWaylandScreen()
{
    if (std::getenv("WAYLAND_SOCKET"))
        return std::nullopt;
    const WaylandClient* client = waylandClient();
    if (!client)
        return std::nullopt;
    const WaylandClient& wl = *client;
    wl_display* display = wl.displayConnect(nullptr);
    if (!display)
        return std::nullopt;
    std::vector<std::unique_ptr<Output>> outputs;
    // wl_display_get_registry() and wl_registry_add_listener(), spelled out.
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* registry = wl.proxyMarshalFlags(displayProxy, WL_DISPLAY_GET_REGISTRY, wl.registryInterface,
                                              wl.proxyGetVersion(displayProxy), 0, nullptr);
    wl.proxyAddListener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&registryListener)),
                        &outputs);
    // The outputs, then their events.
    std::optional<FirstScreen> smallest;
    if (wl.displayRoundtrip(display) >= 0 && wl.displayRoundtrip(display) >= 0) {
        for (const auto& output : outputs) {
            const bool turned = output->transform % 2 == 1; // 90 or 270 degrees, flipped or not
            const double width = double(turned ? output->height : output->width) / output->scale;
            const double height = double(turned ? output->width : output->height) / output->scale;
            if (width > 0 && height > 0 && (!smallest || width * height < smallest->width * smallest->height))
                smallest = FirstScreen{width, height};
        }
    }
    for (const auto& output : outputs)
        wl.proxyDestroy(reinterpret_cast<wl_proxy*>(output->proxy));
    wl.proxyDestroy(registry);
    wl.displayDisconnect(display);
    return smallest;
}

} // namespace tirelou::qt
