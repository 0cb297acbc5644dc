#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon under its own Xvfb, driven at random for TIBBON_DESKTOP_SOAK_SECONDS (90 unless
# set): menu commands, the help window opened and closed, the sound and restart dialogs, window
# sizes, full screen and back, clicks on the playfield, the questions answered No. Built with
# the address sanitizer, any report fails it. The resident size and the open descriptors are
# sampled every few seconds; the first third of the run is the warm-up (fonts, the style's
# pictures, the sound's buffers, Qt's thread pool).
# Prints the samples as "seconds rss_kb fds".
set -euo pipefail

tibbon=$1
seed=${2:-$RANDOM}
seconds=${TIBBON_DESKTOP_SOAK_SECONDS:-90}
# The least resident size of the last third may pass the least of the middle third by at most
# TIBBON_DESKTOP_SOAK_RSS_KB: the least, since a sample taken while a menu or full screen was up
# stands a few MB above the rest. In a plain build a size that holds nothing back stays within a
# few hundred KB; the default of 2 MB takes a piece kept at every dialog or window change. Under
# the address sanitizer its own allocator drifts up by some 100 KB a second whatever the program
# keeps (with its stack records off and its memory given back to the system alike, while the
# plain build of the same run stays flat), so that build is given 16 MB for the 90 seconds, set
# in CMake; a longer run there needs a bound to match.
# The descriptors: the X connection, the signal pipe, the sound's, and one event descriptor for
# each thread of Qt's pool, which has at most one a core.
rss_bound_kb=${TIBBON_DESKTOP_SOAK_RSS_KB:-2048}
fd_bound=$(( $(nproc) + 4 ))

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

frame_id() { xwininfo -root -tree 2>/dev/null | awk '/^ *0x[0-9a-f]+ "Tibbon":/ {print $1; exit}'; }
window_id() { xwininfo -root -tree 2>/dev/null | awk -v name=" \"$1\": " 'index($0, name) {print $1; exit}'; }
ended() { ! kill -0 "$tibbon_pid" 2>/dev/null || grep -q zombie "/proc/$tibbon_pid/status" 2>/dev/null; }
fail() {
  echo "FAIL: $*" >&2
  cat "$work"/asan.* 2>/dev/null | head -n 60 >&2 || true
  tail -n 20 "$work/tibbon.log" >&2 || true
  exit 1
}

mkdir -p "$work/play" "$work/runtime"
chmod 700 "$work/runtime"
# A small quarantine, so that freed memory is reused and the resident size says what is kept.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:quarantine_size_mb=2:log_path=$work/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$work/ubsan"
(cd "$work/play" && exec env XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy "$tibbon") >"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
limit=60 wait_for bash -c "[ -n \"\$(xwininfo -root -tree 2>/dev/null | grep '\"Tibbon\":')\" ]" ||
  fail "no window titled Tibbon appeared"

RANDOM=$seed
echo "seed $seed, $seconds s"
# Keys go where the focus is; with no window manager a closed window leaves none.
focus() { [ -n "$1" ] && xdotool windowfocus "$1" 2>/dev/null || true; }
# Whatever one of the game's dialogs or boxes is open goes away the way its user would.
close_dialogs() {
  local tree id name
  tree=$(xwininfo -root -tree 2>/dev/null)
  for name in "Tibbon Online Help" "Tibbon Sound Control" "Tibbon Restart Game" "WARNING" "ERROR" "Tibbon High Score"; do
    [[ $tree == *" \"$name\": "* ]] || continue
    id=$(awk -v name=" \"$name\": " 'index($0, name) {print $1; exit}' <<<"$tree")
    focus "$id"
    case $name in
      "Tibbon Online Help") xdotool key alt+d ;;
      "WARNING") xdotool key n ;;
      "Tibbon High Score") xdotool type "soak" && xdotool key Return ;;
      *) xdotool key Escape ;;
    esac
  done
}
act() {
  local frame
  frame=$(frame_id)
  focus "$frame"
  case $(( RANDOM % 12 )) in
    0) xdotool key alt+g n ;;
    1) xdotool key alt+g t ;;
    2) xdotool key alt+g h ;;
    3) xdotool key alt+g i ;;
    4) xdotool key F1 ;;
    5) xdotool key alt+o s ;;
    6) xdotool key alt+g r ;;
    7) xdotool key alt+o w "$(( 4 + RANDOM % 6 ))" ;;
    8) xdotool key F11 ;;
    9) xdotool key p ;;
    10) xdotool key Escape ;;
    *)
      xdotool mousemove --window "$frame" $(( 20 + RANDOM % 360 )) $(( 40 + RANDOM % 340 )) click 1 2>/dev/null || true
      ;;
  esac
  sleep 0.1
  close_dialogs
}

# Sampled in one state, a window of size 4: the frame buffers hold pages only where they were
# drawn, so the size in use would otherwise swing the figure by megabytes.
sample() {
  close_dialogs
  focus "$(frame_id)"
  xdotool key Escape alt+o w 4
  sleep 1
  close_dialogs
  echo "$(( ($(now_ms) - started) / 1000 )) $(awk '/VmRSS/ {print $2}' "/proc/$tibbon_pid/status") $(ls "/proc/$tibbon_pid/fd" | wc -l)"
}
started=$(now_ms)
next_sample=0
samples=()
while (( $(now_ms) - started < seconds * 1000 )); do
  ended && fail "tibbon ended during the soak"
  if (( $(now_ms) - started >= next_sample )); then
    samples+=("$(sample)")
    echo "${samples[-1]}"
    next_sample=$(( next_sample + 5000 ))
  fi
  act
done
samples+=("$(sample)")
echo "${samples[-1]}"
close_dialogs
kill -TERM "$tibbon_pid"
limit=30 wait_for ended || fail "SIGTERM did not end tibbon"
status=0
wait "$tibbon_pid" || status=$?
ls "$work"/asan.* "$work"/ubsan.* >/dev/null 2>&1 && fail "the sanitizer reported"
[ "$status" = 0 ] || fail "tibbon ended with $status"

least_rss() {
  local least=
  for s in "$@"; do
    read -r _ rss _ <<<"$s"
    [ -z "$least" ] || (( rss < least )) && least=$rss
  done
  echo "$least"
}
third=$(( ${#samples[@]} / 3 ))
(( third >= 2 )) || fail "only ${#samples[@]} samples in $seconds s"
read -r _ _ base_fds <<<"${samples[$third]}"
middle=$(least_rss "${samples[@]:$third:$third}")
last=$(least_rss "${samples[@]:$(( 2 * third ))}")
(( last - middle <= rss_bound_kb )) ||
  fail "the least resident size grew from $middle KB to $last KB after the warm-up, more than $rss_bound_kb KB"
for s in "${samples[@]:$third}"; do
  read -r at _ fds <<<"$s"
  (( fds - base_fds <= fd_bound )) || fail "$(( fds - base_fds )) descriptors more after the warm-up (at $at s)"
done
echo "after the warm-up: least resident size $middle KB, then $last KB; descriptors within $fd_bound of $base_fds"
