#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# A sound output that is slow to open keeps no window waiting: with the loading of SDL2 held
# back (slow_sound_library, preloaded), the title screen shows its four texts one after another
# while the output is still opening, and the game still answers its menu. Once the output is
# let go the game goes on.
#   slow_sound.sh TIBBON SLOW_SOUND_LIBRARY
set -euo pipefail
tibbon=$1 library=$2
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"

mkdir -p "$work/game" "$work/runtime"
chmod 700 "$work/runtime"
(cd "$work/game" && exec env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  HOME="$work" LD_PRELOAD="$library" TIBBON_TEST_SOUND_WAITING="$work/waiting" \
  TIBBON_TEST_SOUND_RELEASE="$work/release" "$tibbon") >"$work/tibbon.log" 2>&1 &
game=$!
pids+=("$game")
wait_for frame_viewable || fail "no game window: $(cat "$work/tibbon.log")"
wait_for test -e "$work/waiting" || fail "the game did not start opening its sound output: $(cat "$work/tibbon.log")"

# The title's texts in their colours: the name (tick 10) in white, then the subtitle in red, the
# version in yellow-green and the maker's line in sky blue, ten ticks apart.
colours_shown() {
  import -window root "$work/shot.png"
  local histogram colour
  histogram=$(convert "$work/shot.png" -format %c histogram:info:-)
  for colour in FFFFFF FF0000 BFFF00 3FBFFF; do
    grep -qi "#$colour" <<<"$histogram" || return 1
  done
}
limit=20 wait_for colours_shown || fail "the title's texts did not all show while the sound output was opening"
[ ! -e "$work/release" ] || fail "the sound output was let go too early"
# The window still answers: its Game menu opens and closes.
xdotool mousemove 200 200
menu_opens() { xdotool key alt+g && limit=3 wait_for menus_at_least 1; }
wait_for menu_opens || fail "the Game menu did not open while the sound output was opening"
xdotool key Escape
wait_for menus_closed || fail "the Game menu did not close"

# Let go: the game goes on and ends as usual.
touch "$work/release"
kill -0 "$game" || fail "the game ended: $(cat "$work/tibbon.log")"
kill "$game"
wait "$game" || fail "tibbon ended with $?: $(cat "$work/tibbon.log")"
echo "PASS"
