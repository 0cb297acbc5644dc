#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The window whole after full screen, and the quit question a framed dialog of the game window, on
# one desktop at one scale: a game is started, F11 and Esc go to full screen and back, the game is
# paused, and the screen must equal what SIGUSR1's repaint of the whole window shows (a part of the
# window left unpainted after the change of size shows what lies behind it). Then Alt+Q asks the
# quit question, whose window must have a title bar and the game window as its parent, and stand
# over the game window where the desktop places a dialog by its parent; the Sound dialog must
# have a title bar and that parent too.
#   full_screen_and_dialogs.sh TIBBON x11|weston|mutter|kwin|sway SCALE OUT VIRTUAL_POINTER VIRTUAL_KEYBOARD
# x11 runs under Xvfb with openbox, weston inside Xvfb; mutter, KWin and sway as
# compositor_session.sh runs them. Under x11 and weston SCALE is Qt's own scale factor, under the
# others the output's. A headless sway takes its pointer and keys from the two virtual devices.
set -euo pipefail

tibbon=$1
platform=$2
scale=$3
out=$4
compositor_pointer_tool=$5
compositor_keyboard_tool=$6

xvfb_options="-screen 0 1920x1080x24"
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
environment=()
# Pixels of a screenshot per logical pixel of the game at scale 1.
shot_scale=$scale
case $platform in
  x11)
    command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
    command -v xprop >/dev/null || { echo "SKIP: xprop is not installed"; exit 77; }
    start_openbox
    environment+=(QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale")
    shot() { import -window root "$1"; }
    key() { xdotool key "$@"; }
    point() { xdotool mousemove "$@"; }
    ;;
  weston)
    # shellcheck source=wayland_session.sh
    source "$(dirname "$0")/wayland_session.sh"
    environment+=("${wayland_env[@]}" QT_SCALE_FACTOR="$scale")
    shot() { import -window root "$1"; }
    key() { xdotool key "$@"; }
    point() { xdotool mousemove "$@"; }
    ;;
  mutter | kwin | sway)
    # shellcheck source=compositor_session.sh
    source "$(dirname "$0")/compositor_session.sh"
    compositor_start "$platform" "$scale"
    environment+=("${compositor_env[@]}")
    shot_scale=$compositor_shot_scale
    shot() { compositor_shot "$1"; }
    key() { compositor_key "$@"; }
    if [ "$platform" = sway ]; then point() { compositor_move "$@"; }; else point() { xdotool mousemove "$@"; }; fi
    ;;
  *) fail "unknown platform $platform" ;;
esac
wayland=1
[ "$platform" = x11 ] && wayland=0
# The protocol log tells which toplevel is which and how each is framed.
(( wayland )) && environment+=(WAYLAND_DEBUG=client)

# Two screenshots in a row the same: what was drawn has reached the screen.
shot_settled() {
  local attempt
  shot "$work/settle_a.png"
  for attempt in $(seq 50); do
    shot "$work/settle_b.png"
    if [ "$(compare -metric AE "$work/settle_a.png" "$work/settle_b.png" null: 2>&1)" = 0 ]; then
      mv "$work/settle_b.png" "$1"
      return 0
    fi
    mv "$work/settle_b.png" "$work/settle_a.png"
  done
  mv "$work/settle_a.png" "$1"
}
# "W H X Y" of the pixels of one colour on the screenshot $1, or nothing. Near it, too: where the
# compositor scales the window's buffer down, a thin line keeps no pixel of its pure colour.
colour_box() {
  convert "$1" -fuzz 10% -fill black +opaque "$2" -format '%@' info: 2>/dev/null | awk -F'[x+]' '$1 > 0 {print $1, $2, $3, $4}'
}
planet_box() { shot "$work/screen.png" && colour_box "$work/screen.png" '#007FFF'; }
planet_shown() { [ -n "$(planet_box)" ]; }
white_shown() {
  shot "$work/screen.png" && convert "$work/screen.png" -fill black +opaque white -format '%[fx:maxima.r]' info: | grep -q '^1'
}
# The title's letters: pure white ones, or (where the compositor scales the window's buffer down
# and leaves no pixel pure) the red line under them, far more red than the window's icon holds.
title_shown() {
  white_shown && return 0
  convert "$work/screen.png" -fuzz 35% -fill black +opaque red -fuzz 0 -fill white +opaque black \
    -format '%[fx:mean * w * h]' info: | awk '{exit !($1 > 100)}'
}
planet_width() { planet_box | awk '{print $1}'; }
planet_width_is() { [ "$(planet_width)" = "$1" ]; }
planet_width_not() { local w; w=$(planet_width); [ -n "$w" ] && [ "$w" != "$1" ]; }

