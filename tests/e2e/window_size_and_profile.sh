#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon under its own Xvfb, in a fresh directory: the window has the client area of the
# stored size; Options, Window size, 500 through the mnemonics makes it 500 x 502; Alt+Q quits and
# TIBBON.INI then holds the save mark and size 5; the next start shows 500 x 502 at once, and
# there Alt+Q during a new game asks first.
# Prints the start-up time and the resident memory beside a minimal Qt window's.
set -euo pipefail

tibbon=$1
minimal=$2
out=${3:-.}

# A white root shows where the black playfield ends.
xvfb_options=-wr
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# The resident memory is read once start-up has done growing it: two reads a moment apart agree.
rss_steady() {
  local first
  first=$(rss_kb "$1")
  sleep 0.2
  [ "$first" = "$(rss_kb "$1")" ]
}

start_tibbon() {
  (cd "$work" && exec "$tibbon") >>"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
}

# --- a stored size of 7 -------------------------------------------------------------------------
cat >"$work/TIBBON.INI" <<'INI'
[Tibbon%20by%20Quenmar]
Settings=@ByteArray(\x1\0 F\0\0\0\0\a\0\0\0\0\0\0\0\0\0\0\0)
INI

started=$(now_ms)
start_tibbon
wait_for frame_viewable || fail "no window titled Tibbon appeared"
shown_ms=$(( $(now_ms) - started ))
client_is 700x702 || fail "stored size 7 gave a client area of $(client_size), not 700x702"
wait_for rss_steady "$tibbon_pid" || true
game_rss=$(rss_kb "$tibbon_pid")

# --- Options, Window size, 500 through the keyboard ---------------------------------------------
menu o w 5 || fail "the Options menu did not open"
wait_for client_is 500x502 || fail "after Options, Window size, 500 the client area is $(client_size)"

import -window root "$out/tibbon_e2e.png"
# The playfield black, the menu bar above it not.
frame_geometry=$(frame_origin)
read -r fx fy <<<"$frame_geometry"
# "R G B" of a screen pixel, 0 to 255 each
pixel() { convert "$out/tibbon_e2e.png" -crop "1x1+$1+$2" -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
menu_height=$(( $(xwininfo -id "$(frame_id)" | awk '/Height:/ {print $2}') - 502 ))
for point in "5 5" "250 250" "494 496"; do
  read -r px py <<<"$point"
  colour=$(pixel $(( fx + px )) $(( fy + menu_height + py )))
  [ "$colour" = "0 0 0" ] || fail "playfield pixel ($px, $py) is $colour"
done
# Exactly 500 x 502: the last column and row are the playfield's, the next ones the desktop's.
for point in "499 501 0 0 0" "500 250 255 255 255" "250 502 255 255 255"; do
  read -r px py want <<<"$point"
  colour=$(pixel $(( fx + px )) $(( fy + menu_height + py )))
  [ "$colour" = "$want" ] || fail "pixel ($px, $py) of the client area is $colour, not $want"
done
colour=$(pixel $(( fx + 400 )) $(( fy + menu_height / 2 )))
[ "$colour" != "0 0 0" ] || fail "the menu bar is black"

# --- Alt+Q on the title screen ends the program without a question ------------------------------
xdotool key alt+q
wait_for ended "$tibbon_pid" || fail "Alt+Q did not end the program"
wait "$tibbon_pid" || fail "tibbon ended with $?"

read -r -a saved <<<"$(settings_bytes)"
(( ${#saved[@]} == 20 )) || fail "the Settings value holds ${#saved[@]} bytes: ${saved[*]:-none}"
[ "${saved[*]:0:3}" = "1 0 32" ] || fail "the save mark is ${saved[*]:0:3}"
(( saved[8] == 5 && saved[9] == 0 && saved[10] == 0 && saved[11] == 0 )) || fail "windowSize is ${saved[*]:8:4}"
(( saved[3] == 70 )) || fail "volume became ${saved[3]}"

# --- the next start shows 500 x 502 at once -----------------------------------------------------
start_tibbon
wait_for frame_viewable || fail "no window at the second start"
client_is 500x502 || fail "the second start shows $(client_size)"

# --- during a game Alt+Q asks first: No (the default) plays on, Yes ends the program -------------
warning_shown() { xwininfo -root -tree | grep -q '"WARNING"'; }
# The playfield goes on changing (the blinking "INCOMING WAVE" at least), so the game plays on.
playfield_changes() {
  import -window root "$work/later.png"
  [ "$(compare -metric AE "$work/now.png" "$work/later.png" null: 2>&1)" != 0 ]
}
new_game || fail "Game, New showed no planet"
xdotool key alt+q
wait_for warning_shown || fail "Alt+Q during a game asked nothing"
xdotool key Return
wait_for bash -c "! xwininfo -root -tree | grep -q '\"WARNING\"'" || fail "the question stayed open"
planet_shown && wait_for playfield_changes || fail "the game did not play on after No"
kill -0 "$tibbon_pid" 2>/dev/null && ! grep -q zombie "/proc/$tibbon_pid/status" || fail "No ended the program"
xdotool key alt+q
wait_for warning_shown || fail "the second Alt+Q asked nothing"
xdotool key y
wait "$tibbon_pid" || fail "tibbon ended with $? after Yes"

# --- the yardstick -------------------------------------------------------------------------------
"$minimal" >/dev/null 2>&1 &
minimal_pid=$!
pids+=("$minimal_pid")
wait_for bash -c "xwininfo -root -tree | grep -q '\"Minimal Qt window\"'" || fail "the minimal window did not appear"
wait_for rss_steady "$minimal_pid" || true
minimal_rss=$(rss_kb "$minimal_pid")

echo "start-up to the window on the screen: ${shown_ms} ms"
echo "resident memory: tibbon ${game_rss} kB, minimal Qt window ${minimal_rss} kB"
echo "screenshot: $out/tibbon_e2e.png"
echo "PASS"
