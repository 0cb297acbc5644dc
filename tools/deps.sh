#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Installs the Debian 12 packages that building and running Tibbon need; with --tests, also those
# that its tests, benchmarks, tools and CI need.
# Usage: deps.sh [--tests]
set -euo pipefail
build=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  qt6-base-dev qt6-wayland libwayland-dev libxkbcommon-dev libgl-dev libsdl2-dev libxcb1-dev libxcb-shm0-dev librsvg2-bin
)
tests=(
  libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14 clang-tools-14
  xvfb xdotool x11-utils imagemagick desktop-file-utils libglib2.0-bin xauth openbox
  weston sway grim kwin-wayland libkf5screen-bin mutter dbus pulseaudio pulseaudio-utils
  pipewire pipewire-pulse wireplumber dbus-daemon
  appstream man-db lintian reuse flatpak-builder jq
  shared-mime-info xdg-utils libfile-mimeinfo-perl
)
packages=("${build[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${tests[@]}") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
