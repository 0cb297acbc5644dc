#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The sound's figures on a PulseAudio server of the script's own (a null sink), against their
# baselines in the same run: the game's resident memory on the title screen at size 9 with sound
# on against the bare Qt window's, each thread's share of a core while the high-score table is
# on the screen and nothing sounds, the sound server's own share by thread over the same time
# against its share with the bare window open, and the time from a sound's request to its first
# sample on the server against the device period, also after 10 s of silence. Figures for a
# report: nothing here passes or fails.
# Usage: bench/sound_figures.sh [BUILD_DIR] [SECONDS] [GAME] [LATENCY_TOOL]
# GAME and LATENCY_TOOL default to BUILD_DIR's tibbon and bench/sound_latency (give another
# build's for a before and after).
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-10}
game=$(realpath "${3:-$build/tibbon}")
latency_tool=$(realpath "${4:-$build/bench/sound_latency}")
bare=$build/tests/e2e/minimal_qt_window
here=$(cd "$(dirname "$0")" && pwd)
for tool in pulseaudio parec pactl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=../tests/e2e/x_session.sh
source "$here/../tests/e2e/x_session.sh"
# shellcheck source=../tests/e2e/game_window.sh
source "$here/../tests/e2e/game_window.sh"

export XDG_RUNTIME_DIR=$work/runtime PULSE_RUNTIME_PATH=$work/runtime HOME=$work/home PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/runtime/native SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb
mkdir -p "$work/runtime" "$work/home" "$work/state" "$work/game"
chmod 700 "$work/runtime"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
  --load="module-null-sink sink_name=tibbon_bench format=s16le rate=48000 channels=1" \
  --load="module-native-protocol-unix socket=$work/runtime/native auth-anonymous=1" 2>"$work/pulse.log" &
pulse_pid=$!
pids+=("$pulse_pid")
pulse_up() { pactl info >/dev/null 2>&1; }
wait_for pulse_up || fail "PulseAudio did not start: $(tail -n 20 "$work/pulse.log")"

# Size 9, sound on the card at 70 %.
printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\t\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$work/game/TIBBON.INI"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# "TID NAME NS" for each thread: its time on a CPU so far, in nanoseconds.
thread_times() {
  local t
  for t in /proc/"$1"/task/*; do
    echo "${t##*/} $(tr ' ' '_' <"$t/comm") $(awk '{print $1}' "$t/schedstat")"
  done
}

# "NAME SHARE %" of each thread over the time between two thread_times files ($3 seconds).
shares() {
  awk -v s="$3" 'NR == FNR { t[$1] = $3; next } ($1 in t) { printf "  %-16s %6.3f %%\n", $2, ($3 - t[$1]) / (s * 1e7) }' "$1" "$2"
}
total() { awk '{ sum += $2 } END { printf "%.3f", sum }' <<<"$1"; }

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
# --- the bare window -----------------------------------------------------------------------------
"$bare" 900 900 >/dev/null 2>&1 &
bare_pid=$!
pids+=("$bare_pid")
bare_viewable() { xwininfo -root -tree 2>/dev/null | grep -q '"Minimal Qt window"'; }
wait_for bare_viewable || fail "the bare window did not show"
sleep 2
thread_times "$pulse_pid" >"$work/pulse_bare_before"
sleep "$seconds"
thread_times "$pulse_pid" >"$work/pulse_bare_after"
bare_rss=$(rss_kb "$bare_pid")
kill "$bare_pid"
wait "$bare_pid" 2>/dev/null || true

# --- the game ------------------------------------------------------------------------------------
(cd "$work/game" && exec "$game") >"$work/tibbon.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wait_for frame_viewable || fail "no game window: $(cat "$work/tibbon.log")"
sleep 6
game_rss=$(rss_kb "$game_pid")
echo "resident memory on the title screen: game $game_rss kB, bare window $bare_rss kB, ratio $(awk -v a="$game_rss" -v b="$bare_rss" 'BEGIN {printf "%.2f", a / b}')"

# The high-score table sounds its rumble (2.6 s) and then nothing; the output closes after a
# second of that, its last buffers played out.
xdotool mousemove 300 300
menu g h || fail "the Game menu did not open"
sleep 6
thread_times "$game_pid" >"$work/before"
thread_times "$pulse_pid" >"$work/pulse_game_before"
sleep "$seconds"
thread_times "$game_pid" >"$work/after"
thread_times "$pulse_pid" >"$work/pulse_game_after"
echo "share of a core over $seconds s of silence, by thread:"
shares "$work/before" "$work/after" "$seconds"
with_bare=$(shares "$work/pulse_bare_before" "$work/pulse_bare_after" "$seconds")
with_game=$(shares "$work/pulse_game_before" "$work/pulse_game_after" "$seconds")
echo "the sound server's share of a core over $seconds s, by thread, with the bare window open:"
echo "$with_bare"
echo "  total $(total "$with_bare") %"
echo "... and with the game silent on its high-score table:"
echo "$with_game"
echo "  total $(total "$with_game") %; the game adds $(awk -v a="$(total "$with_game")" -v b="$(total "$with_bare")" 'BEGIN { printf "%.3f", a - b }') % of a core"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

# --- latency -------------------------------------------------------------------------------------
"$latency_tool" tibbon_bench.monitor 40 10 3
