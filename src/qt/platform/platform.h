// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou {
struct Book;
class WindowSystem;
}

namespace tirelou::qt {

class QtWindowSystem;

// The platform: starts the program with the build's description, shows the start
// window and answers events until the program ends. Answers the exit status. Of the
// command line only the program's name is read.
int run(const Book& book, int argc, char** argv);

// The same in an application that already exists, on Qt's window system.
int runBook(const Book& book);
// The same with the program talking to `programWindows`, which stands in front of
// `windows` (a test's recording window system, or `windows` itself).
int runBook(const Book& book, QtWindowSystem& windows, WindowSystem& programWindows);

// What every Qt process of the book sets up before its first window: names, fonts,
// the toolkit's one drawing thread and what assistive technology is told.
void prepareApplication(const Book& book);

} // namespace tirelou::qt
