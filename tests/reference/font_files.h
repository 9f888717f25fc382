// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tirelou::testing {

// Each font the windows ask for, with the face Qt picks for it and the file and
// rendering settings fontconfig gives for that face; empty when all are those the
// reference images were drawn with, else a note for each that is not.
QStringList fontFilesNotAsDrawn();

} // namespace tirelou::testing
