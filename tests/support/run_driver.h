// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headless_window_system.h"
#include "recording_window_system.h"
#include "runtime/program.h"
#include "shell/tirelou_book.h"
#include "user_actions.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tirelou::testing {

// A run of a book (Tirelou's unless told) on the headless window system, behind the
// tests' recording window system, not started yet.
struct HeadlessRun {
    explicit HeadlessRun(const Book& book = tirelouBook()) : program(book, recording) {}
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // The call, as the tests word it ("hide frmSplash", "setText frmAF txtMot Autobus"), fails with this error.
    void failOn(std::string call, RunTimeError error) { failing = {std::move(call), std::move(error)}; }
    const std::vector<std::string>& calls() const { return recording.calls(); }

    HeadlessWindowSystem system;
    std::optional<std::pair<std::string, RunTimeError>> failing;
    RecordingWindowSystem recording{system, [this](const std::string& call) {
        return failing && failing->first == call ? std::optional(failing->second) : std::nullopt;
    }};
    Program program;
};

// Delivers one user action (user_actions.h), its window named, straight to the program:
// "click frmSplash cmdEntrer", "key frmSplash a" (one ASCII character), "close frmGL".
// Throws std::invalid_argument for one it cannot deliver.
void deliver(Program& program, std::string_view event);
// Why deliver cannot deliver the action, or empty if it can.
std::string whyNotDeliverable(std::string_view event);

// The names of the windows for which the fact holds, in window order.
template <typename Fact>
std::vector<std::string> windowsWhere(Fact fact)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < windowCount; ++i)
        if (fact(windowAt(i)))
            names.emplace_back(windowNames[i]);
    return names;
}

// The Window set's facts, as window names in window order.
std::vector<std::string> loadedWindows(const WindowSet& windows);
std::vector<std::string> visibleWindows(const WindowSet& windows);
std::vector<std::string> windowInstances(const WindowSet& windows);

} // namespace tirelou::testing
