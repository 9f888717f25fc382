// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_id.h"
#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "runtime/program.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace tirelou::testing {

// A whole run of the real book on the offscreen platform, driven by readable
// actions: "click cmdA" clicks a control of the visible window, "key a" types a
// key to the focused control, "type Bonjour" types a text there, "compose ê" hands
// it a character as an input method does.
class BookRun {
public:
    BookRun();
    ~BookRun();

    void perform(const QStringList& actions);
    void perform(const QString& action);

    qt::QtWindow* window(WindowId id) const { return windows_.window(id); }
    // The one window of the program on the screen, if any.
    qt::QtWindow* visibleWindow() const;
    QWidget* control(const QString& name) const;
    QWidget* focused() const;
    bool ended() const { return program_.ended(); }
    std::optional<int> exitStatus() const { return windows_.exitStatus(); }
    const std::optional<RunTimeError>& reported() const { return reported_; }

private:
    qt::QtWindowSystem windows_;
    Program program_;
    std::optional<RunTimeError> reported_;
};

// The clicks that lead from the start to each window, the one way through the book.
inline const QStringList toAF{"click cmdEntrer"};
inline const QStringList toGL = toAF + QStringList{"click cmdProchaine"};
inline const QStringList toMR = toGL + QStringList{"click cmdProchaine"};
inline const QStringList toSX = toMR + QStringList{"click Command7"};
inline const QStringList toYZ = toSX + QStringList{"click Command7"};
inline const QStringList toBye = toYZ + QStringList{"click Command3"};

} // namespace tirelou::testing
