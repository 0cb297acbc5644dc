#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The ways out of the real tibbon under its own Xvfb:
# - a game changed to window size 5, then SIGTERM: the program ends by the normal shutdown and
#   TIBBON.INI in the start-up directory holds size 5; no ALSA lines, at most one line of ours;
# - with --xdg-profile, size 4 and SIGHUP: TIBBON.INI is under $XDG_DATA_HOME/tibbon/ and
#   neither the start-up directory nor $HOME gets one; inside a Flatpak (FLATPAK_ID), the same
#   without the option;
# - under a window manager (openbox), Alt+F4 during a game asks the Quit question, No plays on
#   and Yes ends the program; on the title screen Alt+F4 ends it without a question.
# Prints how long each signal took to end the program.
set -euo pipefail

tibbon=$1

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"
for tool in openbox xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/tibbon.log" ]; then
    echo "--- what tibbon printed:" >&2
    tail -n 40 "$work/tibbon.log" >&2
  fi
  exit 1
}

mkdir -p "$work/play" "$work/elsewhere" "$work/home" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

# Starts tibbon in directory $1 with the arguments after it, as a user of this HOME would (inside
# a Flatpak when `flatpak_id` is set).
start_tibbon() {
  local directory=$1
  shift
  (cd "$directory" && exec env -u SDL_AUDIODRIVER -u FLATPAK_ID ${flatpak_id:+FLATPAK_ID="$flatpak_id"} \
    HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" "$tibbon" "$@") \
    >"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
  wait_for frame_viewable || fail "no window titled Tibbon appeared: $(cat "$work/tibbon.log")"
}

# Sends a signal and waits for the end; the time it took goes to $ended_after_ms.
signal_and_wait() {
  local started
  started=$(now_ms)
  kill "-$1" "$tibbon_pid"
  wait_for ended "$tibbon_pid" || fail "SIG$1 did not end the program"
  ended_after_ms=$(( $(now_ms) - started ))
  wait "$tibbon_pid" || fail "tibbon ended with $? after SIG$1"
}

window_size_is() {
  local file=$1 size=$2 saved
  read -r -a saved <<<"$(settings_bytes "$file")"
  (( ${#saved[@]} == 20 )) || fail "the Settings value in $file holds ${#saved[@]} bytes: ${saved[*]:-none}"
  [ "${saved[*]:0:3}" = "1 0 32" ] || fail "the save mark in $file is ${saved[*]:0:3}"
  (( saved[8] == size && saved[9] == 0 && saved[10] == 0 && saved[11] == 0 )) ||
    fail "windowSize in $file is ${saved[*]:8:4}, not $size"
}

# --- size 5, then SIGTERM -----------------------------------------------------------------------
start_tibbon "$work/play"
menu o w 5 || fail "the Options menu did not open"
wait_for client_is 500x502 || fail "after Options, Window size, 500 the client area is $(client_size)"
signal_and_wait TERM
term_ms=$ended_after_ms
[ -f "$work/play/TIBBON.INI" ] || fail "SIGTERM saved no TIBBON.INI"
window_size_is "$work/play/TIBBON.INI" 5
! grep -q '^ALSA lib' "$work/tibbon.log" || fail "ALSA's own lines reached the standard error: $(cat "$work/tibbon.log")"
(( $(grep -c '^tibbon: no sound' "$work/tibbon.log" || true) <= 1 )) || fail "more than one line about the sound"

# --- the packaged option, size 4, then SIGHUP ----------------------------------------------------
start_tibbon "$work/elsewhere" --xdg-profile
menu o w 4 || fail "the Options menu did not open"
wait_for client_is 400x402 || fail "after Options, Window size, 400 the client area is $(client_size)"
signal_and_wait HUP
hup_ms=$ended_after_ms
window_size_is "$work/data/tibbon/TIBBON.INI" 4
[ -z "$(ls -A "$work/elsewhere")" ] || fail "--xdg-profile wrote into the start-up directory: $(ls -A "$work/elsewhere")"
[ ! -e "$work/home/TIBBON.INI" ] || fail "--xdg-profile wrote TIBBON.INI into HOME"
window_size_is "$work/play/TIBBON.INI" 5  # the other profile is left alone

# --- inside a Flatpak, size 6, then SIGTERM: the user's data without the option ------------------
flatpak_id=io.tibbon.Tibbon start_tibbon "$work/elsewhere"
menu o w 6 || fail "the Options menu did not open"
wait_for client_is 600x602 || fail "after Options, Window size, 600 the client area is $(client_size)"
signal_and_wait TERM
window_size_is "$work/data/tibbon/TIBBON.INI" 6
[ -z "$(ls -A "$work/elsewhere")" ] || fail "inside a Flatpak the game wrote into the start-up directory"

# --- the window manager's close -----------------------------------------------------------------
start_openbox --sm-disable

# Read whole: under pipefail, grep -q ending the pipe early would make a found box a failure.
warning_shown() {
  local tree
  tree=$(xwininfo -root -tree 2>/dev/null)
  [[ $tree == *'"WARNING"'* ]]
}
# Answers the question with a key, once its box has the focus.
answer() {
  local box
  box=$(xdotool search --onlyvisible --name '^WARNING$' | head -n 1)
  [ -n "$box" ] || fail "no question to answer"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key "$1"
}
closing_seen() { warning_shown || ended "$tibbon_pid"; }
# Alt+F4 to the window manager; a key that comes while it is still busy focusing the window is
# lost now and then, so it is pressed again until the program reacts, three times at most.
close_frame() {
  local attempt
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$(frame_id)" 2>/dev/null || true
    xdotool key alt+F4
    limit=2 wait_for closing_seen && return 0
  done
  return 1
}
# The client area's picture, to see whether the game moves.
client_picture() { import -window "$(frame_id)" "$work/$1.png"; }
game_moves() {
  client_picture before
  local deadline=$(( $(now_ms) + 3000 ))
  while (( $(now_ms) < deadline )); do
    sleep 0.2
    client_picture after
    cmp -s "$work/before.png" "$work/after.png" || return 0
  done
  return 1
}

start_tibbon "$work/play"
new_game || fail "Game, New showed no planet"
close_frame || fail "Alt+F4 during a game did nothing"
warning_shown || fail "Alt+F4 during a game ended the program without asking"
import -window root "$work/question.png"
answer Return  # No, the default
wait_for bash -c "! xwininfo -root -tree | grep -c '\"WARNING\"' >/dev/null" || fail "the question stayed open"
ended "$tibbon_pid" && fail "No ended the program"
frame_viewable || fail "No took the window away"
game_moves || fail "after No the game stands still"
close_frame || fail "the second Alt+F4 did nothing"
warning_shown || fail "the second Alt+F4 ended the program without asking"
answer y
wait_for ended "$tibbon_pid" || fail "Yes did not end the program"
wait "$tibbon_pid" || fail "tibbon ended with $? after Yes"

start_tibbon "$work/play"
close_frame || fail "Alt+F4 on the title screen did nothing"
wait_for ended "$tibbon_pid" || fail "Alt+F4 on the title screen did not end the program"
warning_shown && fail "Alt+F4 on the title screen asked"
wait "$tibbon_pid" || fail "tibbon ended with $? after Alt+F4"

echo "SIGTERM ended the program after ${term_ms} ms, SIGHUP after ${hup_ms} ms"
echo "PASS"
