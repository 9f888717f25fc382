// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_definitions.h"

namespace tirelou {

template <>
WindowDefinition windowDefinition<WindowId::frmSplash>();

} // namespace tirelou
