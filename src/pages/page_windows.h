// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/window_definitions.h"

namespace tirelou {

// Declares the letter pages' windowDefinition specialisations, which must be visible before any
// use that would otherwise instantiate the general template.
template <>
WindowDefinition windowDefinition<WindowId::frmAF>();
template <>
WindowDefinition windowDefinition<WindowId::frmGL>();
template <>
WindowDefinition windowDefinition<WindowId::frmMR>();
template <>
WindowDefinition windowDefinition<WindowId::frmSX>();
template <>
WindowDefinition windowDefinition<WindowId::frmYZ>();

} // namespace tirelou
