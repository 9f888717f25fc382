// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tirelou::qt {

// The toolkit's messages for a start or a run that cannot go on (no platform could
// start, the display's connection lost, a thread that could not be created, memory
// run out outside any call of the book) end the book with status 1 and one French
// sentence, instead of an abort with English advice to reinstall, or a hang. Other
// messages go on as the toolkit writes them. Call before the application is made.
void endToolkitFailuresInFrench();

// Before the application is made: its platform starts. A fatal message of the toolkit
// until platformStarted() means the platform cannot start, and ends the book with that
// sentence; the toolkit's other messages are held until then.
void platformStarts();
// Once the application is made: with a failure (a sentence), the book ends with it and
// the held messages are dropped; otherwise they go on as the toolkit wrote them.
void platformStarted(const std::string& failure);

} // namespace tirelou::qt
