#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the bus places the book's windows and controls (atspi_scale.py), on a private X
# display with a window manager, unscaled, at QT_SCALE_FACTOR=2, and with Xft.dpi 144
# (a scale of 1.5), each on a session bus of its own. Usage: atspi_scale.sh path/to/tirelou
set -euo pipefail
program=$1
here=$(dirname "$0")
screen_size=1600x1200
source "$here/../support/desktop_session.sh"
start_session
use_test_locale
tab=$'\t'
for scale in 1 2 "Xft.dpi:${tab}144"; do
  if [[ $scale == Xft.dpi:* ]]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$scale"$'\n'
    SCALE_SEEN_AS="Xft.dpi 144" dbus-run-session -- /usr/bin/python3 -B "$here/atspi_scale.py" "$program"
    xprop -root -remove RESOURCE_MANAGER
  else
    QT_SCALE_FACTOR=$scale dbus-run-session -- /usr/bin/python3 -B "$here/atspi_scale.py" "$program"
  fi
done
