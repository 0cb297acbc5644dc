# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Sourced after x_session.sh by the end-to-end scripts that look at the game's window and profile:
# where the frame and its client are, what TIBBON.INI holds, and starting a game through the menu.

# The frame: the top-level window titled exactly "Tibbon", once it is on the screen.
frame_id() { xwininfo -root -tree 2>/dev/null | awk '/^ *0x[0-9a-f]+ "Tibbon":/ {print $1; exit}'; }
frame_viewable() {
  local id
  id=$(frame_id)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
# The client is the frame's largest child window: "WxH".
client_size() {
  xwininfo -children -id "$(frame_id)" | awk '$1 ~ /^0x/ && $0 ~ /[0-9]+x[0-9]+\+/ {
      for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, g, /[x+]/); if (g[1] * g[2] > best) { best = g[1] * g[2]; size = g[1] "x" g[2] } } }
    END { print size }'
}
client_is() { [ "$(client_size)" = "$1" ]; }
# "X Y" of the frame's top-left corner on the screen.
frame_origin() {
  xwininfo -id "$(frame_id)" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# A top-level window by its title ("Tibbon High Score"): its id, or nothing.
window_id() { xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\":" '$2 == name || $0 ~ " " name " " {print $1; exit}'; }
dialog_open() { [ -n "$(window_id "$1")" ]; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(( $(window_id "$1") ))" ]; }

# The client area at window size 5: 500 x 502 pixels at the bottom of the frame, below the menu.
client_origin() {
  xwininfo -id "$(frame_id)" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Height:/ {h=$2}
    END {print x, y + h - 502}'
}
# Saves the client area as $work/client.ppm, and as $out/NAME.png when given a NAME.
shoot() {
  local png="$work/client.png"
  [ -n "${1:-}" ] && png="$out/$1.png"
  read -r cx cy <<<"$(client_origin)"
  import -window root -crop "500x502+$cx+$cy" +repage "$png" 2>/dev/null
  convert "$png" "$work/client.ppm"
}
# screen_text (the script's $screen_text) on a fresh shot.
shows() { shoot && "$screen_text" shows "$work/client.ppm" "$@" >/dev/null; }
# Clicks at a client pixel counted from the bottom-left, as the game counts them.
click_at() {
  read -r cx cy <<<"$(client_origin)"
  xdotool mousemove "$(( cx + $1 ))" "$(( cy + 501 - $2 ))" click 1
}

# No white where the score number would stand (it is made when the score first changes).
no_score_shown() {
  shoot
  [ "$(convert "$work/client.ppm" -crop 65x20+435+475 txt:- | grep -ci '#FFFFFF' || true)" = 0 ]
}

# True once the process has ended (a zombie counts: nobody may be there to reap it).
ended() { ! kill -0 "$1" 2>/dev/null || grep -q zombie "/proc/$1/status" 2>/dev/null; }

# Reading TIBBON.INI: profile_bytes and settings_bytes.
# shellcheck source=profile_bytes.sh
source "$(dirname "${BASH_SOURCE[0]}")/profile_bytes.sh"

# The planet's ocean, drawn at once by New in a 500 x 502 client: the bottom of its circle, 90
# world units below the centre, at pixel (250, 227) from the bottom-left.
planet_shown() {
  local fx fy menu_height
  read -r fx fy <<<"$(frame_origin)"
  menu_height=$(( $(xwininfo -id "$(frame_id)" | awk '/Height:/ {print $2}') - 502 ))
  import -window root "$work/now.png"
  convert "$work/now.png" -crop "7x7+$(( fx + 247 ))+$(( fy + menu_height + 501 - 227 - 3 ))" txt:- | grep -qi '#007FFF'
}
