#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# A sound server that stops answering (its PulseAudio daemon stopped with SIGSTOP while the game
# plays on it) does not keep the player in the game:
# - Alt+Q, Yes during a game ends the program, the window size changed in the run (5 to 4) saved;
# - the sound dialog's Done leaves a window that answers its menu, and Alt+Q then ends it.
# Prints how long each quit took.
#   stuck_sound_server.sh TIBBON
set -euo pipefail
tibbon=$1

for tool in pulseaudio pactl openbox xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"

export XDG_RUNTIME_DIR=$work/runtime PULSE_RUNTIME_PATH=$work/runtime HOME=$work/home PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/runtime/native
mkdir -p "$work/runtime" "$work/home" "$work/state"
chmod 700 "$work/runtime"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
  --load="module-null-sink sink_name=tibbon_test format=s16le rate=48000 channels=1" \
  --load="module-native-protocol-unix socket=$work/runtime/native auth-anonymous=1" 2>"$work/pulse.log" &
pulse=$!
pids+=("$pulse")
# A stopped server takes no SIGTERM: it goes on again before the clean-up ends it.
trap 'kill -CONT "$pulse" 2>/dev/null || true; cleanup' EXIT
pulse_up() { pactl info >/dev/null 2>&1; }
wait_for pulse_up || fail "PulseAudio did not start: $(tail -n 20 "$work/pulse.log")"
start_openbox --sm-disable

# The game's stream on the server.
stream_open() { [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; }
# Starts the game in $work/$1 at window size 5, sound on the card at full volume.
start_tibbon() {
  mkdir -p "$work/$1"
  printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 d\\0\\0\\0\\0\\x5\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$work/$1/TIBBON.INI"
  (cd "$work/$1" && exec env SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb "$tibbon") >"$work/$1/tibbon.log" 2>&1 &
  game=$!
  pids+=("$game")
  wait_for frame_viewable || fail "no game window in $1: $(cat "$work/$1/tibbon.log")"
  wait_for stream_open || fail "the game opened no stream on the server in $1: $(cat "$work/$1/tibbon.log")"
}
warning_shown() {
  local tree
  tree=$(xwininfo -root -tree 2>/dev/null)
  [[ $tree == *'"WARNING"'* ]]
}
window_titled() {
  local tree
  tree=$(xwininfo -root -tree 2>/dev/null)
  [[ $tree == *"\"$1\""* ]]
}
focus_frame() { xdotool windowactivate --sync "$(frame_id)" 2>/dev/null || true; }
# Alt+Q until the program reacts (the question, or its end), three times at most.
quit_keys() {
  local attempt
  for attempt in 1 2 3; do
    focus_frame
    xdotool key alt+q
    limit=2 wait_for bash -c "$(declare -f warning_shown ended); warning_shown || ended $game" && return 0
  done
  return 1
}
# Waits for the end, the time from $1 (ms) in $quit_ms. Ten seconds is far beyond any quit that
# is bounded; a program still there by then is frozen.
wait_for_end() {
  limit=10 wait_for ended "$game" || fail "the program did not end with the sound server stopped: $(cat "$work/$2/tibbon.log")"
  quit_ms=$(( $(now_ms) - $1 ))
  wait "$game" || fail "tibbon ended with $? in $2: $(cat "$work/$2/tibbon.log")"
}

# --- Alt+Q, Yes during a game ------------------------------------------------------------------
# The server stops while the title's tune still plays, so that the game's stream is open on it.
start_tibbon quit
new_game || fail "Game, New showed no planet"
stream_open || fail "the game's stream closed before the server could be stopped"
kill -STOP "$pulse"
menu o w 4 || fail "the Options menu did not open"
wait_for client_is 400x402 || fail "after Options, Window size, 400 the client area is $(client_size)"
quit_keys || fail "Alt+Q did nothing"
warning_shown || fail "Alt+Q during a game ended the program without asking"
box=$(xdotool search --onlyvisible --name '^WARNING$' | head -n 1)
xdotool windowactivate --sync "$box" 2>/dev/null || true
asked=$(now_ms)
xdotool key y
wait_for_end "$asked" quit
quit_after_yes=$quit_ms
kill -CONT "$pulse"
[ -f "$work/quit/TIBBON.INI" ] || fail "the quit saved no TIBBON.INI"
read -r -a saved <<<"$(settings_bytes "$work/quit/TIBBON.INI")"
(( ${#saved[@]} == 20 && saved[8] == 4 )) || fail "the window size of the run was not kept: ${saved[*]:-nothing}"

# --- the sound dialog's Done, then Alt+Q ------------------------------------------------------------
start_tibbon dialog
kill -STOP "$pulse"
menu o s || fail "the Options menu did not open for Sound"
wait_for window_titled "Tibbon Sound Control" || fail "the sound dialog did not open"
dialog=$(xdotool search --onlyvisible --name '^Tibbon Sound Control$' | head -n 1)
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key Return
wait_for bash -c "$(declare -f window_titled); ! window_titled 'Tibbon Sound Control'" || fail "Done did not close the dialog"
focus_frame
menu_opens() { xdotool key alt+g && limit=3 wait_for menus_at_least 1; }
wait_for menu_opens || fail "after Done the window does not answer its menu"
xdotool key Escape
wait_for menus_closed || fail "the Game menu did not close"
# On the title screen Alt+Q asks nothing.
asked=$(now_ms)
quit_keys || fail "Alt+Q after the sound dialog did nothing"
warning_shown && fail "Alt+Q on the title screen asked"
wait_for_end "$asked" dialog
kill -CONT "$pulse"

echo "with the sound server stopped: Yes ended the game after ${quit_after_yes} ms; after the sound dialog's Done, Alt+Q after ${quit_ms} ms"
echo "PASS"
