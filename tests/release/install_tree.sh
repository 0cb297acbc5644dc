#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# cmake --install into a fresh prefix: exactly the release's files, each where the desktop looks
# for it, accepted by the desktop's own validators; the manual pages render; the icons have their
# sizes; the installed game answers.
# Usage: install_tree.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
for tool in desktop-file-validate appstreamcli man identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"

expected="games/tibbon
games/tibbon-install
share/applications/io.tibbon.Tibbon.desktop
share/doc/tibbon/README.DOC
share/doc/tibbon/changelog.gz
share/doc/tibbon/copyright
share/icons/hicolor/128x128/apps/io.tibbon.Tibbon.png
share/icons/hicolor/16x16/apps/io.tibbon.Tibbon.png
share/icons/hicolor/24x24/apps/io.tibbon.Tibbon.png
share/icons/hicolor/256x256/apps/io.tibbon.Tibbon.png
share/icons/hicolor/32x32/apps/io.tibbon.Tibbon.png
share/icons/hicolor/48x48/apps/io.tibbon.Tibbon.png
share/icons/hicolor/64x64/apps/io.tibbon.Tibbon.png
share/icons/hicolor/scalable/apps/io.tibbon.Tibbon.svg
share/man/man6/tibbon-install.6.gz
share/man/man6/tibbon.6.gz
share/metainfo/io.tibbon.Tibbon.metainfo.xml
share/mime/packages/io.tibbon.Tibbon.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "the installed tree differs:$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") || true)"

for program in tibbon tibbon-install; do
  [ -x "$prefix/games/$program" ] || fail "games/$program is not executable"
done
doc=$prefix/share/doc/tibbon
cmp -s "$source/resources/README.DOC" "$doc/README.DOC" || fail "README.DOC is not the player's manual"
cmp -s "$source/resources/package/copyright" "$doc/copyright" || fail "the copyright file is not the one in the tree"
gzip -dc "$doc/changelog.gz" | cmp -s "$source/resources/package/changelog" - || fail "changelog.gz is not the changelog"

entry=$prefix/share/applications/io.tibbon.Tibbon.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused the desktop entry"
grep -qx 'Exec=tibbon --xdg-profile %f' "$entry" || fail "the menu entry does not keep the profile in the user's data"
grep -qx 'Icon=io.tibbon.Tibbon' "$entry" || fail "the menu entry does not name the icon"

metainfo=$prefix/share/metainfo/io.tibbon.Tibbon.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli refused the metainfo: $(cat "$work/appstream.log")"
# What the validator may still say, each for a reason: the id keeps its capital as the desktop
# entry's and the icon's names do; Debian 12's AppStream predates the developer element; play
# needs a pointer, so the control is a requirement.
remarks=$(grep -E '^[EWIP]: ' "$work/appstream.log" |
  grep -vE ': (cid-contains-uppercase-letter|unknown-tag developer|relation-control-in-requires)( |$)' || true)
[ -z "$remarks" ] || fail "appstreamcli has more to say about the metainfo: $remarks"
for needed in '<id>io.tibbon.Tibbon</id>' '<launchable type="desktop-id">io.tibbon.Tibbon.desktop</launchable>' \
  '<release version="1.00" date="' '<content_rating type="oars-1.1">' '<screenshot type="default">' \
  '<project_license>GPL-3.0-or-later</project_license>' '<metadata_license>FSFAP</metadata_license>' \
  '<developer id="io.tibbon">' '<url type="homepage">https://'; do
  grep -qF "$needed" "$metainfo" || fail "the metainfo lacks $needed"
done
# Play needs the pointer; the keyboard reaches only the menus and dialogs.
sed -n '/<requires>/,/<\/requires>/p' "$metainfo" | grep -q '<control>pointing</control>' ||
  fail "the metainfo does not require a pointer"
sed -n '/<supports>/,/<\/supports>/p' "$metainfo" | grep -q '<control>keyboard</control>' ||
  fail "the metainfo does not say the keyboard works in the menus"
# The screenshot the metainfo describes is the one in the tree.
read -r width height < <(identify -format '%w %h\n' "$source/resources/desktop/screenshot.png")
grep -qF "width=\"$width\" height=\"$height\"" "$metainfo" || fail "the metainfo's screenshot is not ${width}x$height"

for size in 16 24 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/io.tibbon.Tibbon.png")
  [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done
cmp -s "$source/resources/desktop/io.tibbon.Tibbon.svg" "$prefix/share/icons/hicolor/scalable/apps/io.tibbon.Tibbon.svg" ||
  fail "the scalable icon is not the committed one"

for page in tibbon tibbon-install; do
  MANWIDTH=80 man -l "$prefix/share/man/man6/$page.6.gz" >"$work/$page.txt" 2>"$work/$page.err" ||
    fail "man -l $page.6.gz failed: $(cat "$work/$page.err")"
  [ ! -s "$work/$page.err" ] || fail "man -l $page.6.gz warned: $(cat "$work/$page.err")"
  grep -q "^NAME" "$work/$page.txt" || fail "the $page page has no NAME section"
done
grep -q -- '--xdg-profile' "$work/tibbon.txt" || fail "the tibbon page does not document --xdg-profile"
# Every key the game window answers has its line in the KEYS AND MOUSE section.
keys=$(sed -n '/^KEYS AND MOUSE/,/^[A-Z]/p' "$work/tibbon.txt")
for key in P Pause F1 F11 Esc Alt+Q; do
  grep -qE "(^|[ ,])${key//+/\\+}(,|$| )" <<<"$keys" || fail "the tibbon page's keys section lacks $key"
done

[ "$(env -u DISPLAY "$prefix/games/tibbon" --version)" = "tibbon 1.00" ] || fail "the installed game does not answer --version"
echo "PASS: $(wc -l <<<"$installed") files installed"
