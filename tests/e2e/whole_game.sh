#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# A whole game as a new user plays it, on the real tibbon under its own Xvfb in a fresh directory,
# for what needs the real window: Game, New through the menu; Game, Restart with a code typed in
# lower case into the dialog, a game with almost no shield; clicks through X that hit hostiles;
# the game lost, the name typed in lower case into the name dialog (which Esc does not close) goes
# to TIBBON.INI in capitals and stands at the top of the high-score screen. The rules of the waves
# themselves (the bonus, the restart code and its click, the next wave) are played headless in
# tests/screens/whole_game_test.cpp.
# The texts on the screen are read back with screen_text, which draws each candidate as the game
# does. Screenshots are left in the output directory.
set -euo pipefail

tibbon=$1
screen_text=$2
out=${3:-.}

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"
step() { echo "--- $*"; }

frame_id() { window_id Tibbon; }
dialog_closed() { ! dialog_open "$1"; }

# Entry 0 of the "High Scores" value of TIBBON.INI: score (4 bytes), wave (2), 2 more, then the
# name (16, ended by a zero).
first_entry() {
  local b name="" i
  read -r -a b <<<"$(profile_bytes 'High%20Scores' "$work/TIBBON.INI")"
  (( ${#b[@]} >= 24 )) || return 1
  for (( i = 8; i < 24 && b[i] != 0; i++ )); do name+=$(printf "\\$(printf '%03o' "${b[i]}")"); done
  echo "$(( b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24 )) $(( b[4] | b[5] << 8 )) $name"
}

cat >"$work/TIBBON.INI" <<'INI'
[Tibbon%20by%20Quenmar]
Settings=@ByteArray(\x1\0 F\0\0\0\0\x5\0\0\0\0\0\0\0\0\0\0\0)
INI
(cd "$work" && exec "$tibbon") >>"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
wait_for frame_viewable || fail "no window titled Tibbon appeared"

step "Game, New: the first wave comes in"
menu g n || fail "the Game menu did not open"
limit=5 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "no INCOMING WAVE"
shoot incoming_wave_1
shows placed -650 -950 0x8000 FFFFFF 1 || fail "the wave number is not 1"

step "Game, Restart with a code in lower case: a game with almost no shield, a few points, its end"
menu g r || fail "the Game menu did not open"
wait_for dialog_open "Tibbon Restart Game" || fail "no restart dialog"
wait_for has_focus "Tibbon Restart Game" || fail "the restart dialog did not take the keyboard"
import -window root "$out/restart_dialog_screen.png"
xdotool type --delay 60 "$("$screen_text" code-of 0 4 | tr 'A-Z' 'a-z')"
xdotool key Return
wait_for dialog_closed "Tibbon Restart Game" || fail "the restart dialog stayed"
limit=5 wait_for shows placed -650 -950 0x8000 FFFFFF 1 || fail "the code of wave 0 did not start wave 1"
no_score_shown || fail "the restarted game shows a score"
shoot restarted_wave_1
# Blasts ahead of the dive ships (they fly straight at the planet) until one is hit and the score
# shows; then the ships have their way with the planet.
deadline=$(( $(now_ms) + 60000 ))
while no_score_shown; do
  (( $(now_ms) < deadline )) || fail "no hostile was hit within 60 s"
  if target=$("$screen_text" aim "$work/client.ppm" 3FBFFF 150); then
    click_at $target
  fi
done
shoot first_points
limit=90 wait_for dialog_open "Tibbon High Score" || fail "no name dialog within 90 s"
# Keys go to the window that has the focus when X takes them: the dialog's only once it has it.
wait_for has_focus "Tibbon High Score" || fail "the name dialog did not take the keyboard"
# Esc first: the keys are handled in order, so a dialog that Esc closed would never see the
# name, and TIBBON.INI below would not hold it.
import -window "$(window_id "Tibbon High Score")" "$work/untyped.png"
xdotool key Escape
xdotool type --delay 80 "zavo cat!"
# For the picture only: once the dialog looks different the name is in it (a blinking cursor
# alone changes a few pixels).
name_in_dialog() {
  import -window "$(window_id "Tibbon High Score")" "$work/typed.png" &&
    (( $(compare -metric AE "$work/untyped.png" "$work/typed.png" null: 2>&1 | cut -d' ' -f1) > 50 ))
}
wait_for name_in_dialog || true
shoot_settled "$out/name_dialog.png"
dialog_open "Tibbon High Score" || fail "Esc closed the name dialog"
xdotool key Return
wait_for dialog_closed "Tibbon High Score" || fail "Done did not close the dialog"
limit=3 wait_for grep -q '^High%20Scores=' "$work/TIBBON.INI" || fail "no High Scores in TIBBON.INI"
read -r score wave name <<<"$(first_entry)"
[ "$name" = "ZAVO CAT" ] || fail "the stored name is '$name'"
[ "$wave" = 1 ] || fail "the stored wave is $wave"
(( score > 0 )) || fail "the stored score is $score"
echo "stored: score $score, wave $wave, name $name"

step "the high-score screen"
menu g h || fail "the Game menu did not open"
row=$(printf '%ld  %-16s  (%ld)' "$score" "ZAVO CAT" "$wave")
limit=5 wait_for shows centered 600 51000 FFFF00 "$row" || fail "row 0 is not '$row'"
# The last of the ten rows, an empty entry, comes 45 ticks after the first.
last_row=$(printf '%ld  %-16s  (%ld)' 0 "" 0)
limit=5 wait_for shows centered -750 33000 BFBFBF "$last_row" || fail "row 9 is not '$last_row'"
shoot high_scores
shows centered 800 0x10000 FFFFFF "HIGH SCORES" || fail "no title on the high-score screen"

xdotool key alt+q
wait "$tibbon_pid" || fail "tibbon ended with $?"
echo "screenshots in $out"
echo "PASS"
