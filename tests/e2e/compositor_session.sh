# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Sourced after x_session.sh: one of the desktop compositors players run, at an output scale, with
# a runtime directory and session bus of its own, behind one set of functions:
#   compositor_start sway|kwin|mutter SCALE   starts it (exits 77 when it is not installed or
#                                              cannot run here); the output is 1920 x 1080 device
#                                              pixels, so its logical size is that over SCALE
#   "${compositor_env[@]}"                    the environment that puts a Qt program on it
#   compositor_shot FILE                      a PNG of the whole output; $compositor_shot_scale
#                                              of its pixels make one logical pixel
#   compositor_click X Y                      a left click at a pixel of that screenshot
#   compositor_move X Y                       the pointer to a pixel of that screenshot
#   compositor_key KEY...                     keys typed as xdotool's `key` names them (alt+q F11)
#   compositor_set_scale SCALE                the output's scale changed under the running programs
#                                              (sway's own command, kscreen-doctor for KWin,
#                                              mutter's display configuration over its bus)
#   compositor_stop                           ends it and removes its sockets and locks (also
#                                              done when the script exits)
# A script sets `compositor_pointer_tool` to the path of tests/e2e's virtual_pointer for sway: a
# headless sway has no input devices, and its seat gives clients a pointer only once it has one;
# `compositor_keyboard_tool`, set to tests/e2e's virtual_keyboard, gives it a keyboard as well.
# sway runs headless (screenshots by grim, the pointer through sway's own seat commands); KWin and
# mutter run nested in this session's X server, whose screen is then their screenshot and xdotool
# their input. KWin's nested window shows its output's device pixels one to one; mutter's shows
# the output at its logical size (its framebuffer at the scale is scaled down once more onto the
# window), so the screenshots of mutter are in logical pixels: a headless mutter would give
# device pixels only through a screen cast.

compositor_output=1920x1080
compositor_pids=()

compositor_need() {
  local tool
  for tool in "$@"; do command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }; done
}

# The logical size of the output at scale $1, rounded as the compositors round it.
compositor_logical() {
  awk -v s="$1" -v o="$compositor_output" 'BEGIN { split(o, d, "x"); printf "%d %d\n", d[1] / s + 0.5, d[2] / s + 0.5 }'
}

# A session bus of the compositor's own: KWin and mutter need one, and a shared one would let
# parallel tests' compositors take each other's names.
compositor_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$compositor_dir/bus" >/dev/null 2>&1 &
  compositor_pids+=($!)
  wait_for test -s "$compositor_dir/bus" || fail "no session bus started"
  compositor_bus_address=$(head -1 "$compositor_dir/bus")
}

compositor_start() {
  compositor_name=$1
  compositor_scale=$2
  local logical_w logical_h qt_plugins
  qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
  ls "$qt_plugins"/platforms/libqwayland-generic.so >/dev/null 2>&1 || { echo "SKIP: qt6-wayland is not installed"; exit 77; }
  read -r logical_w logical_h <<<"$(compositor_logical "$compositor_scale")"
  compositor_dir="$work/compositor-$compositor_name"
  mkdir -p "$compositor_dir"
  compositor_runtime="$compositor_dir/runtime"
  mkdir -m 700 "$compositor_runtime"
  compositor_socket=wayland-$compositor_name-$$
  case $compositor_name in
    sway)
      compositor_need sway swaymsg grim
      # No bar, every window floating where it opens on a plain background, framed with the
      # title bar sway gives a floating window by default (a dialog must show one).
      cat >"$compositor_dir/config" <<CONF
