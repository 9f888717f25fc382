// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tirelou::testing {

struct LetterWord {
    char letter;
    std::string_view word;
};

// The word each letter writes, A to Z (words.txt: "<letter> <word>"). Throws
// std::runtime_error for a table that does not hold one word for each letter in order.
inline const std::vector<LetterWord>& letterWords()
{
    static const std::vector<LetterWord> words = [] {
        std::vector<LetterWord> read;
        for (std::string_view line : tableLines("words.txt")) {
            const char letter = char('A' + read.size());
            if (line.size() < 3 || line[0] != letter || line[1] != ' ')
                throw std::runtime_error("words.txt: \"" + std::string(line) + "\" is not the word of " + letter);
            read.push_back({letter, line.substr(2)});
        }
        if (read.size() != 26)
            throw std::runtime_error("words.txt holds one word for each letter, A to Z");
        return read;
    }();
    return words;
}

inline std::string_view expectedWord(char letter) { return letterWords().at(std::size_t(letter - 'A')).word; }

} // namespace tirelou::testing
