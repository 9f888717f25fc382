// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/run_time_error.h"

#include <QString>

#include <functional>

namespace tirelou::qt {

// "Erreur d'exécution '7' :" and the description, as the platform words it.
QString runTimeErrorText(const RunTimeError& error);

// Shows the error in a message box titled with the application's title.
void showRunTimeError(const RunTimeError& error);

// The seam through which tests see the report without a dialog waiting.
using ErrorReporter = std::function<void(const RunTimeError&)>;

} // namespace tirelou::qt
