// SPDX-License-Identifier: GPL-3.0-or-later
#include "watched_run.h"

#include "call_words.h"
#include "qt/picture_control.h"
#include "shell/tirelou_book.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace tirelou::reliability {

std::string TappedEvent::text() const
{
    const std::string name(nameOf(window));
    switch (kind) {
    case Kind::Click: return "click " + name + ' ' + control;
    case Kind::Key: {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(character));
        return "key " + name + ' ' + code;
    }
    case Kind::Close: break;
    }
    return "close " + name;
}

bool TappedEvent::endsTheRun() const
{
    return (kind == Kind::Key && window == WindowId::frmSplash)
        || (kind == Kind::Click && window == WindowId::frmBye && control == "cmdQuitter") || kind == Kind::Close;
}

WatchedRun::WatchedRun(Fault fault) : program_(tirelouBook(), tapped_)
{
    windows_.setErrorReporter([this](const RunTimeError& error) {
        calls_.push_back("report " + std::to_string(error.code));
        reported_ = error;
    });
    windows_.setFaultInjector(testing::worded([this, fault = std::move(fault)](const std::string& call) {
        calls_.push_back(call);
        return fault ? fault(call) : std::nullopt;
    }));
    program_.start();
}

// Windows the run is done with wait for deletion; they go with the run.
WatchedRun::~WatchedRun()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qt::QtWindow* WatchedRun::visibleWindow() const
{
    for (std::size_t i = 0; i < windowCount; ++i)
        if (qt::QtWindow* candidate = window(static_cast<WindowId>(i)); candidate && candidate->isVisible())
            return candidate;
    return nullptr;
}

void WatchedRun::tap(TappedEvent event)
{
    if (program_.ended())
        return;
    if (const qt::QtWindow* target = window(event.window))
        event.picturesBefore = shownPictures(*target);
    events_.push_back(std::move(event));
}

void WatchedRun::click(WindowId window, std::string_view control)
{
    tap({TappedEvent::Kind::Click, window, std::string(control)});
    program_.click(window, control);
}

bool WatchedRun::keyPress(WindowId window, char32_t character)
{
    tap({TappedEvent::Kind::Key, window, {}, character});
    return program_.keyPress(window, character);
}

void WatchedRun::closed(WindowId window)
{
    tap({TappedEvent::Kind::Close, window});
    program_.closed(window);
}

std::vector<std::string> shownPictures(const qt::QtWindow& window)
{
    std::vector<std::string> names;
    if (!window.client())
        return names; // created, not built yet
    for (const qt::PictureControl* picture : window.client()->findChildren<qt::PictureControl*>())
        if (!picture->isHidden())
            names.push_back(picture->objectName().toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tirelou::reliability