output HEADLESS-1 resolution $compositor_output scale $compositor_scale background #202020 solid_color
default_border none
default_floating_border normal
for_window [app_id=".*"] floating enable
focus_follows_mouse no
CONF
      local -a runner=()
      # sway refuses to run as root; it then runs as nobody, with the runtime directory its own.
      if [ "$(id -u)" = 0 ]; then
        compositor_need setpriv
        chown 65534 "$compositor_runtime"
        chmod o+x "$work" "$compositor_dir"
        runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
      fi
      "${runner[@]}" env -i PATH="$PATH" HOME="$compositor_dir" XDG_RUNTIME_DIR="$compositor_runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
        sway -c "$compositor_dir/config" >"$compositor_dir/log" 2>&1 &
      compositor_pids+=($!)
      limit=15 wait_for bash -c "ls '$compositor_runtime'/sway-ipc.*.sock >/dev/null 2>&1" ||
        fail "sway did not start: $(tail -5 "$compositor_dir/log")"
      compositor_ipc=$(ls "$compositor_runtime"/sway-ipc.*.sock)
      # sway names its socket itself.
      compositor_socket=$(cd "$compositor_runtime" && ls wayland-* | grep -v lock | head -1)
      limit=10 wait_for bash -c "SWAYSOCK='$compositor_ipc' swaymsg -t get_outputs 2>/dev/null | grep -q HEADLESS" ||
        fail "sway has no output"
      [ -x "${compositor_pointer_tool:-}" ] || fail "compositor_pointer_tool names no virtual_pointer program"
      XDG_RUNTIME_DIR="$compositor_runtime" WAYLAND_DISPLAY="$compositor_socket" "$compositor_pointer_tool" \
        >"$compositor_dir/pointer.log" 2>&1 &
      compositor_pids+=($!)
      wait_for grep -q ready "$compositor_dir/pointer.log" || fail "no virtual pointer: $(cat "$compositor_dir/pointer.log")"
      # The keyboard is there before any program starts (a client takes keys only from a seat
      # that had a keyboard when it looked), and types what is written to its pipe.
      if [ -n "${compositor_keyboard_tool:-}" ]; then
        [ -x "$compositor_keyboard_tool" ] || fail "compositor_keyboard_tool names no virtual_keyboard program"
        mkfifo "$compositor_dir/keys"
        XDG_RUNTIME_DIR="$compositor_runtime" WAYLAND_DISPLAY="$compositor_socket" "$compositor_keyboard_tool" \
          <"$compositor_dir/keys" >"$compositor_dir/keyboard.log" 2>&1 &
        compositor_pids+=($!)
        exec {compositor_keys}>"$compositor_dir/keys"
        compositor_typed=0
        wait_for grep -q ready "$compositor_dir/keyboard.log" || fail "no virtual keyboard: $(cat "$compositor_dir/keyboard.log")"
      fi
      ;;
    kwin)
      compositor_need kwin_wayland dbus-daemon
      # Debian's kwin_wayland carries a file capability that a container without it cannot exec;
      # a copy without the capability runs the same.
      cp "$(command -v kwin_wayland)" "$compositor_dir/kwin_wayland"
      "$compositor_dir/kwin_wayland" --version >/dev/null 2>&1 || { echo "SKIP: kwin_wayland cannot run here"; exit 77; }
      compositor_bus
      env HOME="$compositor_dir" XDG_RUNTIME_DIR="$compositor_runtime" DBUS_SESSION_BUS_ADDRESS="$compositor_bus_address" \
        XDG_CONFIG_HOME="$compositor_dir/config" QT_QPA_PLATFORM=xcb \
        "$compositor_dir/kwin_wayland" --x11-display "$DISPLAY" --socket "$compositor_socket" \
        --width "$logical_w" --height "$logical_h" --scale "$compositor_scale" \
        --no-lockscreen --no-global-shortcuts --no-kactivities >"$compositor_dir/log" 2>&1 &
      compositor_pids+=($!)
      ;;
    mutter)
      compositor_need mutter dbus-daemon
      compositor_bus
      # Fractional scales only with mutter's experimental framebuffer scaling, set in a settings
      # file of its own.
      mkdir -p "$compositor_dir/config/glib-2.0/settings"
      printf "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n" \
        >"$compositor_dir/config/glib-2.0/settings/keyfile"
      env HOME="$compositor_dir" XDG_RUNTIME_DIR="$compositor_runtime" DBUS_SESSION_BUS_ADDRESS="$compositor_bus_address" \
        XDG_CONFIG_HOME="$compositor_dir/config" GSETTINGS_BACKEND=keyfile \
        MUTTER_DEBUG_DUMMY_MODE_SPECS="$compositor_output" MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$compositor_scale" \
        mutter --nested --wayland --no-x11 --wayland-display="$compositor_socket" >"$compositor_dir/log" 2>&1 &
      compositor_pids+=($!)
      ;;
    *) fail "unknown compositor $compositor_name" ;;
  esac
  pids+=("${compositor_pids[@]}")
  limit=20 wait_for test -S "$compositor_runtime/$compositor_socket" ||
    fail "$compositor_name did not start: $(tail -5 "$compositor_dir/log")"
  case $compositor_name in
    kwin | mutter)
      limit=20 wait_for bash -c "xwininfo -root -tree | grep -q '$compositor_name\\|KDE Wayland Compositor'" ||
        fail "$compositor_name's output window did not appear"
      compositor_window=$(xwininfo -root -tree | awk '/KDE Wayland Compositor|"mutter"/ {print $1; exit}')
      ;;
  esac
  compositor_shot_scale=$compositor_scale
  [ "$compositor_name" = mutter ] && compositor_shot_scale=1
  compositor_env=(XDG_RUNTIME_DIR="$compositor_runtime" WAYLAND_DISPLAY="$compositor_socket" QT_QPA_PLATFORM=wayland)
}

