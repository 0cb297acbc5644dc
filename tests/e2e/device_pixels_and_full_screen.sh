#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The field on device pixels, on the real tibbon under its own Xvfb of 1920 x 1080 with a window
# manager, in fresh directories: with QT_SCALE_FACTOR=2 the shield ring is one device pixel wide;
# F11 gives a 1080-pixel field in the middle of the screen with black beside it, Esc brings back
# the window as it was, and a game left full screen starts full screen with its window size kept.
set -euo pipefail

tibbon=$1
out=${2:-.}

command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
command -v xprop >/dev/null || { echo "SKIP: xprop is not installed"; exit 77; }
xvfb_options="-screen 0 1920x1080x24"
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
start_openbox

frame_id() { xwininfo -root -tree 2>/dev/null | awk '/^ *0x[0-9a-f]+ "Tibbon":/ {print $1; exit}'; }
# "X Y W H" of the frame on the screen (without the desktop's decorations).
frame_geometry() {
  xwininfo -id "$(frame_id)" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
frame_viewable() {
  local id
  id=$(frame_id)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
frame_is() { [ "$(frame_geometry | awk '{print $3 "x" $4}')" = "$1" ]; }
# "X Y W H" of the client: the frame's largest child, on the screen.
client_geometry() {
  local fx fy
  read -r fx fy _ <<<"$(frame_geometry)"
  xwininfo -children -id "$(frame_id)" | awk -v fx="$fx" -v fy="$fy" '$1 ~ /^0x/ {
      for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, g, /[x+]/); if (g[1] * g[2] > best) { best = g[1] * g[2]; r = fx + g[3] " " fy + g[4] " " g[1] " " g[2] } } }
    END { print r }'
}
start_tibbon() {  # directory, then environment assignments
  local directory=$1
  shift
  (cd "$directory" && exec env "$@" "$tibbon") >>"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
  wait_for frame_viewable || fail "no window titled Tibbon appeared"
}
# Alt+Q, and Yes when a game in progress makes it ask.
ended() { ! kill -0 "$tibbon_pid" 2>/dev/null || grep -q zombie "/proc/$tibbon_pid/status" 2>/dev/null; }
asked() { xwininfo -root -tree | grep -q '"WARNING"'; }
quit_tibbon() {
  xdotool key alt+q
  limit=5 wait_for bash -c "$(declare -f ended asked); tibbon_pid=$tibbon_pid; ended || asked" || fail "Alt+Q did nothing"
  if ! ended; then
    xdotool key y
    wait_for bash -c "$(declare -f ended); tibbon_pid=$tibbon_pid; ended" || fail "Yes did not end the program"
  fi
  wait "$tibbon_pid" || fail "tibbon ended with $?"
}
profile_in() {  # directory, window size
  mkdir -p "$1"
  printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\x%x\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' "$2" >"$1/TIBBON.INI"
}
shot() { import -window root "$work/screen.png"; }
# Colours of one screen row (from x0, n pixels) or column, one "#RRGGBB" a line.
row_colours() { convert "$work/screen.png" -crop "${3}x1+$1+$2" +repage txt:- | awk 'NR > 1 {print $3}'; }
column_colours() { convert "$work/screen.png" -crop "1x${3}+$1+$2" +repage txt:- | awk 'NR > 1 {print $3}'; }
# The runs of white along a line: "start length" each, positions from the line's start.
white_runs() { awk '{ w = ($1 == "#FFFFFF") } w && !run {start = NR - 1} !w && run {print start, NR - 1 - start} {run = w} END {if (run) print start, NR - start}'; }
# The new game's planet is drawn: its ocean blue somewhere on the screen.
planet_shown() { shot && convert "$work/screen.png" -fill black +opaque '#007FFF' -format '%[fx:maxima.b > 0.5 ? 1 : 0]' info: | grep -q 1; }
# The white runs through the ring's centre: the column `x` (screen) holds the ring's top and bottom;
# the row halfway between them is the centre row. Prints "row left-run right-run" as
# "start:length" on the screen.
ring_through_column() {  # x, y0, height
  local runs top bottom centre
  runs=$(column_colours "$1" "$2" "$3" | white_runs)
  [ "$(wc -l <<<"$runs")" = 2 ] || { echo "column $1 crosses $(wc -l <<<"$runs") white runs: $runs" >&2; return 1; }
  top=$(awk 'NR == 1 {print $1}' <<<"$runs")
  bottom=$(awk 'NR == 2 {print $1}' <<<"$runs")
  centre=$(( $2 + (top + bottom) / 2 ))
  echo "$centre $(awk '{printf "%d:%d ", $1 + 1 - 1, $2}' <<<"$runs")"
}

