// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"
#include "runtime/form.h"
#include "runtime/window_system.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tirelou::testing {

// A window system with no windows: it keeps what the real one would show. The tests'
// recording window system, in front of it, notes the calls and fails one when told.
class HeadlessWindowSystem final : public WindowSystem {
public:
    struct ControlState {
        ControlKind kind;
        bool visible;
        std::string text;    // text boxes
        std::string caption; // labels and buttons; only a label's changes
    };
    struct WindowState {
        const Form* description = nullptr;
        bool present = false; // a window to show: from its creation or a build to its unload
        bool built = false;
        bool shown = false;
        std::map<std::string, ControlState, std::less<>> controls;
    };

    const WindowState& window(WindowId id) const { return windows_[indexOf(id)]; }
    const ControlState& control(WindowId id, std::string_view name) const;
    // What a user sees of a control: "shown" or "hidden" for a picture, a text box's
    // text, any other's caption; empty for a control that is not there.
    std::string seen(WindowId id, std::string_view name) const;
    const std::optional<RunTimeError>& reported() const { return reported_; }
    const std::optional<int>& exitStatus() const { return exitStatus_; }

    // What a user does behind the program's back: typing into a text box.
    void type(WindowId id, std::string_view name, std::string_view text);

    Status create(WindowId window, const Form& description, WindowEvents& events) override;
    Status build(WindowId window) override;
    Status show(WindowId window) override;
    Status hide(WindowId window) override;
    Status unload(WindowId window) override;
    Status setVisible(WindowId window, std::string_view control, bool visible) override;
    Status setText(WindowId window, std::string_view control, std::string_view text) override;
    Status setCaption(WindowId window, std::string_view control, std::string_view caption) override;
    void report(const RunTimeError& error) override;
    void end(int exitStatus) override;

private:
    Status onWindow(bool needed);
    ControlState* find(WindowId window, std::string_view control);
    // Sets one property of a control of that kind through apply.
    template <typename Apply>
    Status setProperty(WindowId window, std::string_view control, ControlKind kind, Apply&& apply);

    std::array<WindowState, windowCount> windows_{};
    std::optional<RunTimeError> reported_;
    std::optional<int> exitStatus_;
};

} // namespace tirelou::testing
