#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# What a player hears on the sound server most desktops run now: PipeWire of the test's own with
# WirePlumber and its PulseAudio service (pipewire-pulse), a null sink made the default one and
# its monitor recorded with parec, the real tibbon on SDL's pulseaudio output under Xvfb. The
# title sound arrives and matches the synthesised one; so does the big explosion that opens the
# high-score table, played after the output has gone quiet.
#   sound_pipewire.sh TIBBON SOUND_PROBE MAKE_SOUND_DATA
set -euo pipefail
tibbon=$1 probe=$2 make_sound_data=$3

for tool in pipewire wireplumber pipewire-pulse dbus-daemon parec pactl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"

rate=48000
# Everything in the test's own runtime directory, with a session bus of its own (WirePlumber
# ends without one): nothing of the user's session is used or touched.
export XDG_RUNTIME_DIR=$work/runtime PIPEWIRE_RUNTIME_DIR=$work/runtime HOME=$work/home
export XDG_CONFIG_HOME=$work/home/config XDG_STATE_HOME=$work/home/state PULSE_SERVER=unix:$work/runtime/pulse/native
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/runtime/bus
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for test -S "$work/runtime/bus" || fail "the session bus did not start: $(cat "$work/dbus.log")"
pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
wait_for test -S "$work/runtime/pipewire-0" || fail "PipeWire did not start: $(tail -n 20 "$work/pipewire.log")"
wireplumber >"$work/wireplumber.log" 2>&1 &
pids+=($!)
pipewire-pulse >"$work/pipewire-pulse.log" 2>&1 &
pids+=($!)
pulse_up() { pactl info >/dev/null 2>&1; }
wait_for pulse_up || fail "pipewire-pulse did not start: $(tail -n 20 "$work/pipewire-pulse.log")"
pactl load-module module-null-sink sink_name=tibbon_test channels=1 rate=$rate >/dev/null || fail "no null sink could be made"
# The default is WirePlumber's to keep, and it takes it only once it is up.
make_default() {
  pactl set-default-sink tibbon_test 2>/dev/null && [ "$(pactl get-default-sink 2>/dev/null)" = tibbon_test ]
}
wait_for make_default || fail "the null sink did not become the default: $(pactl list short sinks)"

"$make_sound_data" --wav "$work" || fail "the sounds could not be synthesised"
# Volume 100, sound on the card, window size 5.
printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 d\\0\\0\\0\\0\\x5\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$work/TIBBON.INI"

# Runs the game for $1 seconds after its window shows while the sink is recorded, running "$2"
# (if given) $3 seconds in; leaves the recording in $work/$4.raw, and in $mark its length in
# bytes when "$2" ran.
play_and_record() {
  local recorder game
  parec -d tibbon_test.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=10 \
    >"$work/$4.raw" 2>"$work/parec.log" &
  recorder=$!
  pids+=("$recorder")
  (cd "$work" && exec env SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb "$tibbon") >"$work/tibbon.log" 2>&1 &
  game=$!
  pids+=("$game")
  wait_for frame_viewable || fail "no game window: $(cat "$work/tibbon.log")"
  if [ -n "${2:-}" ]; then
    sleep "$3"
    mark=$(stat -c %s "$work/$4.raw")
    $2
  fi
  sleep "$1"
  kill "$game"
  wait "$game" || fail "tibbon ended with $?: $(cat "$work/tibbon.log")"
  sleep 0.3
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
}
matches() { awk -v c="$(awk '{print $2}' <<<"$1")" 'BEGIN { exit !(c >= 0.9) }'; }

play_and_record 4 "" 0 title
title=$("$probe" match "$work/title.raw" $rate "$work/907.wav")
echo "title sound through PipeWire: $title"
matches "$title" || fail "the recorded title sound does not match the synthesised one ($title)"

# The title's tune is over by 3.5 s and the output has gone quiet by 4.5 s; the high-score table
# then opens with the big explosion, chosen before the title's ships could fire.
high_scores() { menu g h || fail "the Game menu did not open"; }
play_and_record 3.5 high_scores 4.5 explosion
# Only the part from the menu command on: the tune's loud part would line up with nothing else.
tail -c +$(( mark / 2 * 2 + 1 )) "$work/explosion.raw" >"$work/after_title.raw"
explosion=$("$probe" match "$work/after_title.raw" $rate "$work/902.wav")
echo "big explosion through PipeWire: $explosion"
matches "$explosion" || fail "the recorded big explosion does not match the synthesised one ($explosion)"
echo "PASS"
