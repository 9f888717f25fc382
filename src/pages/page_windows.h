// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window_definition.h"

namespace tirelou {

WindowDefinition frmAFWindow();
WindowDefinition frmGLWindow();
WindowDefinition frmMRWindow();
WindowDefinition frmSXWindow();
WindowDefinition frmYZWindow();

} // namespace tirelou
