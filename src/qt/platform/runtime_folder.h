// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Qt 6.4 looks into the runtime folder while it starts (whether the book runs in a
// Flatpak sandbox), and makes one under TMPDIR, or at the filesystem's root when TMPDIR
// names no folder, when XDG_RUNTIME_DIR names no private folder of the user's; Qt 6.8
// looks for the sandbox's file instead. The book writes nothing: it points Qt at one
// that is already there, the session's /run/user/UID or the home folder, when private
// (the user's own, mode 0700, as Debian makes home folders). Where there is none, Qt
// 6.4 is given a TMPDIR in which no folder can be made (/proc), so that it makes none,
// and its words about it are not shown: the book needs no runtime folder. Call before
// Qt starts.
void useAnExistingRuntimeFolder();

} // namespace tirelou::qt
