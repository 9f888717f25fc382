// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// The toolkit's messages for a start or a run that cannot go on (no platform could
// start, the display's connection lost, a thread that could not be created, memory
// run out outside any call of the book) end the book with status 1 and one French
// sentence, instead of an abort with English advice to reinstall, or a hang. Other
// messages go on as the toolkit writes them. Call before the application is made.
void endToolkitFailuresInFrench();

} // namespace tirelou::qt
