#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# A short game played with clicks through X, its first wave to the end and into the second, left,
# kept beside TIBBON.INI, and watched again from the Replay menu: the window title says it is a
# replay, its incoming-wave field is the game's pixel for pixel (the stars come from the recorded
# generator), the recorded blasts come back, and the whole picture the game held at the wave's end
# is the replay's pixel for pixel; it goes back to the title by itself, and Esc or Game, New end
# it. The same file named on the command line, and dropped on the window from another program,
# plays; a damaged file and one of other rules each give the one box and leave the title;
# --timedemo plays the kept game unpaced and prints its figures. No run changes TIBBON.INI by a
# byte. (That the viewer's clicks fire nothing and that the frames are the game's tick for tick is
# played headless in tests/screens/recorded_games_test.cpp.) Screenshots are left in the output
# directory.
#   replay_watch.sh TIBBON SCREEN_TEXT OUT DRAG_FILE OTHER_RULES_REPLAY
set -euo pipefail

tibbon=$1
screen_text=$2
out=${3:-.}
drag_file=$4
other_rules_replay=$5

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"
step() { echo "--- $*"; }

# The game's window, under its own title or a replay's (from the start, for a file it was given).
game_window_id() { xdotool search --onlyvisible --name '^Tibbon($| .+ Replay of )' 2>/dev/null | head -n 1; }
# The frame keeps its window while its title changes.
frame_id() { echo "$frame"; }
titled() { xdotool search --name "$1" >/dev/null 2>&1; }
# The game window's own title matches $1 (a search by name would find any of the program's windows).
frame_titled() { [[ "$(xdotool getwindowname "$frame" 2>/dev/null)" =~ $1 ]]; }
frame_viewable() {
  local id
  id=$(game_window_id)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null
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
  wait_for frame_viewable || fail "no game window appeared: $(cat "$work/tibbon.log")"
  frame=$(game_window_id)
}
stop_game_window() {
  kill "$tibbon_pid" 2>/dev/null || true
  wait "$tibbon_pid" 2>/dev/null || true
}