compositor_shot() {
  case $compositor_name in
    sway) XDG_RUNTIME_DIR="$compositor_runtime" WAYLAND_DISPLAY="$compositor_socket" grim -t png "$1" ;;
    *) import -window "$compositor_window" "$1" ;;
  esac
}

# sway's seat takes the pointer in logical coordinates.
compositor_swaymsg() { SWAYSOCK="$compositor_ipc" swaymsg "$@" >/dev/null; }
compositor_sway_point() { awk -v x="$1" -v y="$2" -v s="$compositor_shot_scale" 'BEGIN { printf "%.3f %.3f\n", (x + 0.5) / s, (y + 0.5) / s }'; }

compositor_move() {
  case $compositor_name in
    sway)
      local x y
      read -r x y <<<"$(compositor_sway_point "$1" "$2")"
      compositor_swaymsg seat - cursor set "$x" "$y"
      ;;
    *) xdotool mousemove --window "$compositor_window" "$1" "$2" ;;
  esac
}

compositor_click() {
  compositor_move "$1" "$2"
  sleep 0.1
  case $compositor_name in
    sway)
      compositor_swaymsg seat - cursor press button1
      sleep 0.05
      compositor_swaymsg seat - cursor release button1
      ;;
    *) xdotool click 1 ;;
  esac
}

compositor_key() {
  case $compositor_name in
    sway)
      [ -n "${compositor_keys:-}" ] || fail "sway was started without a keyboard"
      echo "$*" >&"$compositor_keys"
      compositor_typed=$(( compositor_typed + 1 ))
      wait_for bash -c "(( \$(grep -c done '$compositor_dir/keyboard.log') >= $compositor_typed ))" ||
        fail "the virtual keyboard did not type $*: $(tail -3 "$compositor_dir/keyboard.log")"
      ;;
    *) xdotool key "$@" ;;
  esac
}

compositor_set_scale() {
  case $compositor_name in
    sway) compositor_swaymsg output HEADLESS-1 scale "$1" ;;
    kwin)
      compositor_need kscreen-doctor
      env "${compositor_env[@]}" DBUS_SESSION_BUS_ADDRESS="$compositor_bus_address" \
        kscreen-doctor "output.1.scale.$1" >>"$compositor_dir/kscreen.log" 2>&1
      ;;
    mutter)
      local state serial
      state=$(DBUS_SESSION_BUS_ADDRESS="$compositor_bus_address" gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.GetCurrentState)
      serial=$(sed -E 's/^\(uint32 ([0-9]+),.*/\1/' <<<"$state")
      DBUS_SESSION_BUS_ADDRESS="$compositor_bus_address" gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig \
        "$serial" 1 "[(0, 0, $1, 0, true, [('LVDS1', '$compositor_output@60.000', @a{sv} {})])]" '@a{sv} {}' >/dev/null
      ;;
  esac
  compositor_scale=$1
  [ "$compositor_name" = mutter ] || compositor_shot_scale=$1
}

compositor_stop() {
  local p
  for p in "${compositor_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${compositor_pids[@]}"; do
    for _ in $(seq 40); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$p" 2>/dev/null || true
  done
  compositor_pids=()
  if [ -n "${compositor_keys:-}" ]; then exec {compositor_keys}>&-; compositor_keys=; fi
  [ -n "${compositor_runtime:-}" ] && rm -rf "$compositor_runtime"
  return 0
}
trap 'compositor_stop; cleanup' EXIT
