// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_report.h"
#include "runtime/window_system.h"

#include <QMargins>
#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace tirelou::qt {

class QtWindow;

// The program's windows on Qt Widgets.
class QtWindowSystem final : public WindowSystem {
public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // The window of a loaded window, or nullptr.
    QtWindow* window(WindowId id) const;
    std::optional<int> exitStatus() const { return exitStatus_; }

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
    // One instance: what it was created from and, while it is loaded, its window.
    struct Instance {
        const Form* description = nullptr;
        WindowEvents* events = nullptr;
        std::unique_ptr<QtWindow> window;
        bool placed = false;
    };

    Instance* instance(WindowId window);
    template <typename Act>
    Status onCreated(WindowId window, Act&& act);
    template <typename Act>
    Status onLoaded(WindowId window, Act&& act);
    template <typename Widget, typename Apply>
    Status setProperty(WindowId window, std::string_view name, Apply&& apply);
    void retire(WindowId window);

    ErrorReporter reporter_ = showRunTimeError;
    std::vector<Instance> instances_; // by window index, grown as windows are created
    // How far the last window with a stored place had been moved from it when it was hidden.
    QPoint moved_;
    // The window manager's frame around a window with a title bar, as the last one hidden
    // had it; until then a guess as large as most window managers draw.
    QMargins frame_{4, 30, 4, 8};
    std::optional<int> exitStatus_;
};

} // namespace tirelou::qt
