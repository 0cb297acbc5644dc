#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Runs the real tibbon-install under Xvfb with its defaults, started from another directory than
# its own, presses Install and Yes, and checks the result.
# Usage: installer_end_to_end.sh TIBBON_INSTALL README_DOC SCREENSHOT_DIR
set -euo pipefail

script_dir=$(cd "$(dirname "$0")" && pwd)
installer=$1
readme=$2
shots=$3

for tool in xprop desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# The work directory, an X server of its own, the waits and the screenshots.
# shellcheck source=../e2e/x_session.sh
source "$script_dir/../e2e/x_session.sh"

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/installer.log" ]; then
    echo "--- what the installer printed:" >&2
    tail -n 60 "$work/installer.log" >&2
  fi
  exit 1
}

# The three files as a user would have them, with a stand-in for the game.
mkdir -p "$work/source" "$work/home" "$work/runtime" "$shots"
chmod 700 "$work/runtime"
rm -f "$shots"/*.png
printf '#!/bin/sh\necho "Tibbon stand-in"\n' >"$work/source/tibbon"
chmod 755 "$work/source/tibbon"
cp "$readme" "$installer" "$work/source/"

# A visible window with exactly this title that is not among the ids given after it.
new_window() {
  local title=$1 id
  shift
  for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true); do
    [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
  done
  return 1
}
wait_for_window() { limit=20 wait_for new_window "$@" || fail "no window \"$1\" appeared"; }
window_gone() { ! xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | grep -qx "$2"; }
wait_until_gone() { limit=20 wait_for window_gone "$1" "$2" || fail "window \"$1\" ($2) did not close"; }
installer_ended() { ! kill -0 "$installer_pid" 2>/dev/null || grep -q zombie "/proc/$installer_pid/status" 2>/dev/null; }

press_return_in() {
  xdotool windowfocus --sync "$1"
  xdotool key Return
}

(
  # Started from elsewhere, it still finds the files beside itself.
  cd "$work/home"
  # A sanitizer build would otherwise fail the run for what the desktop libraries keep.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$script_dir/leak_suppressions.txt"
  exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    "$work/source/tibbon-install"
) >"$work/installer.log" 2>&1 &
installer_pid=$!
pids+=("$installer_pid")

# The window's properties may follow its mapping a moment later on a loaded machine.
wait_for_property() {
  for _ in $(seq 100); do
    xprop -id "$1" "$2" 2>/dev/null | grep -q "$3" && return 0
    sleep 0.1
  done
  return 1
}

main_window=$(wait_for_window "Installation of Tibbon v1.00")
wait_for_property "$main_window" WM_HINTS "Iconic" || fail "the main window was not shown minimised"
wait_for_property "$main_window" _NET_WM_ICON_NAME '"Tibbon Install"' || fail "no window-list entry \"Tibbon Install\""
wait_for_property "$main_window" _NET_WM_ICON "Icon (64 x 64)" || fail "the main window carries no icon"

path_dialog=$(wait_for_window "Installation for Tibbon v1.00")
shoot_settled "$shots/1-path-dialog.png"
press_return_in "$path_dialog"
wait_until_gone "Installation for Tibbon v1.00" "$path_dialog"

launcher_dialog=$(wait_for_window "Installation for Tibbon v1.00" "$path_dialog")
shoot_settled "$shots/2-launcher-dialog.png"
xdotool windowfocus --sync "$launcher_dialog"
xdotool key alt+y  # the mnemonic of "~Yes"; Return on the default button is covered offscreen

complete_box=$(wait_for_window "Tibbon")
shoot_settled "$shots/3-complete.png"
press_return_in "$complete_box"

wait_for installer_ended || fail "the installer did not end after the completion message"
wait "$installer_pid" || fail "the installer exited with status $?"

destination="$work/home/tibbon"
for name in tibbon README.DOC tibbon-install; do
  cmp -s "$work/source/$name" "$destination/$name" || fail "$name was not copied to $destination"
done
[ -x "$destination/tibbon" ] && [ -x "$destination/tibbon-install" ] || fail "the programs lost their executable bits"

launcher="$work/home/Desktop/tibbon.desktop"
[ -f "$launcher" ] || fail "no launcher at $launcher"
[ -x "$launcher" ] || fail "the launcher is not executable"
desktop-file-validate "$launcher" || fail "desktop-file-validate refused the launcher"
grep -qxF "Exec=\"$destination/tibbon\"" "$launcher" || fail "the launcher does not start $destination/tibbon"
grep -qxF "Path=$destination/" "$launcher" || fail "the launcher does not start in $destination/"
grep -qxF "Icon=$destination/tibbon.svg" "$launcher" || fail "the launcher does not show the game's icon"
grep -q "<svg" "$destination/tibbon.svg" || fail "no icon beside the game"
menu_launcher="$work/home/.local/share/applications/tibbon.desktop"
cmp -s "$launcher" "$menu_launcher" || fail "the launcher is not in the applications menu ($menu_launcher)"

echo "installed $(ls "$destination" | tr '\n' ' ')and $launcher and $menu_launcher; screenshots in $shots"