# The client area as $out/$1.png once two shots 0.2 s apart are the same: a picture the game holds.
# The pointer waits off the window, so that nothing but the game's drawing is taken.
shoot_held() {
  local _
  xdotool mousemove 1270 1010
  shoot "$1"
  for _ in $(seq 20); do
    cp "$out/$1.png" "$work/held.png"
    sleep 0.2
    shoot "$1"
    [ "$(compare -metric AE "$work/held.png" "$out/$1.png" null: 2>&1)" = 0 ] && return 0
  done
  return 1
}
# Esc to the game's window, which ends a replay.
escape() {
  xdotool windowactivate --sync "$frame" 2>/dev/null || true
  xdotool key Escape
}
on_title() { limit=10 wait_for shows centered -150 0x8000 FF0000 "AN ARCADE-STYLE ACTION GAME"; }
# The click prompt under the restart code, and the wave's fading texts gone: the wave has ended,
# and the picture stays as it is until the click.
restart_code_waits() {
  shows centered -700 0x8000 00FFFF "CLICK ON WORLD TO CONTINUE..." &&
    ! "$screen_text" shows "$work/client.ppm" centered 500 0x10000 00FFFF "WAVE ENDED" >/dev/null
}
same_pixels() {  # what, first.png, second.png
  local differ
  differ=$(compare -metric AE "$2" "$3" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "$1 differs in $differ pixels"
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
# Blasts ahead of the dive ships until one is hit and the score shows, so that the picture held
# at the wave's end shows what the recorded blasts did. The score shown by the wave's end (its
# bonus) would come with WAVE ENDED.
deadline=$(( $(now_ms) + 40000 ))
while no_score_shown; do
  (( $(now_ms) < deadline )) || fail "no hostile was hit within 40 s"
  if target=$("$screen_text" aim "$work/client.ppm" 3FBFFF 150); then
    # shellcheck disable=SC2086
    click_at $target
  fi
done
"$screen_text" shows "$work/client.ppm" centered 500 0x10000 00FFFF "WAVE ENDED" >/dev/null &&
  fail "wave 1 ended before a hostile was hit"
# Where the game holds still at a known tick: the wave has ended, the restart code waits for the
# click, and the world stays as the wave's blasts left it (score, shield, stars, status) until
# that click, whose tick the record keeps. The replay holds the same picture until the same tick.
limit=60 wait_for restart_code_waits || fail "wave 1 did not end with its restart code"
shoot_held game_held || fail "the game's picture at the wave's end did not hold still"
# Time for the replay to be seen holding the same picture, on a loaded machine too.
sleep 5
click_at 250 250
limit=20 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "the click did not go on to wave 2"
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
for _ in 1 2 3; do
  xdotool key alt+r
  limit=3 wait_for menus_at_least 1 && break
done
menus_at_least 1 || fail "the Replay menu did not open"
import -window root "$out/replay_menu.png"
xdotool key Escape
wait_for menus_closed || fail "the Replay menu did not close"
menu r l || fail "the Replay menu did not open"
limit=5 wait_for frame_titled "Replay of the last game" || fail "the window title does not say it is a replay"
limit=5 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "the replay shows no INCOMING WAVE"
shoot_field replay_field
import -window root "$out/replay_playing.png"
same_pixels "the replay's incoming-wave field" "$work/game_field.png" "$work/replay_field.png"
limit=20 wait_for red_shown || fail "the replay shows none of the recorded blasts"
shoot replay_blasts
limit=60 wait_for restart_code_waits || fail "the replay's wave 1 did not end with its restart code"
shoot_held replay_held || fail "the replay's picture at the wave's end did not hold still"
same_pixels "the replay's picture at the wave's end" "$out/game_held.png" "$out/replay_held.png"
limit=60 wait_for frame_titled '^Tibbon$' || fail "the replay did not end by itself"
limit=10 wait_for shows centered -150 0x8000 FF0000 "AN ARCADE-STYLE ACTION GAME" || fail "the replay did not go back to the title"
shoot replay_ended

step "Esc, and Game, New, each end a replay without asking and show the title"
for way in escape new; do
  menu r l || fail "the Replay menu did not open"
  limit=5 wait_for frame_titled "Replay of the last game" || fail "the replay did not start again"
  if [ "$way" = escape ]; then
    escape
  else
    menu g n || fail "the Game menu did not open"
  fi
  limit=5 wait_for frame_titled '^Tibbon$' || fail "$way did not end the replay"
  titled '^WARNING$' && fail "$way asked before ending the replay"
  limit=10 wait_for shows centered -150 0x8000 FF0000 "AN ARCADE-STYLE ACTION GAME" ||
    fail "after $way the game is not on its title"
done
stop_game_window
cmp "$work/profile_before" "$work/TIBBON.INI" || fail "watching the replay changed TIBBON.INI"

step "the same file by the command line, then dropped on the window"
cp "$kept" "$work/shared.tibbonreplay"
start_game_window shared.tibbonreplay
limit=10 wait_for frame_titled "Replay of shared.tibbonreplay" || fail "the file on the command line does not play"
limit=5 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "the file on the command line shows no INCOMING WAVE"
shoot_field command_line_field
import -window root "$out/replay_command_line.png"
same_pixels "the command line's replay field" "$work/game_field.png" "$work/command_line_field.png"
escape
limit=5 wait_for frame_titled '^Tibbon$' || fail "Esc did not end the command line's replay"
on_title || fail "after the command line's replay the game is not on its title"
# A drag from another program's window, through the X drag-and-drop protocol, released over the
# game's field. The dragging program serves the file's URL after the drop, so it runs on until the
# replay plays.
"$drag_file" "$work/shared.tibbonreplay" >"$work/drag.out" 2>&1 &
drag_pid=$!
pids+=("$drag_pid")
drag_window() { xdotool search --onlyvisible --name '^drag_file$' 2>/dev/null | head -n 1; }
drag_shown() { [ -n "$(drag_window)" ]; }
limit=10 wait_for drag_shown || fail "the drag's window did not appear"
source_window=$(drag_window)
# Beside the game's window, which openbox may have put it over.
xdotool windowmove --sync "$source_window" 1100 850 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$source_window")"
read -r cx cy <<<"$(client_origin)"
xdotool mousemove $(( X + 60 )) $(( Y + 60 )) mousedown 1
for i in $(seq 1 10); do
  xdotool mousemove $(( X + 60 + (cx + 250 - X - 60) * i / 10 )) $(( Y + 60 + (cy + 250 - Y - 60) * i / 10 ))
  sleep 0.05
done
xdotool mouseup 1
limit=10 wait_for grep -q -e dropped -e 'not taken' "$work/drag.out" || fail "the drag did not end"
grep -q dropped "$work/drag.out" || fail "the game's window did not take the drop: $(cat "$work/drag.out")"
limit=10 wait_for frame_titled "Replay of shared.tibbonreplay" || fail "the dropped file does not play"
# The drag left its own window selected, and the game holds while its window is not: the player
# selects it to watch.
xdotool windowactivate --sync "$frame" 2>/dev/null || true
limit=5 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "the dropped file shows no INCOMING WAVE"
shoot_field drop_field
same_pixels "the dropped replay's field" "$work/game_field.png" "$work/drop_field.png"
stop_pids "$drag_pid"
escape
limit=5 wait_for frame_titled '^Tibbon$' || fail "Esc did not end the dropped replay"
on_title || fail "after the dropped replay the game is not on its title"
stop_game_window
cmp "$work/profile_before" "$work/TIBBON.INI" || fail "the command line's and the dropped replay changed TIBBON.INI"

step "a damaged file and one of other rules, by the command line: the box, then the title"
cp "$kept" "$work/damaged.tibbonreplay"
printf '\xff' | dd of="$work/damaged.tibbonreplay" bs=1 seek=30 conv=notrunc status=none
"$other_rules_replay" "$kept" "$work/other_rules.tibbonreplay" || fail "no file of other rules was made"
for bad in damaged other_rules; do
  start_game_window "$bad.tibbonreplay"
  limit=10 wait_for titled '^Tibbon Replay$' || fail "no box for the $bad file"
  sleep 0.3
  import -window root "$out/${bad}_box.png"
  box=$(xdotool search --onlyvisible --name '^Tibbon Replay$' | head -n 1)
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key Return
  limit=5 wait_for bash -c "! xdotool search --name '^Tibbon Replay$' >/dev/null 2>&1" || fail "the $bad file's box stayed"
  frame_titled '^Tibbon$' || fail "after the $bad file the window title is not the game's own"
  on_title || fail "after the $bad file the game is not on its title"
  stop_game_window
  cmp "$work/profile_before" "$work/TIBBON.INI" || fail "the $bad file changed TIBBON.INI"
done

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
