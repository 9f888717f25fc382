// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_driver.h"

#include "pages/page_table.h"
#include "shell/tirelou_book.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace tirelou::benchmarks {

BookDriver::BookDriver() : program_(tirelouBook(), windows_)
{
    // A message box would wait for a person: the error is printed and the run fails instead.
    windows_.setErrorReporter([this](const RunTimeError& error) {
        std::fprintf(stderr, "run-time error %d: %s\n", int(error.code), error.description.c_str());
        failed_ = true;
    });
    program_.start();
    started_ = !failed_ && processUntilPainted(watcher_, window(WindowId::frmSplash));
}

BookDriver::~BookDriver()
{
    // The windows go with the window system; those already unloaded wait for this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool BookDriver::click(WindowId window, std::string_view control, WindowId painted)
{
    watcher_.forget();
    program_.click(window, control);
    if (failed_ || processUntilPainted(watcher_, this->window(painted)))
        return !failed_;
    std::fprintf(stderr, "clicking %s on %s did not paint %s\n", std::string(control).c_str(),
                 std::string(nameOf(window)).c_str(), std::string(nameOf(painted)).c_str());
    return false;
}

bool BookDriver::nextPage(WindowId page)
{
    const PageRow& row = pageRow(page);
    return click(page, row.nextButton, row.next);
}

bool BookDriver::walkTo(WindowId target)
{
    if (target == WindowId::frmSplash)
        return true;
    if (!click(WindowId::frmSplash, "cmdEntrer", WindowId::frmAF))
        return false;
    for (WindowId page = WindowId::frmAF; page != target; page = pageRow(page).next)
        if (!nextPage(page))
            return false;
    return true;
}

} // namespace tirelou::benchmarks
