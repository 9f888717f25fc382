// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/run_time_error.h"

namespace tirelou::testing {

// The run-time error a window system reports under this code (7, 424, else 438).
inline RunTimeError errorWithCode(int code)
{
    switch (code) {
    case 7: return errors::outOfMemory();
    case 424: return errors::objectRequired();
    default: return errors::propertyNotSupported();
    }
}

} // namespace tirelou::testing
