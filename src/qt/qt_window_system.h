// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_report.h"
#include "runtime/window_system.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace tirelou::qt {

class QtWindow;

// The program's windows on Qt Widgets.
class QtWindowSystem final : public WindowSystem {
public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    void setEvents(WindowEvents& events) { events_ = &events; }
    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }
    // The seam for fault tests: every call is offered to it first, by the same
    // words the headless window system logs ("show frmAF"); a failure it answers is the call's.
    void setFaultInjector(std::function<std::optional<RunTimeError>(const std::string& call)> injector)
    {
        injector_ = std::move(injector);
    }

    // The window of a loaded window, or nullptr.
    QtWindow* window(WindowId id) const;
    std::optional<int> exitStatus() const { return exitStatus_; }

    Status create(WindowId window, const Form& description) override;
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
    std::optional<RunTimeError> injected(WindowId window, std::string_view operation, std::string_view detail = {});
    template <typename Widget, typename Apply>
    Status setProperty(WindowId window, std::string_view name, std::string_view operation, const std::string& value,
                       Apply&& apply);
    void retire(WindowId window);

    WindowEvents* events_ = nullptr;
    ErrorReporter reporter_ = showRunTimeError;
    std::function<std::optional<RunTimeError>(const std::string&)> injector_;
    std::array<const Form*, windowCount> descriptions_{};
    std::array<std::unique_ptr<QtWindow>, windowCount> windows_;
    std::array<bool, windowCount> placed_{};
    std::optional<int> exitStatus_;
};

} // namespace tirelou::qt
