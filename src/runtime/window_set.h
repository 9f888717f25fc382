// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_definition.h"

#include <array>
#include <span>

namespace tirelou {

class Program;
class WindowSystem;

struct WindowState {
    bool instance = false;
    bool loaded = false;
    bool visible = false;

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// Unwinds the running handler once the program has been ended.
struct ProgramEnded {};

// The seven windows, one instance each, and the four lifecycle operations.
class WindowSet {
public:
    WindowSet(std::span<const WindowDefinition, windowCount> definitions, WindowSystem& system, Program& program);

    void show(WindowId window);
    void hide(WindowId window);
    void unload(WindowId window);
    [[noreturn]] void end();

    const WindowState& state(WindowId window) const { return states_[indexOf(window)]; }
    const WindowDefinition& definition(WindowId window) const { return definitions_[indexOf(window)]; }
    bool noneLoaded() const;

private:
    void ensureLoaded(WindowId window);

    std::span<const WindowDefinition, windowCount> definitions_;
    WindowSystem& system_;
    Program& program_;
    std::array<WindowState, windowCount> states_{};
};

} // namespace tirelou
