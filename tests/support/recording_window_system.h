// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"
#include "runtime/window_system.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

// An event a window system handed to the program while the run was going on.
struct RecordedEvent {
    enum class Kind { Click, Key, Close };
    Kind kind;
    WindowId window;
    std::string control;    // clicks
    char32_t character = 0; // keys

    std::string text() const; // "click frmAF cmdB", "key frmSplash U+0061", "close frmGL"
};

// A window system in front of another, the headless one or Qt's, for the tests: it notes
// every call the program makes, as the tests word it (call_words.h), and every event
// handed back to the program until the run ends; and where the fault answers an error
// for a call, that error is the call's, and the window system behind never sees it.
class RecordingWindowSystem final : public WindowSystem {
public:
    // Asked about every call; the error it answers is the call's.
    using Fault = std::function<std::optional<RunTimeError>(const std::string& call)>;

    explicit RecordingWindowSystem(WindowSystem& inner, Fault fault = {}, bool recorded = true);

    // The calls in order, with "report <code>" for a report and "end <status>" for the end.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<RecordedEvent>& events() const { return events_; }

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
    // One window's events, noted on their way to the program.
    class EventTap final : public WindowEvents {
    public:
        RecordingWindowSystem* owner = nullptr;
        WindowEvents* program = nullptr;

        void click(WindowId window, std::string_view control) override;
        bool keyPress(WindowId window, char32_t character) override;
        void closed(WindowId window) override;
    };

    // Notes the call and answers the fault's error, if the fault has one for it.
    std::optional<RunTimeError> fault(WindowId window, std::string_view operation, std::string_view control = {},
                                      std::string_view value = {});
    void note(RecordedEvent event);

    WindowSystem& inner_;
    Fault fault_;
    bool recorded_;
    bool ended_ = false;
    std::array<EventTap, windowCount> taps_{};
    std::vector<std::string> calls_;
    std::vector<RecordedEvent> events_;
};

} // namespace tirelou::testing
