#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Every way out keeps every score and setting, on the real tibbon under its own Xvfb:
# - SIGTERM in the second after "GAME OVER", before the name is asked: the score is in TIBBON.INI;
# - SIGTERM while the name dialog is open: the score is stored with the name typed so far;
# - the profile's disk full when the name is given (a tmpfs of its own in a private mount
#   namespace): an error box says so, and the score is stored once a window size is chosen after
#   space came back;
# - /tmp full from the start (again a private tmpfs) and freed before the end: the settings are
#   read and the file is, byte for byte, what it was;
# - weston killed after a window-size change: the size is in TIBBON.INI;
# - the X server killed while the name dialog is open: the score is stored with the typed name;
# - a Wayland display that is not there: the message names the plugin and the variable.
# The parts that need a mount namespace are skipped where unshare cannot make one.
set -euo pipefail

tibbon=$1
screen_text=$2
out=${3:-.}

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"
step() { echo "--- $*"; }
# The parts to run (all unless NOTHING_LOST_PARTS names some): over named wayland weston tmp disk
# xgone.
part() { [[ " ${NOTHING_LOST_PARTS:-over named wayland weston tmp disk xgone} " == *" $1 "* ]]; }

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/tibbon.log" ] && { echo "--- what tibbon printed:" >&2; tail -n 20 "$work/tibbon.log" >&2; }
  exit 1
}

