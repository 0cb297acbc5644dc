#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The whole desktop's cost of the real tibbon at window size 9 (the game, the X server and the
# sound server, each per thread) against the bare Qt window with the same menu and a client area of
# the same size and against two peer arcade games from Debian (xgalaga and xsoldier, each left out
# when it is not installed), one after the other on an X server of their own, each on its first
# screen and then in wave 1 (Game, New through the keyboard, a peer's own start key; the wave is
# left to play itself): the time until the first screen is drawn, the resident memory and each
# thread's share of a core. Figures for a report: nothing here passes or fails.
#
# Usage: bench/desktop_figures.sh [-s SECONDS] [-r RUNS] [-a pulse|dummy|both] [-t TOOL_BUILD]
#                                 [-d DISPLAY] [BUILD]
#   BUILD       the build measured: its tibbon and tests/e2e/minimal_qt_window (default: build)
#   -s SECONDS  each stretch (title, wave 1) is measured this long (default 30)
#   -r RUNS     the table gives the medians of this many runs (default 3)
#   -a SOUND    pulse: sound on, through a PulseAudio daemon of this run's own with a null sink;
#               dummy: sound on, into SDL's dummy driver (no sound server); off: sound off in the
#               settings; both: pulse and dummy (the default); all: the three
#   -t TOOL_BUILD  the build whose bench/desktop_figures does the measuring (default: build),
#               so that an older BUILD is measured the same way as the newest
#   -d DISPLAY  the X server's display number (default: one no other X server holds, picked as
#               the end-to-end tests pick theirs)
set -euo pipefail
seconds=30 runs=3 sound=both tool_build=build display=
while getopts "s:r:a:t:d:" option; do
  case $option in
    s) seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    a) sound=$OPTARG ;;
    t) tool_build=$OPTARG ;;
    d) display=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:-build}
case $sound in
  pulse | dummy | off) modes=("$sound") ;;
  both) modes=(pulse dummy) ;;
  all) modes=(pulse dummy off) ;;
  *) exit 2 ;;
esac
game=$(realpath "$build/tibbon")
bare=$(realpath "$build/tests/e2e/minimal_qt_window")
measurer=$(realpath "$tool_build/bench/desktop_figures")
here=$(cd "$(dirname "$0")" && pwd)
xvfb_options="-screen 0 1920x1080x24"
# shellcheck source=../tests/e2e/x_session.sh
source "$here/../tests/e2e/x_session.sh"
if [ -n "$display" ]; then
  # The script's own display number in place of the one the tests' session picked.
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  display_unused "$display" || fail "display :$display is taken"
  # shellcheck disable=SC2086
  Xvfb ":$display" -nolisten tcp -noreset $xvfb_options 2>>"$work/xvfb.log" &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  export DISPLAY=":$display"
  wait_for xwininfo -root >/dev/null 2>&1 || fail "no X server on :$display: $(tail -n 5 "$work/xvfb.log")"
fi
export FIGURES_X_SERVER=$xvfb_pid

# The peers, each NAME:START_KEY:COMMAND, in a window of their own and without sound.
peers=()
[ -x /usr/games/xgalaga ] && peers+=("xgalaga:k:/usr/games/xgalaga -window -nosound")
[ -x /usr/games/xsoldier ] && peers+=("xsoldier:space:/usr/games/xsoldier")
((${#peers[@]} == 2)) || echo "missing peers are left out (apt-get install xgalaga xsoldier)" >&2

# Qt's and the sound server's runtime files stay in this run's own directory.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The profile, in the directory the programs start in: the settings record with window size 9 and
# volume 70, and its sound flags (0: on, 1: off) as given.
write_profile() {
  cat >"$work/TIBBON.INI" <<INI
[Tibbon%20by%20Quenmar]
Settings=@ByteArray(\\x1\\0 F\\x$1\\0\\0\\0\\t\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)
INI
}

start_sound_server() {
  command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: no pulse figures" >&2; return 1; }
  mkdir -p "$work/pulse"
  HOME="$work/pulse" pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --use-pid-file=no --load="module-null-sink sink_name=figures" \
    --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" >"$work/pulse.log" 2>&1 &
  pids+=($!)
  sound_server_pid=$!
  limit=10 wait_for env PULSE_SERVER="unix:$work/pulse/native" pactl info >/dev/null 2>&1 ||
    { echo "the sound server did not start: $(cat "$work/pulse.log")" >&2; return 1; }
}

echo "desktop figures of $game"
echo "against $bare"
echo "measured by $measurer, on $(date -u '+%F %T') UTC, load $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"
for mode in "${modes[@]}"; do
  case $mode in
    pulse)
      [ -S "$work/pulse/native" ] || start_sound_server || continue
      write_profile 0
      env PULSE_SERVER="unix:$work/pulse/native" SDL_AUDIODRIVER=pulseaudio FIGURES_SOUND_SERVER="$sound_server_pid" \
        "$measurer" "$game" "$bare" "$work" "$seconds" "$runs" 900 902 "sound on, SDL's pulseaudio driver into a null sink" \
        "${peers[@]}"
      ;;
    dummy)
      write_profile 0
      env -u PULSE_SERVER SDL_AUDIODRIVER=dummy \
        "$measurer" "$game" "$bare" "$work" "$seconds" "$runs" 900 902 "sound on, SDL's dummy driver" "${peers[@]}"
      ;;
    off)
      write_profile 1
      env -u PULSE_SERVER SDL_AUDIODRIVER=dummy \
        "$measurer" "$game" "$bare" "$work" "$seconds" "$runs" 900 902 "sound off in the settings" "${peers[@]}"
      ;;
  esac
  echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
