#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# What the screen shows after the frames of play is what a full repaint of the same world shows:
# the real tibbon plays a few seconds with blasts, pauses, the screen is taken; SIGUSR1 makes it
# repaint its whole window from the last frame without touching the game, the screen is taken
# again, and the two must be equal. Several such moments, on one platform and scale:
#   full_repaint_matches.sh TIBBON x11|x11-full|x11-plain|wayland SCALE [OUT]
# x11 runs under Xvfb with openbox (x11-full in full screen, x11-plain on a server that shares no
# memory with its clients, so that the pixels go through the socket); wayland under weston inside
# Xvfb.
set -euo pipefail

tibbon=$1
platform=$2
scale=$3
out=${4:-.}
moments=${MOMENTS:-8}


xvfb_options="-screen 0 1920x1080x24"
[ "$platform" = x11-plain ] && xvfb_options+=" -extension MIT-SHM"
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# Qt's painting log tells when the window has been flushed to the screen and when a menu has
# been drawn, so that the script waits for those rather than for a guess at how long they take.
environment=(QT_SCALE_FACTOR="$scale" QT_LOGGING_RULES=qt.widgets.painting=true)
case $platform in
  x11 | x11-full | x11-plain)
    command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
    start_openbox
    environment+=(QT_QPA_PLATFORM=xcb)
    ;;
  wayland)
    # shellcheck source=wayland_session.sh
    source "$(dirname "$0")/wayland_session.sh"
    # The client's protocol log tells when weston has given it the pointer and each button:
    # weston's X11 back end sends a click only to a surface the pointer has entered.
    environment+=("${wayland_env[@]}" WAYLAND_DEBUG=client)
    ;;
  *) fail "unknown platform $platform" ;;
esac

shot() { import -window root "$work/screen.png"; }
planet_shown() { shot && convert "$work/screen.png" -fill black +opaque '#007FFF' -format '%[fx:maxima.b > 0.5 ? 1 : 0]' info: | grep -q 1; }
# "X Y" on the screen of the planet's centre, which is the field's.
planet_centre() {
  convert "$work/screen.png" -fill black +opaque '#007FFF' -format '%@' info: |
    awk -F'[x+]' '{printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2}'
}
ended() { ! kill -0 "$tibbon_pid" 2>/dev/null; }
logged() { grep -c "$@" "$work/tibbon.log" || true; }
# A paint through Qt's backing store ends in a flush; one straight onto the X window is drawn on
# screen, and Qt logs that drawing instead.
flushes() { logged -E '^qt.widgets.painting: (Flushing |Drawing .*DrawPaintOnScreen)'; }
flushed_beyond() { (( $(flushes) > $1 )); }
menus_drawn() { logged 'of QMenu('; }
menu_drawn_beyond() { (( $(menus_drawn) > $1 )); }
# In full screen the field, and so the planet, sits in the middle of the 1920x1080 screen.
planet_centred() { planet_shown && [ "$(planet_centre)" = "960 540" ]; }
# Under Wayland: the pointer's last crossing the client was told of was into a surface of its own.
pointer_entered() { grep -E 'wl_pointer@[0-9]+\.(enter|leave)\(' "$work/tibbon.log" | tail -1 | grep -q '\.enter('; }
buttons_told() { grep -cE 'wl_pointer@[0-9]+\.button\(' "$work/tibbon.log" || true; }
buttons_beyond() { (( $(buttons_told) >= $1 )); }
# A click at "X Y" that has reached the game: under Wayland the pointer first enters the window and
# the press and release are seen to arrive, so that no click is lost to a crossing still on its way.
click_at() {
  if [ "$platform" != wayland ]; then
    xdotool mousemove "$1" "$2" click 1
    return
  fi
  local told try
  # weston's X11 back end may miss a crossing: then the pointer leaves its output window (to the
  # X screen beyond it) and comes in again, which it does see.
  for try in 1 2 3 4; do
    xdotool mousemove "$1" "$2"
    limit=1 wait_for pointer_entered && break
    (( try < 4 )) || fail "the pointer did not enter the game's window"
    xdotool mousemove 1915 1075
    sleep 0.2
  done
  told=$(buttons_told)
  xdotool click 1
  limit=3 wait_for buttons_beyond $(( told + 2 )) || fail "a click did not reach the game"
}

# Beside the field: off the X screen's windows, and on weston's background (it keeps drawing its
# pointer where the pointer last was on its output).
park() { if [ "$platform" = wayland ]; then xdotool mousemove 1590 990; else xdotool mousemove 1915 1075; fi; }
# The screen but the corner the pointer is parked in, so that its white is not taken for the game's.
if [ "$platform" = wayland ]; then unparked=1580x980+0+0; else unparked=1900x1060+0+0; fi
park

