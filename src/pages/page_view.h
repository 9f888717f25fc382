// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tirelou {

// What the page logic requires of a letter page window. The page's state lives
// behind it, in the window's controls: the logic never reads it back.
class PageView {
public:
    virtual ~PageView() = default;

    virtual void showPicture(char letter, bool visible) = 0;
    virtual void setWord(std::string_view word) = 0;
};

} // namespace tirelou
