// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tirelou::testing {

const std::vector<std::string_view>& tableLines(std::string_view name)
{
    // Each table read once; its text stays put, so the views into it stay valid.
    static std::map<std::string, std::vector<std::string_view>, std::less<>> tables;
    static std::deque<std::string> texts;
    if (const auto found = tables.find(name); found != tables.end())
        return found->second;
    const std::string path = std::string(TIRELOU_SUPPORT_DIR) + '/' + std::string(name);
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string_view all = texts.emplace_back(text.str());
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        const std::string_view line = all.substr(at, end - at);
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
        at = end + 1;
    }
    return tables.emplace(std::string(name), std::move(lines)).first->second;
}

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

} // namespace tirelou::testing
