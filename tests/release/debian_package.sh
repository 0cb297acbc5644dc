#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# cpack -G DEB on the build: a package named tibbon 1.00 whose dependencies dpkg-shlibdeps found,
# with stripped programs in /usr/bin and the desktop entry in /usr/share/applications.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail

build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps readelf; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A directory of its own for CPack's staging, so other tests of the build are not disturbed.
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
package=$work/out/tibbon_1.00_amd64.deb
[ -f "$package" ] || package=$(ls "$work"/out/tibbon_1.00_*.deb 2>/dev/null | head -n 1)
[ -f "$package" ] || fail "no tibbon_1.00 package: $(ls "$work/out")"

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = tibbon ] || fail "the package is called $(field Package)"
[ "$(field Version)" = 1.00 ] || fail "the package version is $(field Version)"
[ "$(field Section)" = games ] || fail "the package is in section $(field Section)"
depends=$(field Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-2.0-0 libstdc++6 libc6; do
  [[ ", $depends," == *", $library ("* ]] || fail "the dependencies lack $library with its version: $depends"
done
# The game's own mixer plays the sounds on SDL's audio alone.
[[ "$depends" != *mixer* ]] || fail "the package still depends on a mixer library: $depends"

dpkg-deb -x "$package" "$work/root"
for file in usr/bin/tibbon usr/bin/tibbon-install usr/share/applications/io.tibbon.Tibbon.desktop \
  usr/share/metainfo/io.tibbon.Tibbon.metainfo.xml usr/share/doc/tibbon/README.DOC usr/share/man/man6/tibbon.6.gz \
  usr/share/icons/hicolor/scalable/apps/io.tibbon.Tibbon.svg; do
  [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
for program in tibbon tibbon-install; do
  ! readelf -S "$work/root/usr/bin/$program" | grep -qE '\.(symtab|debug_info)' || fail "/usr/bin/$program is not stripped"
done
echo "PASS: $(basename "$package"), Installed-Size $(field Installed-Size) KiB, Depends: $depends"