# --- QT_SCALE_FACTOR=2: the shield ring one device pixel wide ---------------------------------
profile_in "$work/scaled" 4
start_tibbon "$work/scaled" QT_SCALE_FACTOR=2
new_game || fail "Game, New showed no planet at scale 2"
read -r cx cy cw ch <<<"$(client_geometry)"
[ "$cw" = 800 ] || fail "at scale 2 the client of size 4 is $cw device pixels wide, not 800"
xdotool mousemove 50 50
limit=3 wait_for planet_shown || fail "the planet went"
cp "$work/screen.png" "$out/scale2.png"
read -r row _ <<<"$(ring_through_column $(( cx + 400 )) "$cy" "$ch")" || fail "no ring across the centre column at scale 2"
runs=$(row_colours "$cx" "$row" "$cw" | white_runs)
[ "$(wc -l <<<"$runs")" = 2 ] || fail "the centre row crosses the ring $(wc -l <<<"$runs") times: $runs"
while read -r start length; do
  (( length == 1 )) || fail "at scale 2 the ring is $length device pixels wide at x = $start"
done <<<"$runs"
# The shield's radius of 140 world units is 56 device pixels at 800 device pixels a field.
read -r left _ <<<"$(sed -n 1p <<<"$runs")"
read -r right _ <<<"$(sed -n 2p <<<"$runs")"
(( right - left >= 110 && right - left <= 114 )) || fail "at scale 2 the ring is $(( right - left )) pixels across"
quit_tibbon

# --- F11: the largest square of the screen, centred on black; Esc: the window as it was ---------
profile_in "$work/full" 5
start_tibbon "$work/full"
new_game || fail "Game, New showed no planet"
read -r wx wy ww wh <<<"$(frame_geometry)"
xdotool key F11
wait_for frame_is 1920x1080 || fail "F11 did not make the frame cover the screen: $(frame_geometry)"
xdotool mousemove 960 700
limit=5 wait_for bash -c "$(declare -f shot planet_shown); work=$work; planet_shown" || fail "no planet in full screen"
sleep 0.5
shot
cp "$work/screen.png" "$out/full_screen.png"
# Nothing but black beside the field.
for band in "0 420" "1500 420"; do
  read -r x0 width <<<"$band"
  lit=$(convert "$work/screen.png" -crop "${width}x1080+$x0+0" +repage -format '%[fx:maxima.r + maxima.g + maxima.b]' info:)
  [ "$lit" = 0 ] || fail "the screen beside the field is not black from x = $x0"
done
# The planet in the middle of the screen: the ring 140 / 1000 of half the 1080-pixel field from it.
read -r row _ <<<"$(ring_through_column 960 0 1080)" || fail "no ring across the screen's middle column"
(( row >= 537 && row <= 541 )) || fail "the ring's centre row is $row, not the screen's middle"
runs=$(row_colours 0 "$row" 1920 | white_runs)
[ "$(wc -l <<<"$runs")" = 2 ] || fail "the middle row crosses the ring $(wc -l <<<"$runs") times: $runs"
read -r left length <<<"$(sed -n 1p <<<"$runs")"
read -r right _ <<<"$(sed -n 2p <<<"$runs")"
(( length == 1 )) || fail "the ring is $length pixels wide in full screen"
(( left >= 882 && left <= 886 && right >= 1034 && right <= 1038 )) ||
  fail "the ring crosses the middle row at $left and $right, not 960 -/+ 76"
xdotool key Escape
wait_for frame_is "${ww}x${wh}" || fail "Esc did not bring the window back: $(frame_geometry)"
[ "$(frame_geometry)" = "$wx $wy $ww $wh" ] || fail "the window came back at $(frame_geometry), not $wx $wy $ww $wh"
read -r _ _ cw ch <<<"$(client_geometry)"
[ "${cw}x${ch}" = 500x502 ] || fail "the window came back with a client of ${cw}x${ch}"

# --- left full screen, it starts full screen; the window size stays 5 ----------------------------
xdotool key F11
wait_for frame_is 1920x1080 || fail "the second F11 did not cover the screen"
quit_tibbon
grep -q '^Full%20Screen=@ByteArray(\\x1)$' "$work/full/TIBBON.INI" || fail "no Full Screen value of 1 in TIBBON.INI"
grep -q '^Settings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\x5\\0' "$work/full/TIBBON.INI" || fail "the stored window size changed"
start_tibbon "$work/full"
wait_for frame_is 1920x1080 || fail "a game left full screen did not start full screen"
xdotool key Escape
wait_for frame_is "${ww}x${wh}" || fail "Esc after a full-screen start gave $(frame_geometry)"
quit_tibbon
grep -q '^Full%20Screen=@ByteArray(\\0)$' "$work/full/TIBBON.INI" || fail "leaving full screen was not kept"
echo "screenshots: $out/scale2.png $out/full_screen.png"
echo "PASS"
