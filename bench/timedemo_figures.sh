#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The recorded fifty-wave game through `tibbon --timedemo` in the real window: at window size 9 on
# a 1280 x 1024 screen and full screen on a 3840 x 2160 one, each on an Xvfb of its own with
# openbox. The headless figures are timedemo_bench's.
# Usage: timedemo_figures.sh BUILD_DIR [DISPLAY_NUMBER]
set -euo pipefail
build=$(cd "$1" && pwd)
display=${2:-240}
replay=$(cd "$(dirname "$0")" && pwd)/fifty_waves.tibbonreplay
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
run() {
  local screen=$1 full=$2
  Xvfb ":$display" -screen 0 "${screen}x24" -nolisten tcp -noreset 2>/dev/null &
  local xvfb=$!
  pids+=("$xvfb")
  sleep 1
  DISPLAY=":$display" openbox >/dev/null 2>&1 &
  local wm=$!
  pids+=("$wm")
  sleep 1
  mkdir -p "$work/$screen"
  {
    echo '[Tibbon%20by%20Quenmar]'
    echo 'Settings=@ByteArray(\x1\0 F\0\0\0\0\t\0\0\0\0\0\0\0\0\0\0\0)'
    [ "$full" = 1 ] && echo 'Full%20Screen=@ByteArray(\x1)'
  } >"$work/$screen/TIBBON.INI"
  (cd "$work/$screen" && DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$build/tibbon" --timedemo "$replay")
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
}
run 1280x1024 0
run 3840x2160 1
