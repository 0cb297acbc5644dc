#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# A short game played with clicks through X and left, kept beside TIBBON.INI, and watched again
# from the Replay menu: the window title says it is a replay, its incoming-wave field is the
# game's pixel for pixel (the stars come from the recorded generator), the recorded blasts come
# back, it goes back to the title by itself, and Esc or Game, New end it (that the viewer's clicks
# fire nothing and that the frames are the game's tick for tick is played headless in
# tests/screens/recorded_games_test.cpp). A damaged file named on the command line gives the one
# box and leaves the title; --timedemo plays the kept game unpaced and prints its figures. No
# replay changes TIBBON.INI by a byte. Screenshots are left in the output directory.
set -euo pipefail

tibbon=$1
screen_text=$2
out=${3:-.}

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
step() { echo "--- $*"; }

window_id() { xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\":" '$2 == name || $0 ~ " " name " " {print $1; exit}'; }
# The frame keeps its window while its title changes.
frame_id() { echo "$frame"; }
titled() { xdotool search --name "$1" >/dev/null 2>&1; }
frame_viewable() {
  local id
  id=$(window_id Tibbon)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null
}
client_origin() {
  xwininfo -id "$(frame_id)" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Height:/ {h=$2}
    END {print x, y + h - 502}'
}
shoot() {
  read -r cx cy <<<"$(client_origin)"
  import -window root -crop "500x502+$cx+$cy" +repage "$out/$1.png"
  convert "$out/$1.png" "$work/client.ppm"
}
shows() { shoot current && "$screen_text" shows "$work/client.ppm" "$@" >/dev/null; }
click_at() {
  read -r cx cy <<<"$(client_origin)"
  xdotool mousemove "$(( cx + $1 ))" "$(( cy + 501 - $2 ))" click 1
}
# The blast's red anywhere in the client area.
red_shown() {
  shoot current
  (( $(convert "$work/client.ppm" txt:- | grep -ci '#FF0000' || true) > 0 ))
}
start_game_window() {
  (cd "$work" && exec "$tibbon" "$@") >>"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
  wait_for frame_viewable || fail "no window titled Tibbon appeared: $(cat "$work/tibbon.log")"
  frame=$(window_id Tibbon || true)
}
stop_game_window() {
  kill "$tibbon_pid" 2>/dev/null || true
  wait "$tibbon_pid" 2>/dev/null || true
}

# The field below the incoming-wave text (stars, planet, shield, status), as $work/$1.png: the same
# game shows the same stars, which the recorded generator's state decides.
shoot_field() {
  shoot "$1-whole"
  convert "$out/$1-whole.png" -crop 500x300+0+202 +repage "$work/$1.png"
}

start_openbox
cat >"$work/TIBBON.INI" <<'INI'
[Tibbon%20by%20Quenmar]
Settings=@ByteArray(\x1\0 F\0\0\0\0\x5\0\0\0\0\0\0\0\0\0\0\0)
INI
start_game_window

step "a short game with clicks, left for the title"
menu g n || fail "the Game menu did not open"
limit=5 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "no INCOMING WAVE"
shoot_field game_field
# The wave's play begins once its screen has gone.
sleep 3
blasts=0
for i in $(seq 1 12); do
  click_at $(( 120 + i * 20 )) $(( 380 - i * 15 ))
  red_shown && blasts=$(( blasts + 1 ))
done
(( blasts > 0 )) || fail "the game's clicks set off no blast"
menu g t || fail "the Game menu did not open"
# Leaving a game in progress asks first.
limit=5 wait_for titled '^WARNING$' || fail "Game, Title asked nothing"
box=$(xdotool search --onlyvisible --name '^WARNING$' | head -n 1)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key y
kept=$work/TIBBON-REPLAYS/last-game.tibbonreplay
wait_for test -s "$kept" || fail "the game left was not kept"
ls -l "$kept"
# The profile as a run of the game leaves it (the frame's place is saved at exit).
stop_game_window
cp "$work/TIBBON.INI" "$work/profile_before"

step "Replay, Watch the last game"
start_game_window
menu r l || fail "the Replay menu did not open"
limit=5 wait_for titled "Replay of the last game" || fail "the window title does not say it is a replay"
limit=5 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "the replay shows no INCOMING WAVE"
shoot_field replay_field
import -window root "$out/replay_playing.png"
differ=$(compare -metric AE "$work/game_field.png" "$work/replay_field.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the replay's field differs from the game's in $differ pixels"
limit=20 wait_for red_shown || fail "the replay shows none of the recorded blasts"
shoot replay_blasts
limit=60 wait_for titled '^Tibbon$' || fail "the replay did not end by itself"
limit=10 wait_for shows centered -150 0x8000 FF0000 "AN ARCADE-STYLE ACTION GAME" || fail "the replay did not go back to the title"
shoot replay_ended

step "Esc, and Game, New, each end a replay without asking and show the title"
for way in escape new; do
  menu r l || fail "the Replay menu did not open"
  limit=5 wait_for titled "Replay of the last game" || fail "the replay did not start again"
  if [ "$way" = escape ]; then
    xdotool windowactivate --sync "$frame" 2>/dev/null || true
    xdotool key Escape
  else
    menu g n || fail "the Game menu did not open"
  fi
  limit=5 wait_for titled '^Tibbon$' || fail "$way did not end the replay"
  titled '^WARNING$' && fail "$way asked before ending the replay"
  limit=10 wait_for shows centered -150 0x8000 FF0000 "AN ARCADE-STYLE ACTION GAME" ||
    fail "after $way the game is not on its title"
done
stop_game_window
cmp "$work/profile_before" "$work/TIBBON.INI" || fail "watching the replay changed TIBBON.INI"

step "a damaged file by the command line: the box, then the title"
cp "$kept" "$work/damaged.tibbonreplay"
printf '\xff' | dd of="$work/damaged.tibbonreplay" bs=1 seek=30 conv=notrunc status=none
start_game_window damaged.tibbonreplay
limit=10 wait_for titled '^Tibbon Replay$' || fail "no box for the damaged file"
import -window root "$out/damaged_box.png"
xdotool key Return
limit=5 wait_for bash -c "! xdotool search --name '^Tibbon Replay$' >/dev/null 2>&1" || fail "the box stayed"
titled '^Tibbon$' || fail "the window title is not the game's own"
limit=10 wait_for shows centered -150 0x8000 FF0000 "AN ARCADE-STYLE ACTION GAME" || fail "the game is not on its title"
stop_game_window
cmp "$work/profile_before" "$work/TIBBON.INI" || fail "the damaged replay changed TIBBON.INI"

step "--timedemo: the kept game unpaced in the window, its figures, and the program's end"
(cd "$work" && timeout 60 "$tibbon" --timedemo "$kept") >"$work/timedemo.out" 2>&1 || fail "--timedemo failed: $(cat "$work/timedemo.out")"
grep -q 'frames/s' "$work/timedemo.out" || fail "--timedemo printed no figures: $(cat "$work/timedemo.out")"
grep -q '^frame ms: p50 ' "$work/timedemo.out" || fail "--timedemo printed no percentiles"
cat "$work/timedemo.out"
status=0
(cd "$work" && timeout 60 "$tibbon" --timedemo damaged.tibbonreplay) >"$work/timedemo.out" 2>&1 || status=$?
[ "$status" = 1 ] || fail "--timedemo of a damaged file ended with $status, not 1"
cmp "$work/profile_before" "$work/TIBBON.INI" || fail "--timedemo changed TIBBON.INI"
echo "PASS"
