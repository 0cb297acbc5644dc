#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The installed tree registers the replay file's type: xdg-mime tells a replay by its name and by
# its first bytes, and names the game's desktop entry as the application that opens it.
# Usage: replay_mime.sh BUILD_DIR
set -euo pipefail

build=$1
for tool in xdg-mime update-mime-database update-desktop-database mimetype; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
# Only the installed tree and the system's own types: no desktop session, no user's settings.
export XDG_DATA_HOME=$work/home-data XDG_CONFIG_HOME=$work/home-config XDG_DATA_DIRS=$prefix/share:/usr/share
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
update-mime-database "$prefix/share/mime" || fail "update-mime-database refused the type"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database refused the entry"

# A replay as the game saves it, under its own name and under a name that says nothing.
printf 'TIBBONRP\001\000' >"$work/game.tibbonreplay"
head -c 64 /dev/zero >>"$work/game.tibbonreplay"
cp "$work/game.tibbonreplay" "$work/sent-by-mail"
for file in game.tibbonreplay sent-by-mail; do
  type=$(xdg-mime query filetype "$work/$file")
  [ "$type" = application/x-tibbon-replay ] || fail "xdg-mime takes $file for '$type'"
done
app=$(xdg-mime query default application/x-tibbon-replay)
[ "$app" = io.tibbon.Tibbon.desktop ] || fail "the replay opens with '$app', not the game"
echo "PASS"
