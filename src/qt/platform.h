// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou {
struct Book;
}

namespace tirelou::qt {

// The platform: starts the program with the build's description, shows the start
// window and answers events until the program ends. Answers the exit status.
int run(const Book& book, int argc, char** argv);

// What every Qt process of the book sets up before its first window: names, icon, fonts.
void prepareApplication(const Book& book);

} // namespace tirelou::qt
