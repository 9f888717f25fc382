// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_order.h"
#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "runtime/program.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

// An event the window system handed to the program while the run was going on.
struct TappedEvent {
    enum class Kind { Click, Key, Close };
    Kind kind;
    WindowId window;
    std::string control;       // clicks
    char32_t character = 0;    // keys
    // The pictures shown on the window just before the program saw the event.
    std::vector<std::string> picturesBefore;

    std::string text() const; // "click frmAF cmdB", "key frmSplash U+0061", "close frmGL"
    // The events by which a run may end: a character on the splash, Quitter, a close.
    bool endsTheRun() const;
};

// A whole run of a book (Tirelou's unless told) on the Qt window system, started at once,
// with a tap between window system and program: every call the program makes and every
// event it is handed is noted, so that a test can tell what happened and what ended the run.
// A benchmark turns the noting off, so that it measures the book alone.
// It is driven by the tests' user actions (user_actions.h), on the window named or else
// the visible one: "click cmdA" clicks a control, "key a" or "key Tab" types a key to the
// focused control, "type Bonjour" types a text there, "compose ê" hands it a character
// as an input method does.
class BookRun final : public WindowEvents {
public:
    // Asked about every call from start-up on; the error it answers is the call's.
    using Fault = std::function<std::optional<RunTimeError>(const std::string& call)>;

    struct Options {
        const Book* book = nullptr; // Tirelou's when null
        Fault fault;
        bool recorded = true;       // the calls and the events; the reports always are
    };

    BookRun();
    explicit BookRun(Fault fault);
    explicit BookRun(Options options);
    ~BookRun() override;

    void perform(const QStringList& actions);
    void perform(const QString& text);

    const Program& program() const { return program_; }
    Program& program() { return program_; }
    qt::QtWindow* window(WindowId id) const { return windows_.window(id); }
    // The one window of the program on the screen, if any.
    qt::QtWindow* visibleWindow() const;
    QWidget* control(const QString& name) const;
    QWidget* focused() const;
    bool ended() const { return program_.ended(); }
    std::optional<int> exitStatus() const { return windows_.exitStatus(); }
    // The run-time errors reported, in order; the first, or null if none was.
    const std::vector<RunTimeError>& reports() const { return reports_; }
    const RunTimeError* reported() const { return reports_.empty() ? nullptr : &reports_.front(); }

    // The window system's calls in order, as the tests word them, and "report <code>" for a report.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<TappedEvent>& events() const { return events_; }

    void click(WindowId window, std::string_view control) override;
    bool keyPress(WindowId window, char32_t character) override;
    void closed(WindowId window) override;

private:
    // The Qt window system, with every window's events sent to the tap first.
    class TappedWindows final : public WindowSystem {
    public:
        explicit TappedWindows(BookRun& tap) : tap_(tap) {}
        qt::QtWindowSystem qt;
        bool tapping = true;

        Status create(WindowId window, const Form& description, WindowEvents& events) override
        {
            return qt.create(window, description, tapping ? tap_ : events);
        }
        Status build(WindowId window) override { return qt.build(window); }
        Status show(WindowId window) override { return qt.show(window); }
        Status hide(WindowId window) override { return qt.hide(window); }
        Status unload(WindowId window) override { return qt.unload(window); }
        Status setVisible(WindowId window, std::string_view control, bool visible) override
        {
            return qt.setVisible(window, control, visible);
        }
        Status setText(WindowId window, std::string_view control, std::string_view text) override
        {
            return qt.setText(window, control, text);
        }
        Status setCaption(WindowId window, std::string_view control, std::string_view caption) override
        {
            return qt.setCaption(window, control, caption);
        }
        void report(const RunTimeError& error) override { qt.report(error); }
        void end(int exitStatus) override { qt.end(exitStatus); }

    private:
        BookRun& tap_;
    };

    void tap(TappedEvent event);

    TappedWindows tapped_{*this};
    qt::QtWindowSystem& windows_ = tapped_.qt;
    Program program_;
    std::vector<std::string> calls_;
    std::vector<TappedEvent> events_;
    std::vector<RunTimeError> reports_;
};

// The names of the picture controls shown on a window (not hidden), sorted.
std::vector<std::string> shownPictures(const qt::QtWindow& window);

// The clicks that lead from the start to each window, the one way through the book.
inline const QStringList toAF{"click cmdEntrer"};
inline const QStringList toGL = toAF + QStringList{"click cmdProchaine"};
inline const QStringList toMR = toGL + QStringList{"click cmdProchaine"};
inline const QStringList toSX = toMR + QStringList{"click Command7"};
inline const QStringList toYZ = toSX + QStringList{"click Command7"};
inline const QStringList toBye = toYZ + QStringList{"click Command3"};

} // namespace tirelou::testing
