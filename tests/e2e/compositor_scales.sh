#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon on a desktop compositor at output scales: each scale starts the game once on a
# window of size 4, takes the title twice, starts a game from the menu bar, fires one blast and
# pauses. Every stroke of the title's letters at scale 1 (the first scale given) must be on the
# screen at the other scales, the blast must lie under the pointer that fired it, and at a
# fractional scale every stroke of the paused wave as the game drew it (the same moment with the
# output at the window's whole buffer scale) must be on the screen.
#   compositor_scales.sh TIBBON STROKE_MATCH VIRTUAL_POINTER sway|kwin|mutter OUT 1 SCALE...
set -euo pipefail

tibbon=$1
stroke_match=$2
compositor_pointer_tool=$3
compositor=$4
out=$5
shift 5
scales=("$@")
# The pictures, kept for a look.
pictures="$out/compositor_scales"
mkdir -p "$pictures"

xvfb_options="-screen 0 2000x1200x24"
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=compositor_session.sh
source "$(dirname "$0")/compositor_session.sh"

ppm() { convert "$1" -depth 8 "${1%.png}.ppm"; }
shot() { compositor_shot "$1" && ppm "$1"; }
field_of() { "$stroke_match" field "${1%.png}.ppm" "$compositor_shot_scale"; }
# The field is on the screen with something drawn in white on it (the title's letters).
title_shown() {
  shot "$work/probe.png" || return 1
  field_of "$work/probe.png" >/dev/null 2>&1 || return 1
  convert "$work/probe.png" -fuzz 30% -fill black +opaque white -format '%[fx:maxima.r > 0.5 ? 1 : 0]' info: | grep -q 1
}
title_complete() {
  local left top side
  shot "$work/probe.png" || return 1
  read -r left top side _ <<<"$(field_of "$work/probe.png")" || return 1
  # Blue well above red: the credit's sky blue, even where a downscale has dimmed it, and no
  # white, grey, red or yellow-green of the lines before it.
  convert "$work/probe.png" -crop "${side}x$side+$left+$top" +repage -fx 'b - r > 0.25 && b > 0.35 ? 1 : 0' \
    -format '%[fx:maxima]' info: | grep -q 1
}
planet_shown() { shot "$work/probe.png" && convert "$work/probe.png" -fuzz 20% -fill black +opaque '#007FFF' -format '%[fx:maxima.b > 0.5 ? 1 : 0]' info: | grep -q 1; }
# The words of the menu bar ("Game", "Options", "Pause", "Help", ...): one more once Pause is
# enabled than the title screen shows, its disabled grey being no word.
menu_words() { field_of "$1" | awk '{ print NF - 4 }'; }
pause_enabled() { shot "$work/probe.png" && [ "$(menu_words "$work/probe.png")" = $(( title_words + 1 )) ]; }

# The blast's red ring is centred on the pointer that fired it: the red pixels within a sixth of
# the field of it have their bounding box's centre within two logical pixels and one device pixel
# of it (the game draws it a pixel or two below the pointer at every scale, under X11 as well; a
# wrong mapping would put it a field's fraction away).
blast_under() {  # shot, x, y
  local r=$(( side / 6 )) near
  near=$(awk -v s="$compositor_shot_scale" 'BEGIN { print (2 * s + 1) * (2 * s + 1) }')
  convert "$1" -crop "$(( 2 * r ))x$(( 2 * r ))+$(( $2 - r ))+$(( $3 - r ))" +repage -fuzz 35% -fill black +opaque red \
    -format '%@' info: | awk -F'[x+]' -v r="$r" -v near="$near" '{ cx = $3 + $1 / 2; cy = $4 + $2 / 2;
      d = (cx - r) * (cx - r) + (cy - r) * (cy - r); exit !($1 > 2 && d <= near) }'
}

# The field $1 pixels wide (give or take one) on the screenshot.
field_side_is() { shot "$work/probe.png" && field_of "$work/probe.png" | awk -v n="$1" '{ exit !($3 >= n - 1 && $3 <= n + 1) }'; }
# The pointer in the output's bottom-right corner, away from the window, so that no cursor lies
# over the bar or the field in the pictures.
park_pointer() {
  local w h
  read -r w h <<<"$(identify -format '%w %h' "$work/probe.png")"
  compositor_move $(( w - 3 )) $(( h - 3 ))
}
# A screenshot once two in a row are the same: the window has drawn what it will draw.
settled() {
  local attempt
  sleep 0.3
  shot "$work/settle_a.png"
  for attempt in $(seq 30); do
    sleep 0.2
    shot "$work/settle_b.png"
    cmp -s "$work/settle_a.ppm" "$work/settle_b.ppm" && break
    cp "$work/settle_b.ppm" "$work/settle_a.ppm"
  done
  mv "$work/settle_b.png" "$1"
  mv "$work/settle_b.ppm" "${1%.png}.ppm"
}

