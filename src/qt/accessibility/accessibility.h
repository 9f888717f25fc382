// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// Gives assistive technology the windows as it expects them: top-level windows as
// frames or dialogs named by their caption (the application's name when it is
// empty), framed panels as panels, the controls of a container in reading order,
// pictures as images, and each window's announcements of the words written into it;
// and screens the accessibility bus in front of Qt's bridge. Installed once, before
// the first window; later calls do nothing.
void installAccessibility();

} // namespace tirelou::qt
