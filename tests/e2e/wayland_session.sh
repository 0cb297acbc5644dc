# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Sourced after x_session.sh: a Wayland compositor of its own (weston's X11 back end inside that X
# server, so that xdotool drives its input and a screenshot of the X screen shows its output), with
# a runtime directory of its own. Afterwards programs started with `wayland_env` talk Wayland to it.
# Before sourcing, a script may set `weston_size` (the output's "WIDTHxHEIGHT", 1600x1000 unless
# set: smaller than the X screen, so that a pointer parked beside it is not drawn on it).

command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$qt_plugins"/platforms/libqwayland-generic.so >/dev/null 2>&1 || { echo "SKIP: qt6-wayland is not installed"; exit 77; }

weston_size=${weston_size:-1600x1000}
wayland_runtime="$work/wayland-runtime"
mkdir -m 700 "$wayland_runtime"
wayland_socket=wayland-A$$
# No panel (its clock would change the screen between two shots) and a plain background.
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
clock-format=none
background-color=0xff202020
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI
XDG_RUNTIME_DIR="$wayland_runtime" weston --backend=x11-backend.so --use-pixman --socket="$wayland_socket" \
  --width="${weston_size%x*}" --height="${weston_size#*x}" --config="$work/weston.ini" \
  >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for test -S "$wayland_runtime/$wayland_socket" || fail "weston did not start: $(tail -5 "$work/weston.log")"
wait_for bash -c "xwininfo -root -tree | grep -qi weston" || fail "weston's output window did not appear"

# The environment that puts a Qt program on the compositor.
wayland_env=(XDG_RUNTIME_DIR="$wayland_runtime" WAYLAND_DISPLAY="$wayland_socket" QT_QPA_PLATFORM=wayland)