run_scale() {
  local scale=$1 dir="$work/scale-$1" left top side bar game_x buffer_scale pause_x x y
  mkdir -p "$dir/game"
  # A window of size 4, so that the field is 400 logical pixels at every scale.
  printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\x4\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$dir/game/TIBBON.INI"
  compositor_start "$compositor" "$scale"
  (cd "$dir/game" && exec env "${compositor_env[@]}" HOME="$dir/game" XDG_CONFIG_HOME="$dir/game" \
    XDG_DATA_HOME="$dir/game" "$tibbon") >"$dir/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
  limit=20 wait_for title_shown || fail "$compositor at $scale: no title screen appeared: $(tail -3 "$dir/tibbon.log")"
  # The title's lines come one after another; the sky-blue credit is the last, and every shot
  # taken from then on until they fade shows the same letters.
  limit=10 wait_for title_complete || fail "$compositor at $scale: the title's last line did not appear"
  shot "$dir/title.png"
  sleep 0.7
  shot "$dir/title_again.png"
  read -r left top side bar game_x _ <<<"$(field_of "$dir/title.png")"
  echo "$compositor at $scale: field ${side}px at $left,$top"
  title_words=$(menu_words "$dir/title.png")
  # Game, New: the menu's first item just below the bar.
  compositor_click "$game_x" "$bar"
  sleep 0.8
  compositor_click "$game_x" $(( top + $(awk -v s="$compositor_shot_scale" 'BEGIN { printf "%d", 14 * s }') ))
  limit=10 wait_for planet_shown || fail "$compositor at $scale: Game, New started no game"
  # Pause is enabled once the wave is under way; the game's cross-hair over the bar would hide
  # its words.
  park_pointer
  limit=15 wait_for pause_enabled || fail "$compositor at $scale: Pause was not enabled in the game"
  read -r _ _ _ _ _ _ pause_x _ <<<"$(field_of "$work/probe.png")"
  # A blast up and right of the planet, then Pause at once.
  x=$(( left + side * 3 / 4 )) y=$(( top + side / 4 ))
  compositor_click "$x" "$y"
  compositor_click "$pause_x" "$bar"
  park_pointer
  settled "$dir/wave.png"
  cp "$dir/wave.png" "$pictures/${compositor}_${scale}_wave.png"
  blast_under "$dir/wave.png" "$x" "$y" || fail "$compositor at $scale: no blast around the pointer at $x,$y"
  buffer_scale=$(awk -v s="$scale" 'BEGIN { b = int(s); if (b < s) b++; print b }')
  if [ "$buffer_scale" != "$scale" ]; then
    # The same paused moment as the game drew it: the output at the whole scale the window's
    # buffer has, which the compositor shows one to one. (The program is told of a change of the
    # output's scale, but Qt keeps the window's buffer scale until the window enters another
    # output, so this is the buffer the picture at $scale was scaled down from.)
    compositor_set_scale "$buffer_scale"
    limit=10 wait_for field_side_is $(( 400 * ${compositor_shot_scale%.*} )) ||
      fail "$compositor: the output did not go to scale $buffer_scale"
    park_pointer
    settled "$dir/wave_drawn.png"
  fi
  kill "$tibbon_pid"
  wait "$tibbon_pid" 2>/dev/null || true
  compositor_stop
  for f in title wave_drawn; do
    [ -f "$dir/$f.png" ] && cp "$dir/$f.png" "$pictures/${compositor}_${scale}_$f.png"
  done
  return 0
}

for scale in "${scales[@]}"; do run_scale "$scale"; done

# Prints the comparison's figures and counts its lost strokes into `lost`.
lost=0
match() {  # what, reference, reference again, shot, [shot again]
  local figures
  figures=$("$stroke_match" compare "$work/$2.ppm" "$work/$3.ppm" "$work/$4.ppm" ${5:+"$work/$5.ppm"}) || fail "$1: no field found"
  echo "$compositor $1: $figures"
  lost=$(( lost + $(awk '{print $6}' <<<"$figures") ))
}
first=${scales[0]}
for scale in "${scales[@]:1}"; do
  match "title at $scale" "scale-$first/title" "scale-$first/title_again" "scale-$scale/title" "scale-$scale/title_again"
  [ -f "$work/scale-$scale/wave_drawn.ppm" ] &&
    match "paused wave at $scale (as drawn)" "scale-$scale/wave_drawn" "scale-$scale/wave_drawn" "scale-$scale/wave"
done
(( lost == 0 )) || fail "$compositor: $lost strokes of scale $first are lost at another scale"
echo PASS
