// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "status.h"
#include "window_id.h"

#include <string_view>

namespace tirelou {

struct Form;
class WindowEvents;

// What the program needs of a desktop window system. The Qt one drives real
// windows; the tests plug in a headless one.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // The instance, nothing built yet; the window's events go to `events` from its build on.
    virtual Status create(WindowId window, const Form& description, WindowEvents& events) = 0;
    virtual Status build(WindowId window) = 0;  // the window and its controls from the description
    virtual Status show(WindowId window) = 0;   // modeless, no owner, activated
    virtual Status hide(WindowId window) = 0;   // off the screen, all state kept
    virtual Status unload(WindowId window) = 0; // the window and its controls go; the instance stays

    virtual Status setVisible(WindowId window, std::string_view control, bool visible) = 0;
    virtual Status setText(WindowId window, std::string_view control, std::string_view text) = 0;
    virtual Status setCaption(WindowId window, std::string_view control, std::string_view caption) = 0;

    // Shows a run-time error to the user; the program ends right after.
    virtual void report(const RunTimeError& error) = 0;
    // Stops the program at once: every window goes and no further event is delivered.
    virtual void end(int exitStatus) = 0;
};

// What the window system tells the program.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    virtual void click(WindowId window, std::string_view control) = 0;
    // A key that yields a character, for a window with key preview. Answers whether
    // the focused control should still get the key.
    virtual bool keyPress(WindowId window, char32_t character) = 0;
    // The user closed the window through its frame.
    virtual void closed(WindowId window) = 0;
};

} // namespace tirelou
