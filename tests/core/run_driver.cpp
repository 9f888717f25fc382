// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_driver.h"

#include <algorithm>
#include <stdexcept>

namespace tirelou::testing {
namespace {

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        if (end > 0)
            words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

template <typename Fact>
std::vector<std::string> windowsWhere(const WindowSet& windows, Fact fact)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < windowCount; ++i)
        if (fact(windows.state(static_cast<WindowId>(i))))
            names.emplace_back(windowNames[i]);
    return names;
}

} // namespace

WindowId windowNamed(std::string_view name)
{
    const auto found = std::find(windowNames.begin(), windowNames.end(), name);
    if (found == windowNames.end())
        throw std::invalid_argument("no window named " + std::string(name));
    return static_cast<WindowId>(found - windowNames.begin());
}

void deliver(Program& program, std::string_view event)
{
    const auto words = wordsOf(event);
    if (words.size() == 3 && words[0] == "click")
        program.click(windowNamed(words[1]), words[2]);
    else if (words.size() == 3 && words[0] == "key" && words[2].size() == 1)
        (void)program.keyPress(windowNamed(words[1]), static_cast<unsigned char>(words[2][0]));
    else if (words.size() == 2 && words[0] == "close")
        program.closed(windowNamed(words[1]));
    else
        throw std::invalid_argument("not an event: " + std::string(event));
}

std::vector<std::string> loadedWindows(const WindowSet& windows)
{
    return windowsWhere(windows, [](const WindowState& state) { return state.loaded; });
}

std::vector<std::string> visibleWindows(const WindowSet& windows)
{
    return windowsWhere(windows, [](const WindowState& state) { return state.visible; });
}

std::vector<std::string> windowInstances(const WindowSet& windows)
{
    return windowsWhere(windows, [](const WindowState& state) { return state.instance; });
}

} // namespace tirelou::testing
