// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_definition.h"

#include <span>
#include <vector>

namespace tirelou {

struct WindowState {
    bool instance = false;
    bool loaded = false;
    bool visible = false;
};

// The book's windows, one instance each, and where each stands in its lifecycle.
// The program moves them through it (Program::show, hide, unload).
class WindowSet {
public:
    explicit WindowSet(std::span<const WindowDefinition> definitions)
        : definitions_(definitions), states_(definitions.size())
    {
    }

    std::size_t size() const { return definitions_.size(); }
    const WindowDefinition& definition(WindowId window) const { return definitions_[indexOf(window)]; }
    const WindowState& state(WindowId window) const { return states_[indexOf(window)]; }
    WindowState& state(WindowId window) { return states_[indexOf(window)]; }
    bool noneLoaded() const;

private:
    std::span<const WindowDefinition> definitions_;
    std::vector<WindowState> states_;
};

} // namespace tirelou
