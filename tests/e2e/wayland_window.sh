#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon as a native Wayland client of weston: its window carries the game's app id, a
# dialog opens as a child of the game window, and in full screen Alt+G brings the menu bar down
# with the Game menu open, as under X11.
set -euo pipefail

tibbon=$1
out=${2:-.}

xvfb_options="-screen 0 1920x1080x24"
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=wayland_session.sh
source "$(dirname "$0")/wayland_session.sh"

shot() { import -window root "$work/screen.png"; }
white_shown() { shot && convert "$work/screen.png" -fill black +opaque white -format '%[fx:maxima.r]' info: | grep -q '^1'; }
mkdir -p "$work/game"
# The client's side of the protocol, as Qt's Wayland plugin speaks it.
(cd "$work/game" && exec env "${wayland_env[@]}" WAYLAND_DEBUG=client "$tibbon") >"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
limit=15 wait_for white_shown || fail "no title screen appeared: $(grep -v ' -> \| wl_' "$work/tibbon.log" | tail -5)"
sleep 1
cp "$work/screen.png" "$out/wayland_title.png"

# xdg_toplevel@N.set_app_id("io.tibbon.Tibbon") for the game window.
toplevel=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/tibbon.log" | head -1)
[ -n "$toplevel" ] || fail "the window set no app id"
[ "${toplevel#*set_app_id}" = '("io.tibbon.Tibbon")' ] || fail "the window's app id is ${toplevel#*set_app_id}"
game_toplevel=${toplevel%%.*}

# Options, Sound: the dialog's toplevel names the game window as its parent.
xdotool key alt+o
sleep 0.7
xdotool key s
limit=5 wait_for bash -c "grep -q 'xdg_toplevel@[0-9]*\.set_parent($game_toplevel)' '$work/tibbon.log'" ||
  fail "the Sound dialog did not open as a child of $game_toplevel"
sleep 0.5
shot
cp "$work/screen.png" "$out/wayland_dialog.png"
xdotool key Escape
sleep 0.5

# Full screen: the output's top row is the field's black until Alt+G brings the bar down.
bar_shown() { shot && [ "$(convert "$work/screen.png" -crop 1000x1+300+2 +repage -format '%[fx:mean > 0.5 ? 1 : 0]' info:)" = 1 ]; }
xdotool key F11
limit=5 wait_for bash -c "$(declare -f shot bar_shown); work=$work; ! bar_shown" || fail "F11 did not cover weston's output with the field"
xdotool mousemove 700 500
sleep 0.2
xdotool mousemove 800 600
sleep 0.5
xdotool key alt+g
limit=3 wait_for bar_shown || fail "Alt+G in full screen brought no menu bar down"
sleep 0.5
shot
cp "$work/screen.png" "$out/wayland_full_screen_alt_g.png"
xdotool key Escape
limit=3 wait_for bash -c "$(declare -f shot bar_shown); work=$work; ! bar_shown" || fail "the bar stayed once the menu closed over the field"
kill "$tibbon_pid"
echo PASS
