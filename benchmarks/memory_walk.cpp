// SPDX-License-Identifier: GPL-3.0-or-later
// The whole book walked on the Qt window system: every letter of every page clicked
// and painted, to the farewell window, with all seven windows loaded. Prints the
// peak resident memory (VmHWM) reached, then ends by Quitter.
#include "book_driver.h"
#include "peak_memory.h"

#include "pages/page_table.h"
#include "qt/platform/platform.h"
#include "shell/tirelou_book.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

using tirelou::WindowId;

bool walkEveryLetter(tirelou::benchmarks::BookDriver& book)
{
    if (!book.started() || !book.walkTo(WindowId::frmAF))
        return false;
    for (const tirelou::PageRow& page : tirelou::pageTable) {
        for (const tirelou::LetterRow& letter : page.letters())
            if (!book.click(page.page, letter.button, page.page))
                return false;
        if (!book.nextPage(page.page))
            return false;
    }
    return true;
}

bool allLoaded(const tirelou::WindowSet& windows)
{
    for (std::size_t i = 0; i < tirelou::windowCount; ++i)
        if (!windows.state(static_cast<WindowId>(i)).loaded) {
            std::fprintf(stderr, "%s is not loaded\n", std::string(tirelou::nameOf(static_cast<WindowId>(i))).c_str());
            return false;
        }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tirelou::qt::prepareApplication(tirelou::tirelouBook());
    tirelou::benchmarks::BookDriver book;
    if (!walkEveryLetter(book) || !allLoaded(book.program().windows()) || !tirelou::benchmarks::printPeakResident())
        return 1;
    book.program().click(WindowId::frmBye, "cmdQuitter");
    return book.program().ended() && !book.failed() ? 0 : 1;
}