mkdir -p "$work/game"
printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\x4\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$work/game/TIBBON.INI"
(cd "$work/game" && exec env "${environment[@]}" "$tibbon") >"$work/tibbon.log" 2>&1 &
tibbon_pid=$!
pids+=("$tibbon_pid")
# The title screen draws white words on the screen.
limit=15 wait_for bash -c "$(declare -f shot); work=$work; shot; convert \"\$work/screen.png\" -crop $unparked +repage -fill black +opaque white -format '%[fx:maxima.r]' info: | grep -q '^1'" ||
  fail "no title screen appeared: $(tail -5 "$work/tibbon.log")"
started=0
for attempt in 1 2 3 4 5; do
  # Until the window has the keyboard, Alt+G opens nothing: then it is pressed again.
  menus=$(menus_drawn)
  xdotool key alt+g
  limit=2 wait_for menu_drawn_beyond "$menus" || continue
  xdotool key n
  if limit=4 wait_for planet_shown; then started=1; break; fi
  xdotool key Escape Escape
done
(( started )) || { cp "$work/screen.png" "$out/repaint_${platform}_${scale}_no_game.png"; fail "Game, New showed no planet"; }
# On X the field's pixels reach the server through memory shared with it where it can share it.
shared_field() { grep -q 'memfd:tibbon-field' "/proc/$tibbon_pid/maps"; }
case $platform in
  x11 | x11-full) shared_field || fail "the field's pixels do not go through shared memory" ;;
  x11-plain) ! shared_field || fail "the field was shared with a server that shares no memory" ;;
esac
if [ "$platform" = x11-full ]; then
  xdotool key F11
  limit=5 wait_for planet_centred || fail "no planet in the middle of the full screen"
fi
sleep 0.5
shot
read -r cx cy <<<"$(planet_centre)"
# The field's side on the screen: window size 4, or the screen's height in full screen.
side=$(awk -v s="$scale" 'BEGIN {printf "%d", 400 * s}')
[ "$platform" = x11-full ] && side=1080
# Blast points around the planet, in screen pixels: inside the smallest field at every scale.
spread=$(awk -v s="$scale" 'BEGIN {printf "%d", 110 * s}')

failed=0
compared=0
report=""
# Between waves the game cannot be paused: only a moment whose full repaint shows "GAME PAUSED"
# is one of a held world (its white strokes across the band a quarter of the field down).
paused_shown() {  # screenshot
  local band
  band=$(( side / 20 ))
  convert "$1" -crop "$(( side * 2 / 5 ))x$(( 2 * band ))+$(( cx - side / 5 ))+$(( cy - side / 4 - band ))" +repage \
    -fill black +opaque white -format '%[fx:mean * w * h]' info: | awk -v n="$side" '{exit !($1 > n / 4)}'
}
# A blast in the field: pure red where its circle lies over black space (where it crosses other
# strokes the exclusive-or mixes the colours, and those pixels are not looked for).
blast_shown() {  # screenshot
  convert "$1" -crop "${side}x${side}+$(( cx - side / 2 ))+$(( cy - side / 2 ))" +repage \
    -fill black +opaque '#FF0000' -format '%[fx:maxima.r > 0.5 ? 1 : 0]' info: | grep -q 1
}
for attempt in $(seq $(( moments * 4 ))); do
  (( compared < moments )) || break
  for k in 1 2 3; do
    dx=$(( (RANDOM % (2 * spread)) - spread ))
    dy=$(( (RANDOM % (2 * spread)) - spread ))
    click_at $(( cx + dx )) $(( cy + dy ))
    # A blast grows for under half a second: the last one is held growing.
    (( k < 3 )) && sleep 0.$(( 2 + RANDOM % 5 ))
  done
  xdotool key p
  park
  # Play changes the screen at every tick, so the screen settles once the pause has held the game.
  shoot_settled "$work/before.png"
  flushed=$(flushes)
  kill -USR1 "$tibbon_pid"
  limit=3 wait_for flushed_beyond "$flushed" || fail "the window was not repainted on SIGUSR1"
  shoot_settled "$work/after.png"
  if ! paused_shown "$work/after.png"; then
    # Not held: Pause was off, or P came as the game held itself; the next P may hold it.
    continue
  fi
  if ! blast_shown "$work/after.png"; then
    # The last blast had finished (or struck something) before the game was held.
    xdotool key p
    continue
  fi
  compared=$(( compared + 1 ))
  differ=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
  report+=" $differ"
  if [ "$differ" != 0 ]; then
    failed=$(( failed + 1 ))
    cp "$work/before.png" "$out/repaint_${platform}_${scale}_${compared}_frames.png"
    cp "$work/after.png" "$out/repaint_${platform}_${scale}_${compared}_full.png"
  fi
  xdotool key p
done
(( compared == moments )) || fail "only $compared of $moments moments had the game held"
cp "$work/before.png" "$out/repaint_${platform}_${scale}.png"
kill "$tibbon_pid"
limit=5 wait_for ended || true
echo "$platform at scale $scale: $moments moments, pixels differing:$report"
(( failed == 0 )) || fail "$failed of $moments moments differ from a full repaint"
echo PASS
