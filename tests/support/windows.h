// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

struct WindowFact {
    std::string_view fact;
    std::string_view window;
    std::string_view value;
};

// The book has seven windows.
inline constexpr int bookWindows = 7;

namespace detail {
// Each window, named by its caption line, has one line of each of these facts.
inline constexpr std::array<std::string_view, 9> windowWideFacts{
    "caption", "kind", "frame", "titlebar", "taskbar", "place", "tab", "bold", "reading"};

// Assistive technology reads a letter's button as "Lettre" and the letter.
inline constexpr std::string_view letterButtonPrefix = "Lettre ";

inline std::string_view firstWord(std::string_view value) { return value.substr(0, value.find(' ')); }

inline std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

inline int linesOf(const std::vector<WindowFact>& facts, std::string_view fact, std::string_view window)
{
    return int(std::count_if(facts.begin(), facts.end(),
                             [&](const WindowFact& line) { return line.fact == fact && line.window == window; }));
}

// Why the table is not one the tests can read, or empty.
inline std::string refusal(const std::vector<WindowFact>& facts)
{
    int windows = 0;
    for (const WindowFact& line : facts) {
        if (line.fact != "caption")
            continue;
        ++windows;
        for (std::string_view fact : windowWideFacts)
            if (linesOf(facts, fact, line.window) != 1)
                return "windows.txt gives " + std::string(line.window) + " not one " + std::string(fact) + " line";
    }
    if (windows != bookWindows)
        return "windows.txt gives " + std::to_string(windows) + " windows a caption, not " + std::to_string(bookWindows);
    const auto among = [&facts](std::string_view fact, std::initializer_list<std::string_view> values) {
        return std::all_of(facts.begin(), facts.end(), [&](const WindowFact& line) {
            return line.fact != fact || std::find(values.begin(), values.end(), line.value) != values.end();
        });
    };
    if (!among("kind", {"dialog", "frame"}) || !among("frame", {"fixed", "sizable"}) || !among("taskbar", {"yes", "no"}))
        return "windows.txt: a kind is dialog or frame, a frame fixed or sizable, a taskbar entry yes or no";
    // A control's font, name and text are given once, on a window that has a caption line.
    for (const WindowFact& line : facts) {
        if (line.fact != "font" && line.fact != "name" && line.fact != "text")
            continue;
        if (linesOf(facts, "caption", line.window) != 1 || firstWord(line.value).empty()
            || std::count_if(facts.begin(), facts.end(), [&](const WindowFact& other) {
                   return other.fact == line.fact && other.window == line.window
                       && firstWord(other.value) == firstWord(line.value);
               }) != 1)
            return "windows.txt gives " + std::string(line.window) + " " + std::string(firstWord(line.value))
                 + " not one " + std::string(line.fact) + " line";
    }
    int letters = 0;
    for (const WindowFact& line : facts)
        if (line.fact == "picture") {
            if (line.window.size() != 1 || line.window[0] != char('A' + letters) || line.value.empty())
                return "windows.txt describes one picture for each letter, A to Z, in order";
            ++letters;
        }
    if (letters != 26)
        return "windows.txt describes one picture for each letter, A to Z";
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (std::count_if(facts.begin(), facts.end(), [letter](const WindowFact& line) {
                const std::string_view value = line.value.substr(line.value.find(' ') + 1);
                return line.fact == "name" && value.starts_with(letterButtonPrefix)
                    && value.substr(letterButtonPrefix.size()) == std::string_view(&letter, 1);
            }) != 1)
            return "windows.txt names not one button \"Lettre " + std::string(1, letter) + "\"";
    for (const WindowFact& line : facts)
        if (line.fact == "keeps" && (line.window.size() != 1 || line.window[0] < 'A' || line.window[0] > 'Z' || !line.value.empty()))
            return "windows.txt: a keeps line names one letter, A to Z";
    return {};
}
} // namespace detail

// What the windows are that no picture of them shows, in windows.txt's order: one fact a
// line, "<fact> <window> <value…>". Throws std::runtime_error for a line that is not one,
// or a table that lacks a fact or gives one twice.
inline const std::vector<WindowFact>& windowFacts()
{
    static const std::vector<WindowFact> facts = [] {
        std::vector<WindowFact> read;
        for (std::string_view line : tableLines("windows.txt")) {
            const std::size_t factEnd = line.find_first_of(" \t");
            const std::string_view rest = factEnd == std::string_view::npos ? std::string_view() : detail::trimmed(line.substr(factEnd));
            const std::size_t windowEnd = std::min(rest.find_first_of(" \t"), rest.size());
            const WindowFact fact{line.substr(0, factEnd), rest.substr(0, windowEnd), detail::trimmed(rest.substr(windowEnd))};
            if (fact.fact.empty() || fact.window.empty()
                || !std::all_of(fact.fact.begin(), fact.fact.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                throw std::runtime_error("windows.txt: \"" + std::string(line) + "\" is not <fact> <window> <value…>");
            read.push_back(fact);
        }
        if (const std::string refused = detail::refusal(read); !refused.empty())
            throw std::runtime_error(refused);
        return read;
    }();
    return facts;
}

// The value of one of a window's window-wide facts ("caption", "kind", "tab" …).
inline std::string_view windowFact(std::string_view fact, std::string_view window)
{
    const auto line = std::find_if(windowFacts().begin(), windowFacts().end(),
                                   [&](const WindowFact& l) { return l.fact == fact && l.window == window; });
    if (line == windowFacts().end())
        throw std::out_of_range("windows.txt has no " + std::string(fact) + " of " + std::string(window));
    return line->value;
}

struct ControlFact {
    std::string_view control;
    std::string_view value;
};

// A fact given control by control ("font", "name"): the window's lines, in windows.txt's order.
inline std::vector<ControlFact> controlFacts(std::string_view fact, std::string_view window)
{
    std::vector<ControlFact> facts;
    for (const WindowFact& line : windowFacts())
        if (line.fact == fact && line.window == window) {
            const std::string_view control = detail::firstWord(line.value);
            facts.push_back({control, line.value.substr(std::min(control.size() + 1, line.value.size()))});
        }
    return facts;
}

struct LetterButton {
    std::string_view window;
    std::string_view control;
};

// The button that selects a letter, and the page it is on.
inline LetterButton letterButton(char letter)
{
    const std::string name = std::string(detail::letterButtonPrefix) + letter;
    for (const WindowFact& line : windowFacts()) {
        const std::string_view control = detail::firstWord(line.value);
        if (line.fact == "name" && line.value.substr(std::min(control.size() + 1, line.value.size())) == name)
            return {line.window, control};
    }
    throw std::out_of_range("windows.txt names no button for the letter " + std::string(1, letter));
}

// What a control is by how its name begins ("button", "text box", "label", "picture",
// "panel"); throws std::out_of_range for a name no kind begins.
inline std::string_view controlKind(std::string_view control)
{
    for (const WindowFact& line : windowFacts())
        if (line.fact == "control" && control.starts_with(line.window))
            return line.value;
    throw std::out_of_range("windows.txt gives no kind of control for " + std::string(control));
}

// Whether the letter's press leaves the page's other pictures as they are.
inline bool keepsOtherPictures(char letter)
{
    return std::any_of(windowFacts().begin(), windowFacts().end(), [letter](const WindowFact& line) {
        return line.fact == "keeps" && line.window == std::string_view(&letter, 1);
    });
}

// What a letter's picture shows.
inline std::string_view pictureDescription(char letter) { return windowFact("picture", std::string_view(&letter, 1)); }

} // namespace tirelou::testing
