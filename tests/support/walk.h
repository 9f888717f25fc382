// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"
#include "tables.h"
#include "window_named.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

struct WalkStep {
    std::string_view action; // a user action with its window named
    std::optional<WindowId> opens; // none: the window on the screen stays, or the run ends
    bool ends = false;
};

// The one way through the book, from the splash to Quitter (walk.txt: "<action>", or
// "<action>|<window it opens>", or "<action>|end"). Throws std::runtime_error for a walk
// whose step acts on another window than the one the step before opened, or that does
// not end the run at its last step only.
inline const std::vector<WalkStep>& walkSteps()
{
    static const std::vector<WalkStep> steps = [] {
        std::vector<WalkStep> read;
        std::string_view onScreen = "frmSplash";
        for (std::string_view line : tableLines("walk.txt")) {
            const std::size_t bar = line.find('|');
            WalkStep step{.action = line.substr(0, bar)};
            const std::string_view leads = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
            step.ends = leads == "end";
            if (!leads.empty() && !step.ends)
                step.opens = windowNamed(leads);
            const std::string_view window = step.action.substr(step.action.find(' ') + 1);
            if (!window.starts_with(onScreen) || window.substr(onScreen.size(), 1) != " ")
                throw std::runtime_error("walk.txt: \"" + std::string(line) + "\" does not act on " + std::string(onScreen));
            if (step.opens)
                onScreen = nameOf(*step.opens);
            if (!read.empty() && read.back().ends)
                throw std::runtime_error("walk.txt: a step after the end of the run");
            read.push_back(step);
        }
        if (read.empty() || !read.back().ends)
            throw std::runtime_error("walk.txt is one way from the splash to the end of the run");
        return read;
    }();
    return steps;
}

} // namespace tirelou::testing
