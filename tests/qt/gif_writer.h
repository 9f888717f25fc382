// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace tirelou::testing {

// Qt reads GIF but cannot write it: a minimal GIF89a writer for the tests'
// pictures. Each frame is an Indexed8 image of the first frame's size; a colour
// table entry with alpha 0 becomes the frame's transparent colour. The frames
// share the first frame's colour table.
QByteArray gif89a(const QList<QImage>& frames);

} // namespace tirelou::testing
