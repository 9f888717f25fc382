// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book.h"
#include "window_set.h"
#include "window_system.h"

#include <string_view>

namespace tirelou {

// One run of the book: it answers the window system's events by running the
// bound handlers one at a time, moves the windows through their lifecycle, and
// ends the run, by a handler's End, once no window is loaded, or on a run-time error.
class Program final : public WindowEvents {
public:
    Program(const Book& book, WindowSystem& system);

    // Creates, loads and shows the start window, the first in window order.
    void start();

    const WindowSet& windows() const { return windows_; }
    const BuildProperties& build() const { return book_.build; }
    bool ended() const { return ended_; }

    // The four lifecycle operations: show creates and loads on first use, hide keeps
    // the window's state, unload lets the window go but keeps its instance, end stops the run.
    void show(WindowId window);
    void hide(WindowId window);
    void unload(WindowId window);
    [[noreturn]] void end();

    // The three properties handlers change, each call tested right after it.
    void setVisible(WindowId window, std::string_view control, bool visible);
    void setText(WindowId window, std::string_view control, std::string_view text);
    void setCaption(WindowId window, std::string_view control, std::string_view caption);

    void click(WindowId window, std::string_view control) override;
    bool keyPress(WindowId window, char32_t character) override;
    void closed(WindowId window) override;

private:
    bool acts(WindowId window) const;
    template <typename Handler>
    void dispatch(Handler&& handler);
    void ensureLoaded(WindowId window);
    void finish(int exitStatus);

    const Book& book_;
    WindowSystem& system_;
    WindowSet windows_;
    bool ended_ = false;
};

} // namespace tirelou
