#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The title's tune keeps its place when the sound output is slow to open: on a PulseAudio server
# of the test's own (a null sink, its monitor recorded), the game runs once as it is and then with
# the loading of SDL2 held back 0.5, 1 and 3 s (slow_sound_library, preloaded). Where the recording
# lines up with the stored tune, counted from the game's start, is its place in time: with the
# output late the tune is heard at the same place as without the delay, the part already past
# left out. Its loud part lies between 1.15 and 1.9 s of the tune, which starts half a second
# into the title: with 3 s of delay the whole tune is over before the output opens, so none of it
# may be heard then (late, it would be out of step with the picture), whatever the title's ships
# may sound.
# Prints, per delay, the correlation with the tune and how far it is from its place.
#   slow_sound_tune.sh TIBBON SLOW_SOUND_LIBRARY SOUND_PROBE MAKE_SOUND_DATA
set -euo pipefail
tibbon=$1 library=$2 probe=$3 make_sound_data=$4

for tool in pulseaudio parec pactl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"

rate=48000
export XDG_RUNTIME_DIR=$work/runtime PULSE_RUNTIME_PATH=$work/runtime HOME=$work/home PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/runtime/native
mkdir -p "$work/runtime" "$work/home" "$work/state"
chmod 700 "$work/runtime"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
  --load="module-null-sink sink_name=tibbon_test format=s16le rate=$rate channels=1" \
  --load="module-native-protocol-unix socket=$work/runtime/native auth-anonymous=1" 2>"$work/pulse.log" &
pids+=($!)
pulse_up() { pactl info >/dev/null 2>&1; }
wait_for pulse_up || fail "PulseAudio did not start: $(tail -n 20 "$work/pulse.log")"
"$make_sound_data" --wav "$work" || fail "the sounds could not be synthesised"

# Runs the game for 4.5 s with SDL2's loading held back $1 ms while the sink is recorded; prints
# the tune's correlation and its start, in seconds after the game's.
tune_with_delay() {
  local dir=$work/delay$1 recorder game started
  mkdir -p "$dir"
  parec -d tibbon_test.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=10 \
    >"$dir/heard.raw" 2>"$dir/parec.log" &
  recorder=$!
  pids+=("$recorder")
  wait_for test -s "$dir/heard.raw" || fail "the sink's monitor records nothing"
  # The recording's length when the game starts is the game's start in the recording.
  started=$(stat -c %s "$dir/heard.raw")
  (cd "$dir" && exec env SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb LD_PRELOAD="$library" \
    TIBBON_TEST_SOUND_DELAY_MS="$1" "$tibbon") >"$dir/tibbon.log" 2>&1 &
  game=$!
  pids+=("$game")
  sleep 4.5
  kill "$game"
  wait "$game" || fail "tibbon ended with $? after a delay of $1 ms: $(cat "$dir/tibbon.log")"
  sleep 0.3
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  "$probe" match "$dir/heard.raw" $rate "$work/907.wav" |
    awk -v s="$started" -v r=$rate '{ printf "%s %.3f\n", $2, $4 - s / 2 / r }'
}
peak_of() { "$probe" level "$work/delay$1/heard.raw" | awk '{print $2}'; }

read -r c0 at0 <<<"$(tune_with_delay 0)"
echo "no delay: correlation $c0, the tune starts ${at0} s after the game"
awk -v c="$c0" 'BEGIN { exit !(c >= 0.9) }' || fail "without a delay the tune was not heard (correlation $c0)"
for delay in 500 1000; do
  read -r c at <<<"$(tune_with_delay $delay)"
  late=$(awk -v a="$at" -v b="$at0" 'BEGIN { printf "%.3f", a - b }')
  echo "output $delay ms late: correlation $c, the tune $late s from its place"
  awk -v c="$c" 'BEGIN { exit !(c >= 0.9) }' || fail "with the output $delay ms late the tune was not heard (correlation $c)"
  # Start-up varies from run to run by some tens of milliseconds; a tune played from its start
  # once the output opens would be the whole delay late, a dropped one not there at all.
  awk -v l="$late" 'BEGIN { exit !(l > -0.2 && l < 0.2) }' ||
    fail "with the output $delay ms late the tune is $late s from its place"
done
# The title's ships may fire by then: what is heard must not be the tune.
read -r c at <<<"$(tune_with_delay 3000)"
echo "output 3000 ms late: correlation $c with the tune, peak $(peak_of 3000)"
awk -v c="$c" 'BEGIN { exit !(c < 0.5) }' || fail "with the output 3 s late the tune was heard after its time (correlation $c)"
echo "PASS"
