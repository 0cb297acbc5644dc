#!/usr/bin/env bash
# A whole game as a new user plays it, on the real tibbon under its own Xvfb in a fresh directory:
# Game, New; wave 1 runs out; "WAVE ENDED" and the restart code; a click on the planet; the
# population report and the next wave; Game, Restart with that code resumes at wave 2 without a
# score; a game restarted with almost no shield is lost with a few points, the name typed in lower
# case goes to TIBBON.INI in capitals and stands at the top of the high-score screen.
# The texts on the screen are read back with screen_text, which draws each candidate as the game
# does. Screenshots are left in the output directory.
set -euo pipefail

tibbon=$1
screen_text=$2
out=${3:-.}

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
step() { echo "--- $*"; }

window_id() { xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\":" '$2 == name || $0 ~ " " name " " {print $1; exit}'; }
frame_id() { window_id Tibbon; }
frame_viewable() {
  local id
  id=$(frame_id)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null
}
dialog_open() { [ -n "$(window_id "$1")" ]; }
dialog_closed() { ! dialog_open "$1"; }

# The client area is 500 x 502 at the bottom of the frame, below the menu bar.
client_origin() {
  xwininfo -id "$(frame_id)" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Height:/ {h=$2}
    END {print x, y + h - 502}'
}
# Saves the client area as $out/$1.png and $work/client.ppm.
shoot() {
  read -r cx cy <<<"$(client_origin)"
  import -window root -crop "500x502+$cx+$cy" +repage "$out/$1.png"
  convert "$out/$1.png" "$work/client.ppm"
}
# screen_text on a fresh shot
shows() { shoot current && "$screen_text" shows "$work/client.ppm" "$@" >/dev/null; }
code_shown() { shoot current && "$screen_text" code "$work/client.ppm" "$1" >"$work/code" 2>/dev/null; }
code_gone() { ! code_shown "$1"; }
# Clicks at a client pixel counted from the bottom-left, as the game counts them.
click_at() {
  read -r cx cy <<<"$(client_origin)"
  xdotool mousemove "$(( cx + $1 ))" "$(( cy + 501 - $2 ))" click 1
}
# No white where the score number would stand (it is made when the score first changes).
no_score_shown() {
  shoot current
  local white
  white=$(convert "$work/client.ppm" -crop 65x20+435+475 txt:- | grep -ci '#FFFFFF' || true)
  [ "$white" = 0 ]
}
# The "High Scores" value of TIBBON.INI as the name in entry 0.
first_name() {
  perl -ne '
    next unless /^High%20Scores=(.*)$/;
    my $v = $1; $v =~ s/^"(.*)"$/$1/; $v =~ s/^\@ByteArray\((.*)\)$/$1/ or next;
    my %named = (a => 7, b => 8, f => 12, n => 10, r => 13, t => 9, v => 11, 0 => 0);
    $v =~ s/\\(x[0-9a-fA-F]+|[0-7]+|.)/
      my $e = $1; $e =~ m{^x(.+)} ? chr(hex $1) : $e =~ m{^[0-7]} ? chr(oct $e) : exists $named{$e} ? chr($named{$e}) : $e
    /ge;
    my @b = map { ord } split(//, $v);
    my $score = $b[0] | $b[1] << 8 | $b[2] << 16 | $b[3] << 24;
    my $wave = $b[4] | $b[5] << 8;
    my $name = join("", map { chr } @b[8 .. 23]); $name =~ s/\0.*//s;
    print "$score $wave $name\n";' "$work/TIBBON.INI"
}

cat >"$work/TIBBON.INI" <<'INI'
[Tibbon%20by%20Quenmar]
Settings=@ByteArray(\x1\0 F\0\0\0\0\x5\0\0\0\0\0\0\0\0\0\0\0)
INI
(cd "$work" && exec "$tibbon") >>"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
wait_for frame_viewable || fail "no window titled Tibbon appeared"

step "Game, New: the first wave comes in"
menu g n || fail "the Game menu did not open"
limit=5 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "no INCOMING WAVE"
shoot incoming_wave_1
shows placed -650 -950 0x8000 FFFFFF 1 || fail "the wave number is not 1"

step "wave 1 runs out: WAVE ENDED, the bonus, the restart code"
limit=90 wait_for code_shown 1 || fail "no restart code within 90 s"
code=$(cat "$work/code")
shoot wave_ended
shows centered -300 0x8000 00FFFF "YOUR RESTART CODE IS" || fail "no caption above the code"
shows centered -700 0x8000 00FFFF "CLICK ON WORLD TO CONTINUE..." || fail "no prompt below the code"
shows placed 750 -950 0x8000 FFFFFF "   100" || fail "the score is not the bonus of 100"
echo "restart code $code"

step "the code waits for a click on the planet"
sleep 3
code_shown 1 || fail "the code went without a click"
click_at 330 250  # world (320, 0): beside the planet
sleep 1
code_shown 1 || fail "a click beside the planet took the code away"
click_at 250 250
limit=3 wait_for code_gone 1 || fail "the click on the planet did not take the code away"
limit=5 wait_for shows centered -300 0x8000 00FFFF "98% OF THE POPULATION IS LEFT." || fail "no population report"
shoot between_waves
limit=10 wait_for shows centered 400 0x10000 00FFFF "INCOMING WAVE" || fail "the next wave did not come"
shows placed -650 -950 0x8000 FFFFFF 2 || fail "the next wave is not wave 2"
shoot incoming_wave_2

step "Game, Restart with that code: wave 2 again, no score"
menu g r || fail "the Game menu did not open"
wait_for dialog_open "Tibbon Restart Game" || fail "no restart dialog"
import -window root "$out/restart_dialog_screen.png"
xdotool type --delay 60 "$(tr 'A-Z' 'a-z' <<<"$code")"
xdotool key Return
wait_for dialog_closed "Tibbon Restart Game" || fail "the restart dialog stayed"
limit=5 wait_for shows placed -650 -950 0x8000 FFFFFF 2 || fail "the restarted game is not at wave 2"
no_score_shown || fail "the restarted game shows a score"
shoot restarted_wave_2

step "a game with almost no shield, a few points, and its end"
menu g r || fail "the Game menu did not open"
wait_for dialog_open "Tibbon Restart Game" || fail "no restart dialog the second time"
xdotool type --delay 60 "$("$screen_text" code-of 0 4)"
xdotool key Return
wait_for dialog_closed "Tibbon Restart Game" || fail "the restart dialog stayed"
limit=5 wait_for shows placed -650 -950 0x8000 FFFFFF 1 || fail "the code of wave 0 did not start wave 1"
# Blasts ahead of the dive ships (they fly straight at the planet) until one is hit and the score
# shows; then the ships have their way with the planet.
deadline=$(( $(now_ms) + 60000 ))
while no_score_shown; do
  (( $(now_ms) < deadline )) || fail "no hostile was hit within 60 s"
  if target=$("$screen_text" aim "$work/client.ppm" 3FBFFF 150); then
    click_at $target
  fi
done
shoot first_points
limit=90 wait_for dialog_open "Tibbon High Score" || fail "no name dialog within 90 s"
# The window lost the selection to the dialog and tried for a hold on the game, which the game
# thread keeps while it waits for the name: the window answers again once that try runs out.
sleep 1.5
xdotool type --delay 80 "zavo cat!"
sleep 0.5
import -window root "$out/name_dialog.png"
xdotool key Escape
sleep 0.5
dialog_open "Tibbon High Score" || fail "Esc closed the name dialog"
xdotool key Return
wait_for dialog_closed "Tibbon High Score" || fail "Done did not close the dialog"
limit=3 wait_for grep -q '^High%20Scores=' "$work/TIBBON.INI" || fail "no High Scores in TIBBON.INI"
read -r score wave name <<<"$(first_name)"
[ "$name" = "ZAVO CAT" ] || fail "the stored name is '$name'"
[ "$wave" = 1 ] || fail "the stored wave is $wave"
(( score > 0 )) || fail "the stored score is $score"
echo "stored: score $score, wave $wave, name $name"

step "the high-score screen"
menu g h || fail "the Game menu did not open"
row=$(printf '%ld  %-16s  (%ld)' "$score" "ZAVO CAT" "$wave")
limit=5 wait_for shows centered 600 51000 FFFF00 "$row" || fail "row 0 is not '$row'"
sleep 2.5  # all ten rows
shoot high_scores
shows centered 800 0x10000 FFFFFF "HIGH SCORES" || fail "no title on the high-score screen"

xdotool key alt+q
wait "$tibbon_pid" || fail "tibbon ended with $?"
echo "screenshots in $out"
echo "PASS"
