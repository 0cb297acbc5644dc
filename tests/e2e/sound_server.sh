#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# What a player hears, on a real sound server: a PulseAudio daemon of the test's own with a null
# sink, the real tibbon on SDL's pulseaudio output under Xvfb, and the sink's monitor recorded
# with parec. The title sound arrives and matches the synthesised one; a volume of 0 is silence;
# sound switched off opens no stream; the PC speaker plays the beeps' frequencies.
#   sound_server.sh TIBBON SOUND_PROBE MAKE_SOUND_DATA
set -euo pipefail
tibbon=$1 probe=$2 make_sound_data=$3

for tool in pulseaudio parec pactl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"

rate=48000
# The server and its clients find one another in the test's own runtime directory; nothing of
# the user's session is used or touched.
export XDG_RUNTIME_DIR=$work/runtime PULSE_RUNTIME_PATH=$work/runtime HOME=$work/home PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/runtime/native
mkdir -p "$work/runtime" "$work/home" "$work/state"
chmod 700 "$work/runtime"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disallow-module-loading=no \
  --log-target=stderr --log-level=info \
  --load="module-null-sink sink_name=tibbon_test format=s16le rate=$rate channels=1" \
  --load="module-native-protocol-unix socket=$work/runtime/native auth-anonymous=1" \
  2>"$work/pulse.log" &
pids+=($!)
pulse_up() { pactl info >/dev/null 2>&1; }
wait_for pulse_up || fail "PulseAudio did not start: $(tail -n 20 "$work/pulse.log")"

"$make_sound_data" --wav "$work" || fail "the sounds could not be synthesised"

# The Settings record: save mark, volume $2, sound flags $3, window size 5.
write_settings() {
  printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 \\x%x\\x%x\\0\\0\\0\\x5\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' \
    "$2" "$3" >"$1/TIBBON.INI"
}

# Runs the game in $work/$1 with volume $2 and sound flags $3 while the sink is recorded, for
# $4 seconds after its window shows, running "$5" (if given) once it is there. Leaves the
# recording in $work/$1/heard.raw and the server's stream events in $work/$1/events.
play_and_record() {
  local dir=$work/$1 recorder watcher game
  mkdir -p "$dir"
  write_settings "$dir" "$2" "$3"
  pactl subscribe >"$dir/events" 2>&1 &
  watcher=$!
  pids+=("$watcher")
  parec -d tibbon_test.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=10 \
    >"$dir/heard.raw" 2>"$dir/parec.log" &
  recorder=$!
  pids+=("$recorder")
  (cd "$dir" && exec env SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb "$tibbon") >"$dir/tibbon.log" 2>&1 &
  game=$!
  pids+=("$game")
  wait_for frame_viewable || fail "no game window in $1: $(cat "$dir/tibbon.log")"
  [ -z "${5:-}" ] || $5
  sleep "$4"
  kill "$game"
  wait "$game" || fail "tibbon ended with $? in $1: $(cat "$dir/tibbon.log")"
  # The monitor's last buffer reaches the file before the recorder goes.
  sleep 0.3
  kill "$recorder" "$watcher"
  wait "$recorder" "$watcher" 2>/dev/null || true
}

streams_opened() { grep -c "'new' on sink-input" "$work/$1/events" || true; }
peak() { "$probe" level "$work/$1/heard.raw" | awk '{print $2}'; }

# --- the title sound at full volume --------------------------------------------------------------
# It is asked for half a second into the title screen and lasts 2.5 s, its loud part at 1.2 s.
play_and_record card 100 0 4
"$probe" level "$work/card/heard.raw"
correlation=$("$probe" match "$work/card/heard.raw" $rate "$work/907.wav")
echo "title sound: $correlation"
# A true match comes out near 1 (the output's resampler against linear interpolation); anything
# else the game plays here, or the title played at a wrong rate or with its samples broken,
# stays far below 0.9.
awk -v c="$(echo "$correlation" | awk '{print $2}')" 'BEGIN { exit !(c >= 0.9) }' ||
  fail "the recorded title sound does not match the synthesised one ($correlation)"
(( $(streams_opened card) >= 1 )) || fail "the game opened no stream on the server"

# --- volume 0 ------------------------------------------------------------------------------------
play_and_record volume0 0 0 3
(( $(streams_opened volume0) >= 1 )) || fail "at volume 0 the game opened no stream, so silence proves nothing"
echo "volume 0: $("$probe" level "$work/volume0/heard.raw")"
[ "$(peak volume0)" = 0 ] || fail "at volume 0 the sink heard a peak of $(peak volume0)"

# --- sound off -----------------------------------------------------------------------------------
play_and_record off 100 1 3
echo "sound off: $(streams_opened off) streams, $("$probe" level "$work/off/heard.raw")"
(( $(streams_opened off) == 0 )) || fail "with sound off the game opened a stream: $(cat "$work/off/events")"

# --- the PC speaker ------------------------------------------------------------------------------
# The title sound has no beeps; the high-score table, chosen from the menu before the title's
# ships could fire, starts with 902's: 100 Hz for 500 ms, then 50 Hz for 1000 ms.
high_scores() { menu g h || fail "the Game menu did not open"; }
play_and_record speaker 100 2 5 high_scores
"$probe" tones "$work/speaker/heard.raw" $rate >"$work/speaker/tones"
echo "speaker tones:"
cat "$work/speaker/tones"
# A tone within 5 % of $1 Hz lasting at least $2 ms, followed by one of $3 Hz lasting $4 ms.
awk -v f1=100 -v d1=450 -v f2=50 -v d2=950 '
  { f = $1; d = $3 }
  seen && f > f2 * 0.95 && f < f2 * 1.05 && d >= d2 { ok = 1 }
  f > f1 * 0.95 && f < f1 * 1.05 && d >= d1 { seen = 1 }
  END { exit !ok }' "$work/speaker/tones" || fail "the speaker did not play 100 Hz then 50 Hz"
echo "PASS"
