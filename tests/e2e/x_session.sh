# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Sourced by the end-to-end scripts: a work directory, an X server of their own, and the waits.
# Before sourcing, a script may set `xvfb_options` (extra Xvfb arguments).

for tool in Xvfb xdotool xwininfo import convert compare perl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
# "PID:DISPLAY" of each X server this session started.
x_servers=()
# Ends every process the session started, the X servers last so that their clients leave first,
# and waits for each: a server killed outright leaves its lock and socket behind, which would
# take the display number out of use for every later run. Those of ours are removed.
stop_started() {
  local p servers=() clients=()
  for p in "${x_servers[@]}"; do servers+=("${p%%:*}"); done
  for p in "${pids[@]}"; do [[ " ${servers[*]} " == *" $p "* ]] || clients+=("$p"); done
  stop_pids "${clients[@]}"
  stop_pids "${servers[@]}"
  for p in "${x_servers[@]}"; do x_server_gone "${p%%:*}" "${p#*:}"; done
}
# SIGTERM, then SIGKILL for any still there after 5 s; reaps each.
stop_pids() {
  local p deadline
  for p in "$@"; do kill "$p" 2>/dev/null || true; done
  deadline=$(( $(date +%s) + 5 ))
  for p in "$@"; do
    while kill -0 "$p" 2>/dev/null && ! grep -q zombie "/proc/$p/status" 2>/dev/null; do
      (( $(date +%s) < deadline )) || { kill -KILL "$p" 2>/dev/null || true; break; }
      sleep 0.05
    done
    wait "$p" 2>/dev/null || true
  done
}
# Removes the lock and socket of display $2 once its server $1 has gone, if the lock is still
# that server's (another server may have taken the number since).
x_server_gone() {
  local holder
  kill -0 "$1" 2>/dev/null && ! grep -q zombie "/proc/$1/status" 2>/dev/null && return 0
  holder=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$2-lock") || return 0
  [ "$holder" = "$1" ] || return 0
  rm -f "/tmp/.X11-unix/X$2" "/tmp/.X$2-lock"
}
cleanup() {
  stop_started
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

# An X server of its own on a display number no other X server holds or is still giving up:
# parallel tests start and stop servers all the time, and a number taken again while its last
# server is still shutting down would lose its socket to that server's clean-up. So the numbers
# are spread by process id, and one whose lock or socket is still there is passed over.
display_unused() { [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]; }
start_x_server() {
  local n=$((100 + ($$ * 37 + ${RANDOM:-0}) % 800)) try
  for try in $(seq 1 40); do
    if display_unused "$n"; then
      # shellcheck disable=SC2086
      # -noreset: an X server resets when its last client leaves, and refuses connections while
      # it does, so the checks' short-lived clients would make the next client fail.
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset ${xvfb_options:-} 2>>"$work/xvfb.log" &
      xvfb_pid=$!
      xvfb_display=$n
      pids+=("$xvfb_pid")
      x_servers+=("$xvfb_pid:$n")
      export DISPLAY=":$n"
      # Up, or gone at once because another server took the number first.
      wait_for bash -c "! kill -0 $xvfb_pid 2>/dev/null || xwininfo -root >/dev/null 2>&1" || true
      kill -0 "$xvfb_pid" 2>/dev/null && xwininfo -root >/dev/null 2>&1 && return 0
      kill "$xvfb_pid" 2>/dev/null || true
    fi
    n=$((n + 1 < 900 ? n + 1 : 100))
  done
  fail "no X server could be started: $(tail -n 5 "$work/xvfb.log")"
}
start_x_server

# A window manager (openbox, with any options given) on this session's X server, up once it has
# taken the screen; sets openbox_pid.
start_openbox() {
  openbox "$@" >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  pids+=("$openbox_pid")
  wait_for bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
    fail "openbox did not take the screen: $(cat "$work/openbox.log")"
}

# The game's menus on the screen: Qt's popup menus are the program's override-redirect windows.
menus_open() {
  local n=0 w
  for w in $(xdotool search --onlyvisible --class tibbon 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && n=$(( n + 1 ))
  done
  echo "$n"
}
menus_at_least() { (( $(menus_open) >= $1 )); }
menus_closed() { (( $(menus_open) == 0 )); }

# Chooses a menu item through its mnemonics, as "menu g n" for Game, New. Each key goes only once
# the menu it is meant for is on the screen, since a loaded machine may open one late: a key
# before the last opens a submenu, the last one runs the command and closes the menus. Tries
# three times.
menu() {
  local bar=$1 attempt key depth sent
  shift
  for attempt in 1 2 3; do
    xdotool key "alt+$bar"
    if limit=3 wait_for menus_at_least 1; then
      depth=1 sent=0
      for key in "$@"; do
        xdotool key "$key"
        sent=$(( sent + 1 ))
        (( sent == $# )) && break
        depth=$(( depth + 1 ))
        limit=3 wait_for menus_at_least "$depth" || break
      done
      (( sent == $# )) && wait_for menus_closed && return 0
    fi
    xdotool key Escape Escape Escape
    wait_for menus_closed || true
  done
  return 1
}

# Game, New, until the new game's planet is drawn (`planet_shown`, which the script defines for its
# window): a loaded machine may open the menu after the next key has gone.
new_game() {
  local attempt
  for attempt in 1 2 3; do
    menu g n || return 1
    limit=3 wait_for planet_shown && return 0
    xdotool key Escape Escape
  done
  return 1
}

# Saves a screenshot of the whole screen as $1 once two in a row are the same: what was drawn
# has reached the screen (a blinking text cursor may still be in either state).
shoot_settled() {
  import -window root "$work/settle_a.png"
  local attempt
  for attempt in $(seq 50); do
    import -window root "$work/settle_b.png"
    if [ "$(compare -metric AE "$work/settle_a.png" "$work/settle_b.png" null: 2>&1)" = 0 ]; then
      mv "$work/settle_b.png" "$1"
      return 0
    fi
    mv "$work/settle_b.png" "$work/settle_a.png"
  done
  mv "$work/settle_a.png" "$1"
}
