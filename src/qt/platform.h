// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tirelou {
struct Book;
}

namespace tirelou::qt {

class QtWindowSystem;

// The platform: starts the program with the build's description, shows the start
// window and answers events until the program ends. Answers the exit status. Of the
// command line only the program's name is read.
int run(const Book& book, int argc, char** argv);

// The same in an application that already exists; `setUp` may adjust the window
// system (the seams of the tests) before the start window is shown.
int runBook(const Book& book, const std::function<void(QtWindowSystem&)>& setUp = {});

// What every Qt process of the book sets up before its first window: names, fonts and
// the toolkit's one drawing thread.
void prepareApplication(const Book& book);

} // namespace tirelou::qt
