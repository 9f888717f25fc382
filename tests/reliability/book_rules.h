// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book_run.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tirelou::reliability {

// The rules the book keeps between any two events, checked on a run as the user
// would see it (the Window set's states and the widgets on the screen):
//  - until the end exactly one window is visible; a visible window is loaded;
//  - a page shows no picture before its first letter, then exactly the last
//    selected letter's picture, or on frmGL/frmMR, after that page's keeper letter
//    (G, M), its picture with the one picture shown before it;
//  - a selected letter writes its word; a hidden page keeps its pictures and word;
//  - the run ends only by a character on the splash, Quitter or a close, with
//    status 0, and then no window is left; a run-time error is never reported.
// One checker follows one run from its start.
class BookRules {
public:
    // Checks the run after one more user action; answers the broken rules, in words.
    std::vector<std::string> check(const testing::BookRun& run);

    // A letter as the book is described: the page and button that select it (windows.txt),
    // the picture it shows, the word it writes (words.txt), and whether it keeps the
    // picture shown before it, as G and M do.
    struct Letter {
        char letter;
        WindowId page;
        std::string_view button;
        std::string picture;
        std::string_view word;
        bool keepsPicture;
    };

private:
    struct PageState {
        std::vector<std::string> pictures;
        QString word;
    };
    struct Selection {
        const Letter* letter;
        std::vector<std::string> picturesBefore;
    };

    void checkEnd(const testing::BookRun& run, std::span<const testing::RecordedEvent> events, std::vector<std::string>& broken) const;
    void checkWindows(const testing::BookRun& run, std::vector<std::string>& broken) const;
    void checkPage(const testing::BookRun& run, WindowId page, bool selectedNow, std::vector<std::string>& broken);

    std::size_t eventsSeen_ = 0;
    bool ended_ = false;
    std::array<std::optional<PageState>, windowCount> pages_;
    std::array<std::optional<Selection>, windowCount> selections_;
};

} // namespace tirelou::reliability
