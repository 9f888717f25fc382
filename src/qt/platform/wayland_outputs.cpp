// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_outputs.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tirelou::qt {
namespace {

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
    if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2)
        return;
    auto& outputs = *static_cast<std::vector<std::unique_ptr<Output>>*>(data);
    auto& output = *outputs.emplace_back(std::make_unique<Output>());
    output.proxy = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output.proxy, &outputListener, &output);
}

void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registryListener{onGlobal, onGlobalRemove};

} // namespace

std::optional<FirstScreen> readWaylandScreen()
{
    if (std::getenv("WAYLAND_SOCKET"))
        return std::nullopt;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    std::vector<std::unique_ptr<Output>> outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &outputs);
    // The outputs, then their events.
    std::optional<FirstScreen> smallest;
    if (wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0) {
        for (const auto& output : outputs) {
            const bool turned = output->transform % 2 == 1; // 90 or 270 degrees, flipped or not
            const double width = double(turned ? output->height : output->width) / output->scale;
            const double height = double(turned ? output->width : output->height) / output->scale;
            if (width > 0 && height > 0 && (!smallest || width * height < smallest->width * smallest->height))
                smallest = FirstScreen{width, height};
        }
    }
    for (const auto& output : outputs)
        wl_output_destroy(output->proxy);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return smallest;
}

} // namespace tirelou::qt
