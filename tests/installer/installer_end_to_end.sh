#!/usr/bin/env bash
# Runs the real tibbon-install under Xvfb with its defaults, presses Install and Yes, and checks the result.
# Usage: installer_end_to_end.sh TIBBON_INSTALL README_DOC SCREENSHOT_DIR
set -euo pipefail

script_dir=$(cd "$(dirname "$0")" && pwd)
installer=$1
readme=$2
shots=$3

for tool in Xvfb xdotool xprop import desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
installer_pid=""
cleanup() {
  [ -n "$installer_pid" ] && kill "$installer_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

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

# The server picks a free display itself, so parallel tests cannot collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

# Waits for a visible window with exactly this title that is not among the ids given after it.
wait_for_window() {
  local title=$1
  shift
  local id
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  fail "no window \"$title\" appeared"
}

wait_until_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | grep -qx "$2" || return 0
    sleep 0.1
  done
  fail "window \"$1\" ($2) did not close"
}

press_return_in() {
  xdotool windowfocus --sync "$1"
  xdotool key Return
}

(
  cd "$work/source"
  # A sanitizer build would otherwise fail the run for what the desktop libraries keep.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$script_dir/leak_suppressions.txt"
  exec env -u XDG_CONFIG_HOME -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" ./tibbon-install
) >"$work/installer.log" 2>&1 &
installer_pid=$!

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
sleep 0.5  # let it paint before the picture is taken
import -window root "$shots/1-path-dialog.png"
press_return_in "$path_dialog"
wait_until_gone "Installation for Tibbon v1.00" "$path_dialog"

object_dialog=$(wait_for_window "Installation for Tibbon v1.00" "$path_dialog")
sleep 0.5
import -window root "$shots/2-object-dialog.png"
xdotool windowfocus --sync "$object_dialog"
xdotool key alt+y  # the mnemonic of "~Yes"; Return on the default button is covered offscreen

complete_box=$(wait_for_window "Tibbon")
sleep 0.5
import -window root "$shots/3-complete.png"
press_return_in "$complete_box"

for _ in $(seq 100); do
  kill -0 "$installer_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$installer_pid" 2>/dev/null && fail "the installer did not end after the completion message"
wait "$installer_pid" || fail "the installer exited with status $?"
installer_pid=""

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

echo "installed $(ls "$destination" | tr '\n' ' ')and $launcher; screenshots in $shots"
