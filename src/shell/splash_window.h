// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window_definition.h"

namespace tirelou {

WindowDefinition frmSplashWindow();

} // namespace tirelou
