// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Qt looks into the runtime folder while it starts, and makes one under TMPDIR (or at
// the filesystem's root when TMPDIR names no folder) when XDG_RUNTIME_DIR names no
// private folder of the user's. The book writes nothing: it points Qt at one that is
// already there instead, the session's /run/user/UID or the home folder, when private
// (the user's own, mode 0700, as Debian makes home folders). Call before Qt starts.
void useAnExistingRuntimeFolder();

} // namespace tirelou::qt
