// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <algorithm>

namespace tirelou {

Program::Program(const Book& book, WindowSystem& system)
    : book_(book), system_(system), windows_(book.windows, system, *this)
{
}

template <typename Handler>
void Program::dispatch(Handler&& handler)
{
    if (ended_)
        return;
    try {
        handler();
        if (windows_.noneLoaded()) {
            ended_ = true;
            system_.end(0);
        }
    } catch (const ProgramEnded&) {
        ended_ = true;
    } catch (const RunTimeError& error) {
        ended_ = true;
        system_.report(error);
        system_.end(1);
    }
}

void Program::start()
{
    dispatch([this] { windows_.show(book_.windows.front().id); });
}

void Program::setVisible(WindowId window, std::string_view control, bool visible)
{
    check(system_.setVisible(window, control, visible));
}

void Program::setText(WindowId window, std::string_view control, std::string_view text)
{
    check(system_.setText(window, control, text));
}

void Program::setCaption(WindowId window, std::string_view control, std::string_view caption)
{
    check(system_.setCaption(window, control, caption));
}

void Program::click(WindowId window, std::string_view control)
{
    const auto& clicks = windows_.definition(window).clicks;
    const auto binding = std::find_if(clicks.begin(), clicks.end(),
                                      [control](const ClickBinding& candidate) { return candidate.control == control; });
    if (binding == clicks.end())
        return;
    dispatch([&] { binding->handler(*this, ClickEvent{window, control}); });
}

bool Program::keyPress(WindowId window, char32_t /*character*/)
{
    const KeyPressHandler handler = windows_.definition(window).keyPress;
    if (handler)
        dispatch([&] { handler(*this, window); });
    return !ended_ && windows_.state(window).loaded;
}

// Closing a page or the farewell window through its frame would otherwise leave
// hidden windows loaded and nothing on the screen to reach them: it ends the run.
void Program::closed(WindowId /*window*/)
{
    dispatch([this] { windows_.end(); });
}

} // namespace tirelou
