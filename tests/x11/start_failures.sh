#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every start that cannot show the book ends within seconds with status 1 and one
# French sentence, and so does a run whose X server goes: no abort, no English advice,
# no hang. Usage: start_failures.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/book_walk.sh"
start_session
log=$session_dir/said

# What the start is handed (an assignment or a limit), and what the book says.
cases=(
  "QT_QPA_PLATFORM=bogus|Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage \"bogus\" est inconnue ou ne peut pas démarrer."
  "QT_QPA_PLATFORM=;|Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage \";\" est inconnue ou ne peut pas démarrer."
  "DISPLAY=$DISPLAY.9|Tirelou ne peut pas afficher ses fenêtres : l'affichage X \"$DISPLAY.9\" n'a pas d'écran 9."
  "ulimit -n 8|Tirelou ne peut pas démarrer : il ne peut ouvrir que 8 fichiers à la fois (ulimit -n), il lui en faut 32."
)
for case in "${cases[@]}"; do
  handed=${case%%|*} sentence=${case#*|}
  case $handed in
    ulimit*) ( $handed && exec "$program" ) >"$log" 2>&1 & ;;
    *) env "$handed" "$program" >"$log" 2>&1 & ;;
  esac
  pid=$!
  session_pids+=("$pid")
  expect_outcome "$handed" "$sentence" "$log"
done

# The X server lost under the splash.
"$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")
[ -n "$(wait_window tirelou --class)" ] || fail "no splash"
kill "${session_pids[0]}"
expect_outcome "the X server lost" "Tirelou doit s'arrêter : la connexion au serveur X est perdue." "$log"
exit "$failed"
