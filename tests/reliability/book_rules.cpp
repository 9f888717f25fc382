// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_rules.h"

#include "joined.h"
#include "pages/page_controls.h"
#include "qt/windows/conversions.h"
#include "user_actions.h"
#include "walk.h"
#include "window_named.h"
#include "windows.h"
#include "words.h"

#include <QLineEdit>

#include <algorithm>

namespace tirelou::reliability {
namespace {

std::string joined(const std::vector<std::string>& names)
{
    std::string text(1, '{');
    text += testing::joined(names);
    text += '}';
    return text;
}

// The events by which a run may end: a character on the splash, Quitter (the click the
// walk ends with), a close.
bool endsTheRun(const testing::RecordedEvent& event)
{
    using Kind = testing::RecordedEvent::Kind;
    static const testing::UserAction quitter = testing::userAction(testing::walkSteps().back().action);
    return (event.kind == Kind::Key && event.window == WindowId::frmSplash)
        || (event.kind == Kind::Click && event.window == quitter.window && event.control == quitter.argument)
        || event.kind == Kind::Close;
}

const std::vector<BookRules::Letter>& bookLetters()
{
    static const std::vector<BookRules::Letter> letters = [] {
        std::vector<BookRules::Letter> all;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const testing::LetterButton button = testing::letterButton(letter);
            all.push_back({letter, testing::windowNamed(button.window), button.control, std::string("img") + letter,
                           testing::expectedWord(letter), testing::keepsOtherPictures(letter)});
        }
        return all;
    }();
    return letters;
}

const BookRules::Letter* selectedLetter(const testing::RecordedEvent& event)
{
    if (event.kind != testing::RecordedEvent::Kind::Click)
        return nullptr;
    for (const BookRules::Letter& letter : bookLetters())
        if (letter.page == event.window && letter.button == event.control)
            return &letter;
    return nullptr;
}

// The windows with letters, each once.
std::vector<WindowId> letterPages()
{
    std::vector<WindowId> pages;
    for (const BookRules::Letter& letter : bookLetters())
        if (std::find(pages.begin(), pages.end(), letter.page) == pages.end())
            pages.push_back(letter.page);
    return pages;
}

QString wordOf(const qt::QtWindow& page)
{
    const auto* field = page.client()->findChild<QLineEdit*>(qt::toQString(wordFieldName));
    return field ? field->text() : QString();
}

} // namespace

std::vector<std::string> BookRules::check(const testing::BookRun& run)
{
    std::vector<std::string> broken;
    const std::span<const testing::RecordedEvent> events = std::span(run.events()).subspan(eventsSeen_);
    eventsSeen_ = run.events().size();
    if (ended_)
        return broken;

    std::array<bool, windowCount> selectedNow{};
    for (const testing::RecordedEvent& event : events) {
        if (const Letter* letter = selectedLetter(event)) {
            // What the page showed at the last check: one user action selects one letter at most.
            const std::optional<PageState>& seen = pages_[indexOf(event.window)];
            selections_[indexOf(event.window)] = Selection{letter, seen ? seen->pictures : std::vector<std::string>{}};
            selectedNow[indexOf(event.window)] = true;
        }
    }

    if (run.program().ended()) {
        ended_ = true;
        checkEnd(run, events, broken);
        return broken;
    }
    for (const testing::RecordedEvent& event : events)
        if (endsTheRun(event))
            broken.push_back(event.text() + " did not end the run");
    checkWindows(run, broken);
    for (const WindowId page : letterPages())
        checkPage(run, page, selectedNow[indexOf(page)], broken);
    return broken;
}

void BookRules::checkEnd(const testing::BookRun& run, std::span<const testing::RecordedEvent> events, std::vector<std::string>& broken) const
{
    if (run.reported())
        broken.push_back("run-time error " + std::to_string(run.reported()->code) + " reported: "
                         + run.reported()->description);
    if (events.empty() || !endsTheRun(events.back()))
        broken.push_back("the run ended after " + (events.empty() ? std::string("no event") : events.back().text())
                         + ", which does not end it");
    for (const testing::RecordedEvent& event : events.first(events.empty() ? 0 : events.size() - 1))
        if (endsTheRun(event))
            broken.push_back(event.text() + " did not end the run at once");
    if (run.exitStatus() != 0)
        broken.push_back("exit status " + std::to_string(run.exitStatus().value_or(-1)) + ", expected 0");
    for (std::size_t i = 0; i < windowCount; ++i)
        if (run.window(static_cast<WindowId>(i)))
            broken.push_back(std::string(windowNames[i]) + " is still there after the end");
}

void BookRules::checkWindows(const testing::BookRun& run, std::vector<std::string>& broken) const
{
    std::vector<std::string> visible;
    for (std::size_t i = 0; i < windowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        const WindowState& state = run.program().windows().state(id);
        const std::string name(windowNames[i]);
        const qt::QtWindow* window = run.window(id);
        if (state.visible)
            visible.push_back(name);
        if (state.visible && !state.loaded)
            broken.push_back(name + " is visible but not loaded");
        if (state.loaded && !state.instance)
            broken.push_back(name + " is loaded without an instance");
        if (state.loaded != (window != nullptr))
            broken.push_back(name + (state.loaded ? " is loaded but has no window" : " has a window but is not loaded"));
        if (window && window->isVisible() != state.visible)
            broken.push_back(name + (state.visible ? " is visible but its window is hidden" : " is hidden but its window is on the screen"));
    }
    if (visible.size() != 1)
        broken.push_back(std::to_string(visible.size()) + " windows visible: " + joined(visible));
}

void BookRules::checkPage(const testing::BookRun& run, WindowId page, bool selectedNow, std::vector<std::string>& broken)
{
    const qt::QtWindow* window = run.window(page);
    if (!window || !window->client())
        return;
    const std::string name(nameOf(page));
    const PageState now{testing::shownPictures(*window), wordOf(*window)};
    const std::optional<Selection>& selection = selections_[indexOf(page)];

    // A page's keeper letter adds its picture to the one shown; any other letter shows its own alone.
    const bool allowed = [&] {
        if (!selection)
            return now.pictures.empty();
        std::vector<std::string> expected{selection->letter->picture};
        if (selection->letter->keepsPicture) {
            for (const std::string& kept : selection->picturesBefore)
                if (kept != expected.front())
                    expected.push_back(kept);
            std::sort(expected.begin(), expected.end());
        }
        return expected.size() <= 2 && now.pictures == expected;
    }();
    if (!allowed)
        broken.push_back(name + " shows " + joined(now.pictures) + " after "
                         + (selection ? "letter " + std::string(1, selection->letter->letter) + " (before it: "
                                            + joined(selection->picturesBefore) + ")"
                                      : std::string("no letter")));

    if (selectedNow && now.word != qt::toQString(selection->letter->word))
        broken.push_back(name + ": letter " + std::string(1, selection->letter->letter) + " wrote \""
                         + now.word.toStdString() + "\"");

    std::optional<PageState>& before = pages_[indexOf(page)];
    if (before && !window->isVisible() && (before->pictures != now.pictures || before->word != now.word))
        broken.push_back("hidden " + name + " changed from " + joined(before->pictures) + " \"" + before->word.toStdString()
                         + "\" to " + joined(now.pictures) + " \"" + now.word.toStdString() + "\"");
    before = now;
}

} // namespace tirelou::reliability
