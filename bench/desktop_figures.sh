#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon on its title screen at size 9 against the bare Qt window with the same menu and a
# client area of the same size, one after the other on an X server of their own: the time until
# the menu bar is on the screen, the resident memory and the share of a core each takes while it
# idles. Figures for a report: nothing here passes or fails.
# Usage: bench/desktop_figures.sh [BUILD_DIR] [SECONDS] [RUNS] [GAME]
# GAME is the program to measure, BUILD_DIR/tibbon unless given (another build, for a before and
# after); SDL_AUDIODRIVER passes through (dummy stands in for a sound card that keeps playing).
set -euo pipefail
build=${1:-build}
seconds=${2:-30}
runs=${3:-3}
game=$(realpath "${4:-$build/tibbon}")
here=$(cd "$(dirname "$0")" && pwd)
xvfb_options="-screen 0 1920x1080x24"
# shellcheck source=../tests/e2e/x_session.sh
source "$here/../tests/e2e/x_session.sh"

cat >"$work/TIBBON.INI" <<'INI'
[Tibbon%20by%20Quenmar]
Settings=@ByteArray(\x1\0 F\0\0\0\0\t\0\0\0\0\0\0\0\0\0\0\0)
INI
"$build/bench/desktop_figures" "$game" "$work" "$(realpath "$build/tests/e2e/minimal_qt_window")" \
  "$seconds" "$runs" 900 902
