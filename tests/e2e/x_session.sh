# Sourced by the end-to-end scripts: a work directory, an X server of their own, and the waits.
# Before sourcing, a script may set `xvfb_options` (extra Xvfb arguments).

for tool in Xvfb xdotool xwininfo import convert perl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# waits until "$@" succeeds, for at most $limit seconds (10 unless set)
wait_for() {
  local deadline=$(( $(now_ms) + ${limit:-10} * 1000 ))
  until "$@"; do
    (( $(now_ms) < deadline )) || return 1
    sleep 0.05
  done
}

# Xvfb picks a free display itself and tells its number, so parallel runs never collide.
# shellcheck disable=SC2086
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp ${xvfb_options:-} 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
wait_for xwininfo -root >/dev/null 2>&1 || fail "no X display at $DISPLAY"

# Chooses a menu item through its mnemonics, as "menu g n" for Game, New: the item's letter goes
# only once the menu is on the screen, since a loaded machine may open it late. Tries three times.
visible_windows() { xdotool search --onlyvisible --class tibbon 2>/dev/null | wc -l; }
menu() {
  local bar=$1 attempt before
  shift
  for attempt in 1 2 3; do
    before=$(visible_windows)
    xdotool key "alt+$bar"
    if limit=3 wait_for bash -c "(( \$(xdotool search --onlyvisible --class tibbon 2>/dev/null | wc -l) > $before ))"; then
      local key
      for key in "$@"; do
        xdotool key "$key"
        sleep 0.3
      done
      return 0
    fi
    xdotool key Escape Escape
  done
  return 1
}
