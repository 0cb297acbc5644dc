#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon meets faults. Files named TIBBON.INI that are no profile (a FIFO, a symlink to
# a text file, random bytes): the game starts, quits, and leaves each as it was. The X server
# dies under it (on the title screen, in the sound dialog, at the quit question of a game): it
# ends with status 1, not an abort, and TIBBON.INI holds the settings changed in that run.
set -euo pipefail

tibbon=$1

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=profile_bytes.sh
source "$(dirname "$0")/profile_bytes.sh"

# A further X server of its own, after the last one was killed.
start_display() { start_x_server; }

frame_id() { xwininfo -root -tree 2>/dev/null | awk '/^ *0x[0-9a-f]+ "Tibbon":/ {print $1; exit}'; }
frame_viewable() {
  local id
  id=$(frame_id)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
window_titled() { xwininfo -root -tree 2>/dev/null | grep -q "\"$1\""; }
client_width_is() {
  xwininfo -children -id "$(frame_id)" 2>/dev/null | grep -Eq " $1x$(( $1 + 2 ))\+"
}

start_tibbon() {
  (cd "$1" && exec "$tibbon") >>"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
}
ended() { ! kill -0 "$tibbon_pid" 2>/dev/null || grep -q zombie "/proc/$tibbon_pid/status"; }
# Waits for the program to end and puts its exit status in `status`.
wait_for_end() {
  limit=20 wait_for ended || fail "tibbon did not end"
  status=0
  wait "$tibbon_pid" || status=$?
}
# Alt+Q until the program has ended: the first may come before the frame takes keys.
quit_tibbon() {
  local attempt
  for attempt in 1 2 3 4 5; do
    xdotool key alt+q
    limit=3 wait_for ended && break
  done
  wait_for_end
}

expect_saved_size() {
  local -a saved
  read -r -a saved <<<"$(settings_bytes "$1/TIBBON.INI")"
  (( ${#saved[@]} == 20 )) || fail "$2: the Settings value holds ${#saved[@]} bytes: ${saved[*]:-none}"
  [ "${saved[*]:0:3}" = "1 0 32" ] || fail "$2: the save mark is ${saved[*]:0:3}"
  (( saved[8] == $3 )) || fail "$2: windowSize is ${saved[8]}, not $3"
}

# --- files that are no profile ---------------------------------------------------------------------
for kind in fifo symlink random; do
  dir="$work/$kind"
  mkdir "$dir"
  case $kind in
    fifo) mkfifo "$dir/TIBBON.INI" ;;
    symlink)
      printf 'Notes on the game\nnot a profile at all\n' >"$dir/notes.txt"
      cp "$dir/notes.txt" "$work/notes.before"
      ln -s notes.txt "$dir/TIBBON.INI"
      ;;
    random)
      head -c 4096 /dev/urandom >"$dir/TIBBON.INI"
      cp "$dir/TIBBON.INI" "$work/random.before"
      ;;
  esac
  : >"$work/tibbon.log"
  start_tibbon "$dir"
  wait_for frame_viewable || fail "$kind: the game did not start: $(cat "$work/tibbon.log")"
  quit_tibbon
  [ "$status" = 0 ] || fail "$kind: tibbon ended with $status"
  grep -q 'TIBBON.INI is not a Tibbon profile' "$work/tibbon.log" || fail "$kind: nothing said on standard error"
  case $kind in
    fifo) [ -p "$dir/TIBBON.INI" ] || fail "the FIFO was replaced" ;;
    symlink)
      [ -L "$dir/TIBBON.INI" ] || fail "the symlink was replaced"
      cmp -s "$dir/notes.txt" "$work/notes.before" || fail "the linked text file was changed"
      ;;
    random) cmp -s "$dir/TIBBON.INI" "$work/random.before" || fail "the random bytes were changed" ;;
  esac
  echo "$kind named TIBBON.INI: the game started and left it as it was"
done

# --- the X server dies under the game ---------------------------------------------------------------
lost="$work/lost"
mkdir "$lost"
# A server killed outright, as one that crashes: its lock and socket stay, so they are removed.
kill_display() {
  kill -9 "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  x_server_gone "$xvfb_pid" "$xvfb_display"
}

# On the title screen, after a size was chosen in this run.
start_tibbon "$lost"
wait_for frame_viewable || fail "no window on the title screen"
menu o w 5 || fail "the Options menu did not open"
wait_for client_width_is 500 || fail "Window size 500 did not take"
kill_display
wait_for_end
[ "$status" = 1 ] || fail "with the display lost on the title screen tibbon ended with $status: $(tail -3 "$work/tibbon.log")"
expect_saved_size "$lost" "title screen" 5
echo "display lost on the title screen: status 1, the size of the run saved"

# With the sound dialog open.
start_display
start_tibbon "$lost"
wait_for frame_viewable || fail "no window at the second start"
menu o w 6 || fail "the Options menu did not open"
wait_for client_width_is 600 || fail "Window size 600 did not take"
menu o s || fail "the Options menu did not open for Sound"
wait_for window_titled "Tibbon Sound Control" || fail "the sound dialog did not open"
kill_display
wait_for_end
[ "$status" = 1 ] || fail "with the display lost in the sound dialog tibbon ended with $status: $(tail -3 "$work/tibbon.log")"
expect_saved_size "$lost" "sound dialog" 6
echo "display lost in the sound dialog: status 1, the size of the run saved"

# At the quit question of a game in progress: the game thread is running a game.
start_display
start_tibbon "$lost"
wait_for frame_viewable || fail "no window at the third start"
menu o w 7 || fail "the Options menu did not open"
wait_for client_width_is 700 || fail "Window size 700 did not take"
menu g n || fail "the Game menu did not open"
sleep 1
xdotool key alt+q
wait_for window_titled WARNING || fail "Alt+Q during a game asked nothing"
kill_display
wait_for_end
[ "$status" = 1 ] || fail "with the display lost at the quit question tibbon ended with $status: $(tail -3 "$work/tibbon.log")"
expect_saved_size "$lost" "quit question" 7
echo "display lost at the quit question of a game: status 1, the size of the run saved"
if grep -qi 'terminate\|abort' "$work/tibbon.log"; then fail "an abort was reported: $(cat "$work/tibbon.log")"; fi
echo "PASS"