# Window size 4: a field of 400 logical pixels.
mkdir -p "$work/game"
printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\x4\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$work/game/TIBBON.INI"
(cd "$work/game" && exec env "${environment[@]}" "$tibbon") >"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
limit=20 wait_for title_shown || {
  cp "$work/screen.png" "$out/full_screen_and_dialogs_${platform}_${scale}_no_title.png"
  fail "no title screen appeared: $(grep -v '^\[' "$work/tibbon.log" | tail -5)"
}
sleep 1
# Keys go to the window under the pointer's screen.
read -r sw sh <<<"$(identify -format '%w %h' "$work/screen.png")"
point $(( sw / 2 )) $(( sh / 2 ))
started=0
for attempt in 1 2 3 4 5; do
  key alt+g
  sleep 0.7
  key n
  if limit=4 wait_for planet_shown; then started=1; break; fi
  key Escape Escape
done
(( started )) || { cp -r "$work" /work/scratch/waylandkeys/work; fail "Game, New showed no planet"; }
sleep 0.5
windowed=$(planet_width)

# --- F11 and Esc: back in the window, every pixel of it painted ----------------------------------
# A loaded machine may let a nested compositor take a key before its window has the focus.
# F11 toggles, so a press is tried again only once the first has had long enough to show.
pressed_until() {  # key, check...
  local key=$1 attempt
  shift
  for attempt in 1 2; do
    key "$key"
    limit=15 wait_for "$@" && return 0
  done
  return 1
}
pressed_until F11 planet_width_not "$windowed" || fail "F11 did not show the field larger"
sleep 1
pressed_until Escape planet_width_is "$windowed" || fail "Esc did not bring the window back"
# The desktop's own answer to the change (a title bar drawn again, a new buffer) comes meanwhile.
sleep 1.5
# Only a frame whose full repaint shows "GAME PAUSED" is one of a held game: the game holds only
# while it is played, so P goes again until it does.
paused_shown() {
  local w h x y side band
  read -r w h x y <<<"$(colour_box "$1" '#007FFF')"
  side=$(awk -v s="$shot_scale" 'BEGIN {printf "%d", 400 * s}')
  band=$(( side / 20 ))
  convert "$1" -crop "$(( side * 2 / 5 ))x$(( 2 * band ))+$(( x + w / 2 - side / 5 ))+$(( y + h / 2 - side / 4 - band ))" +repage \
    -fuzz 30% -fill black +opaque white -format '%[fx:mean * w * h]' info: | awk -v n="$side" '{exit !($1 > n / 4)}'
}
held=0
for attempt in $(seq 8); do
  key p
  sleep 0.5
  shot_settled "$work/frames.png"
  kill -USR1 "$tibbon_pid"
  sleep 0.5
  shot_settled "$work/full.png"
  if paused_shown "$work/full.png"; then held=1; break; fi
  # Not held: P came before play began, or the frame held was already being left.
  paused_shown "$work/frames.png" && key p
  sleep 1
done
(( held )) || fail "the game could not be paused"
differ=$(compare -metric AE "$work/frames.png" "$work/full.png" null: 2>&1 || true)
cp "$work/frames.png" "$out/after_full_screen_${platform}_${scale}.png"
echo "$platform at scale $scale: after F11 and Esc, pixels differing from a full repaint: $differ"
if [ "$differ" != 0 ]; then
  cp "$work/full.png" "$out/after_full_screen_${platform}_${scale}_full.png"
  fail "after F11 and Esc the window differs from a full repaint in $differ pixels"
fi

