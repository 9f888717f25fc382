// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/windows/conversions.h"
#include "qt/windows/qt_window.h"
#include "qt/windows/qt_window_system.h"
#include "shell/tirelou_book.h"

#include <QMetaType>

Q_DECLARE_METATYPE(tirelou::WindowId)

namespace tirelou::testing {

// The book's windows built from their real descriptions by the Qt window system,
// with no program behind them: nothing is loaded, shown or clicked.
class BuiltWindows {
public:
    // The built window, or nullptr if the window system refused it.
    qt::QtWindow* build(WindowId id)
    {
        const WindowDefinition& definition = tirelouBook().windows.at(indexOf(id));
        if (system_.create(id, *definition.description, events_).failed()
            || system_.build(id).failed())
            return nullptr;
        return system_.window(id);
    }

    qt::QtWindowSystem& system() { return system_; }

private:
    struct NoEvents final : WindowEvents {
        void click(WindowId, std::string_view) override {}
        bool keyPress(WindowId, char32_t) override { return true; }
        void closed(WindowId) override {}
    };

    NoEvents events_;
    qt::QtWindowSystem system_;
};

using qt::toQString;

inline QString windowName(WindowId id) { return toQString(nameOf(id)); }

} // namespace tirelou::testing
