// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_driver.h"

#include "pages/page_table.h"
#include "user_actions.h"
#include "walk.h"

#include <cstdio>
#include <string>

namespace tirelou::benchmarks {

namespace {

// The run notes a run-time error rather than showing it to a person: it is printed here.
bool printedError(const RunTimeError* error)
{
    if (error)
        std::fprintf(stderr, "run-time error %d: %s\n", int(error->code), error->description.c_str());
    return error;
}

} // namespace

BookDriver::BookDriver()
    : started_(!printedError(run_.reported()) && processUntilPainted(watcher_, window(WindowId::frmSplash)))
{
}

bool BookDriver::click(WindowId window, std::string_view control, WindowId painted)
{
    watcher_.forget();
    run_.program().click(window, control);
    if (printedError(run_.reported()))
        return false;
    if (processUntilPainted(watcher_, this->window(painted)))
        return true;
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
    for (const testing::WalkStep& step : testing::walkSteps()) {
        if (!step.opens)
            continue;
        const testing::UserAction action = testing::userAction(step.action);
        if (!click(*action.window, action.argument, *step.opens))
            return false;
        if (step.opens == target)
            return true;
    }
    return false;
}

} // namespace tirelou::benchmarks
