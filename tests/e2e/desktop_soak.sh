#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon under its own Xvfb, driven at random for TIBBON_DESKTOP_SOAK_SECONDS (90 unless
# set): menu commands, the help window opened and closed, the sound and restart dialogs, window
# sizes, full screen and back, clicks on the playfield, the questions answered No. Built with
# the address sanitizer, any report fails it. The resident size and the open descriptors are
# sampled every few seconds; after the first third of the run (the warm-up: fonts, the style's
# pictures, the sound's buffers, Qt's thread pool) neither may grow past a bound.
# Prints the samples as "seconds rss_kb fds".
set -euo pipefail

tibbon=$1
seed=${2:-$RANDOM}
seconds=${TIBBON_DESKTOP_SOAK_SECONDS:-90}
# The bounds after the warm-up. A size that stops growing settles within a few MB of where the
# warm-up left it (the allocator's free lists, the sanitizer's small quarantine below); a piece
# kept at each help window's opening, about 30 KB, or at each dialog's grows without end and
# passes it in a few minutes. The descriptors are the X connection, the signal pipe, the sound's
# and one event descriptor for each thread of Qt's pool, which has at most one a core.
rss_bound_kb=${TIBBON_DESKTOP_SOAK_RSS_KB:-8192}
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
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:quarantine_size_mb=16:log_path=$work/asan"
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

# The warm-up's last sample is the baseline; every later one stays within the bounds.
warm=$(( ${#samples[@]} / 3 ))
read -r _ base_rss base_fds <<<"${samples[$warm]}"
for s in "${samples[@]:$warm}"; do
  read -r at rss fds <<<"$s"
  (( rss - base_rss <= rss_bound_kb )) ||
    fail "the resident size grew by $(( rss - base_rss )) KB after the warm-up (at $at s), more than $rss_bound_kb KB"
  (( fds - base_fds <= fd_bound )) || fail "$(( fds - base_fds )) descriptors more after the warm-up (at $at s)"
done
echo "after the warm-up: resident size within $rss_bound_kb KB of $base_rss KB, descriptors within $fd_bound of $base_fds"