# --- the quit question: framed, a dialog of the game window, over it -----------------------------
read -r pw ph px py <<<"$(colour_box "$work/full.png" '#007FFF')"
cx=$(( px + pw / 2 ))
cy=$(( py + ph / 2 ))
key alt+q
# The box's warning sign is the only pure yellow on the screen.
sign_box() { shot "$work/screen.png" && colour_box "$work/screen.png" '#FFFF00'; }
sign_shown() { [ -n "$(sign_box)" ]; }
limit=5 wait_for sign_shown || fail "Alt+Q showed no quit question"
sleep 0.5
shot_settled "$work/quit.png"
cp "$work/quit.png" "$out/quit_question_${platform}_${scale}.png"
read -r _ _ qx qy <<<"$(colour_box "$work/quit.png" '#FFFF00')"
# Fails unless the window titled $1 (the $2) has a title bar and the game window as its parent.
framed_dialog() {
  if (( wayland )); then
    local log=$work/tibbon.log game dialog decoration surface bw bh gw gh framed=0
    # xdg_toplevel@N of each window, by the title it was given.
    toplevel_titled() { grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$log" | tail -1 | sed 's/\..*//'; }
    arguments() { sed 's/.*(//; s/[),]//g'; }
    game=$(toplevel_titled Tibbon)
    dialog=$(toplevel_titled "$1")
    [ -n "$dialog" ] || fail "the $2 has no toplevel of its own"
    grep -q "$dialog\.set_parent($game)" "$log" || fail "the $2 is not a child of the game window ($game)"
    # Framed by the compositor (the decoration it agreed to draw, mode 2), or by Qt itself, whose
    # title bar and border make the window's geometry larger than the fixed size it holds.
    decoration=$(grep -o "get_toplevel_decoration(new id zxdg_toplevel_decoration_v1@[0-9]*, $dialog)" "$log" | tail -1 |
      grep -o 'zxdg_toplevel_decoration_v1@[0-9]*' || true)
    if [ -n "$decoration" ]; then
      grep -q "$decoration\.configure(2)" "$log" && framed=1
    else
      surface=$(grep -o "xdg_surface@[0-9]*\.get_toplevel(new id $dialog)" "$log" | tail -1 | sed 's/\..*//')
      read -r bw bh <<<"$(grep -o "$dialog\.set_min_size([0-9]*, [0-9]*)" "$log" | tail -1 | arguments)"
      read -r _ _ gw gh <<<"$(grep -o "$surface\.set_window_geometry([0-9, ]*)" "$log" | tail -1 | arguments)"
      (( gh > bh && gw >= bw )) && framed=1
    fi
    (( framed )) || fail "the $2 has no title bar"
  else
    local id frame top
    id=$(xdotool search --onlyvisible --name "^$1\$" | head -1)
    [ -n "$id" ] || fail "no window titled $1"
    frame=$(xdotool search --onlyvisible --name '^Tibbon$' | head -1)
    xprop -id "$id" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$frame")" || fail "the $2 is not a dialog of the game window"
    top=$(xprop -id "$id" _NET_FRAME_EXTENTS | awk -F'[=,]' '{print $4 + 0}')
    (( top > 0 )) || fail "the $2 has no title bar"
  fi
}
framed_dialog WARNING "quit question"
side=$(awk -v s="$shot_scale" 'BEGIN {printf "%d", 400 * s}')
# sway draws the frame it agreed to only where its configuration gives floating windows one: its
# focused window's frame must reach a title bar's height above the sign.
if [ "$platform" = sway ]; then
  read -r _ _ _ fy <<<"$(colour_box "$work/quit.png" '#285577')"
  (( ${fy:-qy} <= qy - side / 20 )) || fail "sway drew no title bar over the quit question"
fi
# Over the game window: the sign within the field's width and height (the title bar above it).
over=0
(( qx >= cx - side / 2 && qx <= cx + side / 2 && qy >= cy - side / 2 - side / 5 && qy <= cy + side / 2 )) && over=1
echo "$platform at scale $scale: the quit question's sign at $qx,$qy; the field's centre at $cx,$cy, side $side; over the window: $over"
case $platform in
  # mutter places a Wayland window as a dialog of its parent only when asked through GTK's own
  # protocol, and weston places every toplevel where it finds room: neither can be asked by Qt.
  mutter | weston) ;;
  *) (( over )) || fail "the quit question stands away from the game window" ;;
esac
key Escape
sign_gone() { ! sign_shown; }
limit=5 wait_for sign_gone || fail "Esc did not answer the quit question"

# --- the Sound dialog: framed, a dialog of the game window (placed where the desktop puts it) -----
sleep 0.5
key alt+o
sleep 0.7
key s
sound_dialog_up() {
  if (( wayland )); then grep -q 'set_title("Tibbon Sound Control")' "$work/tibbon.log"
  else xdotool search --onlyvisible --name '^Tibbon Sound Control$' >/dev/null; fi
}
limit=5 wait_for sound_dialog_up || fail "Options, Sound opened no dialog"
sleep 1
shot_settled "$work/sound.png"
cp "$work/sound.png" "$out/sound_dialog_${platform}_${scale}.png"
framed_dialog "Tibbon Sound Control" "Sound dialog"
key Escape
sleep 0.5
kill "$tibbon_pid"
wait "$tibbon_pid" 2>/dev/null || true
echo PASS
