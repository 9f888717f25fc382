// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_table.h"
#include "page_view.h"
#include "runtime/window_definition.h"

#include <array>

namespace tirelou {

class Program;

// The page view over a real page window: a letter's picture control and the word field.
class PageWindow final : public PageView {
public:
    PageWindow(Program& program, WindowId page) : program_(program), page_(page) {}

    void showPicture(char letter, bool visible) override;
    void setWord(std::string_view word) override;

private:
    Program& program_;
    WindowId page_;
};

void letterClicked(Program& program, const ClickEvent& event);
void nextPageClicked(Program& program, const ClickEvent& event);

// Each letter button starts select-letter for its letter; the next-page button, next-page.
template <WindowId Page>
constexpr auto pageClicks()
{
    constexpr PageRow page = pageRow(Page);
    std::array<ClickBinding, page.letters().size() + 1> clicks{};
    for (std::size_t i = 0; i < page.letters().size(); ++i)
        clicks[i] = {page.letters()[i].button, letterClicked};
    clicks.back() = {page.nextButton, nextPageClicked};
    return clicks;
}

} // namespace tirelou
