// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tirelou::qt {

// The toolkit hands large fills and image conversions to its thread pool and waits
// for them. A pool thread that cannot be created (too little memory) leaves that
// wait unanswered for ever; so the pool gets one thread, made at start while memory
// is there, and kept: drawing never needs another. Call once the application exists.
void keepOneToolkitThread();

} // namespace tirelou::qt