frame_id() { window_id Tibbon; }
ended() { ! kill -0 "$tibbon_pid" 2>/dev/null || grep -q zombie "/proc/$tibbon_pid/status" 2>/dev/null; }
# Entry 0 of the "High Scores" value of the TIBBON.INI $1: score, wave and name.
first_entry() {
  local b name="" i
  read -r -a b <<<"$(profile_bytes 'High%20Scores' "$1")"
  (( ${#b[@]} >= 24 )) || return 1
  for (( i = 8; i < 24 && b[i] != 0; i++ )); do name+=$(printf "\\$(printf '%03o' "${b[i]}")"); done
  echo "$(( b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24 )) $(( b[4] | b[5] << 8 )) $name"
}
window_size_in() {
  local saved
  read -r -a saved <<<"$(settings_bytes "$1")"
  (( ${#saved[@]} == 20 )) && echo "${saved[8]}"
}

# A profile of window size 5, so that the client is the 500 x 502 the shots take.
size_5_profile() {
  cat >"$1/TIBBON.INI" <<'INI'
[Tibbon%20by%20Quenmar]
Settings=@ByteArray(\x1\0 F\0\0\0\0\x5\0\0\0\0\0\0\0\0\0\0\0)
INI
}

# Starts tibbon in directory $1, through the command before it when one is given in `through`.
start_tibbon() {
  : >"$work/tibbon.log"
  # shellcheck disable=SC2086
  (cd "$1" && exec ${through:-} "$tibbon") >>"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
  limit=15 wait_for frame_viewable || fail "no window titled Tibbon appeared"
}
end_with() {
  kill "-$1" "$tibbon_pid"
  limit=10 wait_for ended || fail "SIG$1 did not end the program"
  wait "$tibbon_pid" || fail "tibbon ended with $? after SIG$1"
}

# A game of wave 1 with almost no shield, played until a hostile was hit: the planet falls soon
# after, with a score that earns a place.
play_until_scored() {
  menu g r || fail "the Game menu did not open"
  wait_for has_focus "Tibbon Restart Game" || fail "no restart dialog with the keyboard"
  xdotool type --delay 40 "$("$screen_text" code-of 0 4)"
  xdotool key Return
  limit=10 wait_for shows placed -650 -950 0x8000 FFFFFF 1 || { cp "$work/client.png" "$out/no_wave_1.png"; fail "the restart code started no wave 1"; }
  local deadline=$(( $(now_ms) + 60000 )) target
  while no_score_shown; do
    (( $(now_ms) < deadline )) || fail "no hostile was hit within 60 s"
    if target=$("$screen_text" aim "$work/client.ppm" 3FBFFF 150); then
      # shellcheck disable=SC2086
      click_at $target
    fi
  done
}
name_dialog_ready() { dialog_open "Tibbon High Score" && has_focus "Tibbon High Score"; }

# --- SIGTERM in the game-over second ----------------------------------------------------------
if part over; then
step "SIGTERM as GAME OVER shows, before the name is asked"
mkdir -p "$work/over"
size_5_profile "$work/over"
start_tibbon "$work/over"
play_until_scored
limit=90 wait_for shows centered 500 0x10000 FF7F7F "GAME OVER" || fail "no GAME OVER within 90 s"
asked=no
dialog_open "Tibbon High Score" && asked=yes
end_with TERM
read -r score wave name <<<"$(first_entry "$work/over/TIBBON.INI" || echo "none")"
if [ "$score" = none ] || (( score <= 0 )); then fail "the score of the game left at GAME OVER is not in TIBBON.INI"; fi
[ "$wave" = 1 ] || fail "the stored wave is $wave"
echo "stored: score $score, wave $wave, name '${name:-}' (the name dialog had opened: $asked)"
fi

# --- SIGTERM in the name dialog ---------------------------------------------------------------
if part named; then
step "SIGTERM with a name typed into the open name dialog"
mkdir -p "$work/named"
size_5_profile "$work/named"
start_tibbon "$work/named"
play_until_scored
limit=90 wait_for name_dialog_ready || fail "no name dialog with the keyboard within 90 s"
xdotool type --delay 60 "zavo"
sleep 0.5
end_with TERM
read -r score wave name <<<"$(first_entry "$work/named/TIBBON.INI" || echo "none")"
[ "${name:-}" = ZAVO ] || fail "the stored name is '${name:-}', not ZAVO (score $score)"
echo "stored: score $score, wave $wave, name $name"
fi

# --- the bad WAYLAND_DISPLAY -------------------------------------------------------------------
if part wayland; then
step "a Wayland display that is not there"
mkdir -p "$work/empty-runtime" && chmod 700 "$work/empty-runtime"
status=0
(cd "$work" && env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tibbon-no-compositor \
  XDG_RUNTIME_DIR="$work/empty-runtime" "$tibbon") >"$work/wayland.log" 2>&1 || status=$?
[ "$status" = 1 ] || fail "an unreachable Wayland display ended tibbon with $status"
grep -q '^tibbon: .*platform plugin "wayland": WAYLAND_DISPLAY=tibbon-no-compositor (chosen by QT_QPA_PLATFORM=wayland)$' \
  "$work/wayland.log" || fail "the message names another cause: $(cat "$work/wayland.log")"
cat "$work/wayland.log"
fi

# --- weston killed after a window-size change --------------------------------------------------
if part weston; then
step "weston killed after Options, Window size, 500"
if command -v weston >/dev/null; then
  (
    ours=${#pids[@]}
    # shellcheck source=wayland_session.sh
    source "$(dirname "$0")/wayland_session.sh"
    # A subshell keeps no trap of its script: what it started, and only that, it ends.
    trap 'for p in "${pids[@]:$ours}"; do kill "$p" 2>/dev/null || true; done' EXIT
    weston_pid=${pids[-1]}
    mkdir -p "$work/wayland"
    (cd "$work/wayland" && exec env "${wayland_env[@]}" "$tibbon") >"$work/tibbon.log" 2>&1 &
    tibbon_pid=$!
    pids+=("$tibbon_pid")
    sleep 3
    xdotool key alt+o
    sleep 0.7
    xdotool key w
    sleep 0.7
    xdotool key 5
    size_saved() { [ "$(window_size_in "$work/wayland/TIBBON.INI" 2>/dev/null)" = 5 ]; }
    limit=3 wait_for size_saved || echo "no size 5 in TIBBON.INI before weston was killed"
    kill -KILL "$weston_pid"
    limit=10 wait_for ended || fail "tibbon outlived weston"
    size_saved || fail "the window size 5 is lost with weston: $(cat "$work/wayland/TIBBON.INI" 2>&1)"
    echo "weston killed: TIBBON.INI keeps window size 5"
  )
else
  echo "skipped: weston is not installed"
fi
fi

# --- the parts in a mount namespace of their own ------------------------------------------------
if (part tmp || part disk) && ! unshare -m --propagation private true 2>/dev/null; then
  echo "SKIP: unshare cannot make a mount namespace here; the full-disk parts are not run"
  exit 77
fi

if part tmp; then
step "/tmp full from the start"
# Outside /tmp, which the namespace covers.
full=$out/nothing_lost_full_tmp
rm -rf "$full"
mkdir -p "$full/runtime" && chmod 700 "$full/runtime"
cleanup_full() { rm -rf "$full"; cleanup; }
trap cleanup_full EXIT
start_tibbon "$full"
menu o w 5 || fail "the Options menu did not open"
end_with TERM
cp "$full/TIBBON.INI" "$full/before.ini"
# The X server's socket directory is carried over onto the full /tmp.
cat >"$full/full_tmp.sh" <<'SH'
set -e
mkdir -p "$1/x11"
mount --bind /tmp/.X11-unix "$1/x11"
mount -t tmpfs -o size=64k tibbon-full-tmp /tmp
mkdir /tmp/.X11-unix
mount --bind "$1/x11" /tmp/.X11-unix
dd if=/dev/zero of=/tmp/filler bs=4k 2>/dev/null || true
exec env TMPDIR=/tmp XDG_RUNTIME_DIR="$1/runtime" "$2"
SH
: >"$work/tibbon.log"
(cd "$full" && exec unshare -m --propagation private sh "$full/full_tmp.sh" "$full" "$tibbon") >>"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
limit=15 wait_for frame_viewable || fail "no window titled Tibbon appeared with /tmp full"
wait_for bash -c "xwininfo -children -id $(frame_id) | grep -Eq ' 500x502\+'" ||
  fail "with /tmp full the stored window size 5 was not used"
# Space again before the end: the save at exit can write now, and must write what was read.
rm -f "/proc/$tibbon_pid/root/tmp/filler"
end_with TERM
cmp "$full/before.ini" "$full/TIBBON.INI" || fail "with /tmp full TIBBON.INI changed: $(cat "$full/TIBBON.INI")"
echo "with /tmp full: size 5 used, TIBBON.INI byte for byte as it was"
fi

if part disk; then
step "the profile's disk full when the name is given"
size_5_profile "$work" && mv "$work/TIBBON.INI" "$work/size5.ini"
disk=$out/nothing_lost_full_disk
rm -rf "$disk"
mkdir -p "$disk"
: >"$work/tibbon.log"
(cd "$disk" && exec unshare -m --propagation private sh -c \
  'mount -t tmpfs -o size=256k tibbon-full-disk "$1" && cd "$1" && cp "$3" TIBBON.INI && exec "$2"' sh "$disk" "$tibbon" "$work/size5.ini") >>"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
limit=15 wait_for frame_viewable || fail "no window titled Tibbon appeared on its own disk"
inside=/proc/$tibbon_pid/root$disk
play_until_scored
limit=90 wait_for name_dialog_ready || fail "no name dialog with the keyboard within 90 s"
dd if=/dev/zero of="$inside/filler" bs=4k 2>/dev/null || true
xdotool type --delay 60 "full"
xdotool key Return
limit=10 wait_for dialog_open ERROR || fail "a failed save showed no error box"
import -window root "$out/save_failed_box.png"
xdotool windowactivate --sync "$(window_id ERROR)" 2>/dev/null || true
xdotool key Return
wait_for bash -c "! xwininfo -root -tree | grep -q '\"ERROR\"'" || fail "the error box stayed"
[ ! -e "$inside/TIBBON.INI" ] || ! first_entry "$inside/TIBBON.INI" >/dev/null || fail "a score was stored on a full disk"
rm -f "$inside/filler"
menu o w 4 || fail "the Options menu did not open"
limit=5 wait_for bash -c "grep -q '^High%20Scores=' '$inside/TIBBON.INI'" || fail "the score was not stored once space came back"
read -r score wave name <<<"$(first_entry "$inside/TIBBON.INI")"
[ "$name" = FULL ] || fail "the stored name is '$name'"
end_with TERM
echo "after the disk came back: score $score, wave $wave, name $name"
fi

# --- the X server gone under the name dialog (last: it takes this session's server) ------------
if part xgone; then
step "the X server killed with a name typed into the open name dialog"
mkdir -p "$work/gone"
size_5_profile "$work/gone"
start_tibbon "$work/gone"
play_until_scored
limit=90 wait_for name_dialog_ready || fail "no name dialog with the keyboard within 90 s"
xdotool type --delay 60 "gone"
sleep 0.5
kill -KILL "$xvfb_pid"
limit=10 wait_for ended || fail "tibbon outlived its X server"
status=0
wait "$tibbon_pid" || status=$?
[ "$status" = 1 ] || fail "the X server's loss ended tibbon with $status"
read -r score wave name <<<"$(first_entry "$work/gone/TIBBON.INI" || echo "none")"
[ "${name:-}" = GONE ] || fail "with the X server gone the stored name is '${name:-}' (score $score)"
echo "X server killed: score $score, wave $wave, name $name"
fi
