#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The Flatpak manifest as far as it can be checked without its runtime: flatpak-builder reads it
# without a warning, it asks for exactly the runtime and permissions the game needs, and the
# game-only tree it builds, configured with its options and installed under /app, has the layout
# and the desktop files the sandbox exports.
# Usage: flatpak.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$(realpath "$1") build=$(realpath "$2")
for tool in flatpak-builder jq desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
app=io.tibbon.Tibbon
manifest=$source/resources/flatpak/$app.yml

# --- the manifest ------------------------------------------------------------------------------
(cd "$work" && flatpak-builder --show-manifest "$manifest") >"$work/manifest.json" 2>"$work/show.log" ||
  fail "flatpak-builder cannot read the manifest: $(cat "$work/show.log")"
[ ! -s "$work/show.log" ] || fail "flatpak-builder has remarks on the manifest: $(cat "$work/show.log")"
echo "flatpak-builder --show-manifest: read without a remark"
value() { jq -r "$1" "$work/manifest.json"; }
[ "$(value 'keys_unsorted | sort | join(" ")')" = "command finish-args id modules runtime runtime-version sdk" ] ||
  fail "the manifest's keys are $(value 'keys | join(" ")')"
[ "$(value .id)" = $app ] || fail "the app id is $(value .id)"
[ "$(value .runtime) $(value .sdk)" = "org.kde.Platform org.kde.Sdk" ] || fail "not the KDE runtime and SDK"
# The KDE runtime's version is its Qt's; the game needs Qt 6.4 or later.
[[ "$(value '."runtime-version"')" =~ ^6\.([4-9]|[1-9][0-9])$ ]] || fail "runtime version $(value '."runtime-version"')"
[ "$(value .command)" = tibbon ] || fail "the command is $(value .command)"
[ "$(value '."finish-args" | sort | join(" ")')" = "--socket=fallback-x11 --socket=pulseaudio --socket=wayland" ] ||
  fail "the permissions are $(value '."finish-args" | join(" ")')"
[ "$(value '.modules | length')" = 1 ] || fail "more than the game's own module"
[ "$(value '.modules[0].buildsystem')" = cmake-ninja ] || fail "the module is not built with CMake"
[ "$(value '.modules[0].sources | map(.type) | join(" ")')" = dir ] || fail "the source is not this tree"
[ "$(realpath "$(dirname "$manifest")/$(value '.modules[0].sources[0].path')")" = "$(realpath "$source")" ] ||
  fail "the source directory is not the top of the tree"
mapfile -t options < <(value '.modules[0]."config-opts"[]')
for needed in -DTIBBON_GAME_ONLY=ON -DTIBBON_INSTALL_GAMESDIR=bin -DTIBBON_INSTALL_INSTALLER=OFF; do
  [[ " ${options[*]} " == *" $needed "* ]] || fail "the module is not configured with $needed"
done
echo "manifest: $app on $(value .runtime)//$(value '."runtime-version"'), permissions $(value '."finish-args" | join(" ")')"

# --- the game-only tree, built and installed as flatpak-builder does it --------------------------
launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX=/app "${options[@]}" \
  ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} >"$work/configure.log" 2>&1 ||
  fail "configuring failed: $(tail -20 "$work/configure.log")"
cmake --build "$work/build" -j2 >"$work/build.log" 2>&1 || fail "building failed: $(tail -20 "$work/build.log")"
DESTDIR=$work/root cmake --install "$work/build" >"$work/install.log" 2>&1 ||
  fail "installing failed: $(cat "$work/install.log")"
[ "$(ls -A "$work/root")" = app ] || fail "the installation reaches beside /app: $(ls -A "$work/root")"
expected="bin/tibbon
share/applications/$app.desktop
share/doc/tibbon/README.DOC
share/doc/tibbon/changelog.gz
share/doc/tibbon/copyright
share/man/man6/tibbon.6.gz
share/mime/packages/$app.xml
share/metainfo/$app.metainfo.xml
share/icons/hicolor/scalable/apps/$app.svg"
for size in 16 24 32 48 64 128 256; do
  [ ! -e "$work/build/icons/${size}x$size/$app.png" ] || expected+=$'\n'"share/icons/hicolor/${size}x$size/apps/$app.png"
done
installed=$(cd "$work/root/app" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "the /app tree differs:$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") || true)"
"$work/root/app/bin/tibbon" --version >"$work/version" 2>&1 || fail "the installed game does not answer: $(cat "$work/version")"

# What the sandbox exports: files named by the app id, a desktop entry whose command is in
# /app/bin and whose icon is the app's, a metainfo record of the same id.
entry=$work/root/app/share/applications/$app.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused the desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$work/root/app/bin/${exec_line%% *}" ] || fail "the desktop entry runs '$exec_line', not a program in /app/bin"
grep -qx "Icon=$app" "$entry" || fail "the desktop entry's icon is not $app"
metainfo=$work/root/app/share/metainfo/$app.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli refused the metainfo: $(cat "$work/appstream.log")"
echo "appstreamcli validate --no-net: $(tail -n 1 "$work/appstream.log")"
grep -qF "<id>$app</id>" "$metainfo" || fail "the metainfo's id is not $app"
grep -qF "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app.desktop"
echo "/app: $(wc -l <<<"$installed") files, each where the sandbox exports it"
