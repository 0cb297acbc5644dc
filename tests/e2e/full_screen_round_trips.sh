#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Full screen on the real tibbon, each part on an X server of its own: under openbox three
# F11 / Esc (and F11 / F11) round trips give the frame back exactly where and as large as it was,
# and in full screen Alt+G brings the menu bar down with the Game menu open, which goes again once
# the menu is closed with the pointer over the field; without a window manager, which leaves the
# window as it is, the whole field is still shown after F11.
set -euo pipefail

tibbon=$1
out=${2:-.}

command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
command -v xprop >/dev/null || { echo "SKIP: xprop is not installed"; exit 77; }
xvfb_options="-screen 0 1920x1080x24"
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

frame_id() { xwininfo -root -tree 2>/dev/null | awk '/^ *0x[0-9a-f]+ "Tibbon":/ {print $1; exit}'; }
# "X Y W H" of the frame's client area on the screen, and of the desktop's frame around it.
frame_geometry() {
  xwininfo -id "$(frame_id)" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
decorated_geometry() {
  xwininfo -frame -id "$(frame_id)" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
frame_viewable() {
  local id
  id=$(frame_id)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
frame_is() { [ "$(frame_geometry | awk '{print $3 "x" $4}')" = "$1" ]; }
start_tibbon() {
  mkdir -p "$work/game"
  printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\x5\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$work/game/TIBBON.INI"
  (cd "$work/game" && exec "$tibbon") >>"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
  wait_for frame_viewable || fail "no window titled Tibbon appeared"
  sleep 1
}
stop_tibbon() {
  kill "$tibbon_pid"
  wait "$tibbon_pid" || true
}
shot() { import -window root "$work/screen.png"; }
# The first row of the screen holds the menu bar's light grey, not the field's black.
bar_shown() { shot && [ "$(convert "$work/screen.png" -crop 1920x1+0+2 +repage -format '%[fx:mean > 0.5 ? 1 : 0]' info:)" = 1 ]; }
bar_hidden() { ! bar_shown; }

# --- openbox: three round trips, the frame where it was ------------------------------------------
start_openbox
start_tibbon
# Away from the corner openbox put it in, so that a frame pulled back there would show.
xdotool windowmove "$(frame_id)" 300 200
sleep 1
before=$(frame_geometry)
decorated=$(decorated_geometry)
read -r _ _ ww wh <<<"$before"
for trip in 1 2 3; do
  xdotool key F11
  wait_for frame_is 1920x1080 || fail "F11 did not make the frame cover the screen: $(frame_geometry)"
  sleep 0.5
  if (( trip == 2 )); then xdotool key F11; else xdotool key Escape; fi
  wait_for frame_is "${ww}x${wh}" || fail "leaving full screen gave $(frame_geometry)"
  sleep 0.5
  limit=3 wait_for bash -c "$(declare -f frame_id frame_geometry); [ \"\$(frame_geometry)\" = '$before' ]" ||
    fail "round trip $trip: the frame is at $(frame_geometry), not $before"
  [ "$(decorated_geometry)" = "$decorated" ] || fail "round trip $trip: the decorated frame is at $(decorated_geometry), not $decorated"
done
echo "three round trips: frame $(frame_geometry), decorated $(decorated_geometry)"

# --- in full screen Alt+G opens the Game menu on the bar; closing it over the field hides the bar -
xdotool key F11
wait_for frame_is 1920x1080 || fail "F11 did not cover the screen"
xdotool mousemove 960 700
sleep 0.5
limit=3 wait_for bar_hidden || fail "the menu bar shows in full screen before it is asked for"
xdotool key alt+g
limit=3 wait_for menus_at_least 1 || fail "Alt+G in full screen opened no menu"
bar_shown || fail "Alt+G opened a menu without the menu bar"
cp "$work/screen.png" "$out/full_screen_alt_g.png"
xdotool key Escape
limit=3 wait_for menus_closed || fail "Esc did not close the Game menu"
limit=3 wait_for bar_hidden || fail "the menu bar stayed once the menu closed with the pointer over the field"
xdotool key F10
limit=3 wait_for menus_at_least 1 || fail "F10 in full screen opened no menu"
xdotool key Escape
limit=3 wait_for menus_closed || fail "Esc did not close the menu F10 opened"
frame_is 1920x1080 || fail "closing the menu with Esc left full screen"
stop_tibbon
kill "$openbox_pid"
wait "$openbox_pid" 2>/dev/null || true

# --- no window manager: F11 leaves the window as it is, and the whole field shows in it -----------
start_tibbon
# The title's white words: "W H X Y" of what holds them on the screen.
title_box() { convert "$work/screen.png" -fill black +opaque white -format '%@' info: 2>/dev/null | awk -F'[x+]' '{print $1, $2, $3, $4}'; }
title_width=0
for attempt in $(seq 50); do
  shot
  read -r title_width _ <<<"$(title_box)"
  (( title_width > 150 )) && break
  sleep 0.1
done
xdotool key F11
sleep 2
shot
cp "$work/screen.png" "$out/full_screen_no_window_manager.png"
read -r fx fy fw fh <<<"$(frame_geometry)"
read -r tw th tx ty <<<"$(title_box)"
(( tw > 0 )) || fail "no title words on the screen after F11 without a window manager"
(( tx >= fx && ty >= fy && tx + tw <= fx + fw && ty + th <= fy + fh )) ||
  fail "the title at ${tw}x${th}+$tx+$ty reaches past the window at ${fw}x${fh}+$fx+$fy"
# A field as large as the window it has, not as the screen: the words as wide as in the window.
(( tw - title_width <= 2 && title_width - tw <= 2 )) ||
  fail "after F11 the title is $tw pixels wide in a ${fw}x${fh} window, $title_width before"
stop_tibbon
echo PASS
