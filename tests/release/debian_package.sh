#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# cpack -G DEB on the build: a package named tibbon 1.00 whose dependencies dpkg-shlibdeps found,
# with stripped, hardened programs in /usr/games, the desktop entry in /usr/share/applications,
# the copyright file and the changelog in the doc directory, and nothing lintian --pedantic warns of.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail

build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps readelf lintian; do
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
[ "$(field Priority)" = optional ] || fail "the package has priority $(field Priority)"
[ "$(field Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland: $(field Recommends)"
depends=$(field Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-2.0-0 libstdc++6 libc6; do
  [[ ", $depends," == *", $library ("* ]] || fail "the dependencies lack $library with its version: $depends"
done
# The game's own mixer plays the sounds on SDL's audio alone.
[[ "$depends" != *mixer* ]] || fail "the package still depends on a mixer library: $depends"

dpkg-deb -x "$package" "$work/root"
for file in usr/games/tibbon usr/games/tibbon-install usr/share/applications/io.tibbon.Tibbon.desktop \
  usr/share/metainfo/io.tibbon.Tibbon.metainfo.xml usr/share/doc/tibbon/README.DOC usr/share/man/man6/tibbon.6.gz \
  usr/share/doc/tibbon/copyright usr/share/doc/tibbon/changelog.gz \
  usr/share/icons/hicolor/scalable/apps/io.tibbon.Tibbon.svg usr/share/mime/packages/io.tibbon.Tibbon.xml; do
  [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
# Each readelf's whole output is read first: grep -q would stop early and, under pipefail, fail it.
for program in tibbon tibbon-install; do
  binary=$work/root/usr/games/$program
  sections=$(readelf -SW "$binary") header=$(readelf -h "$binary") dynamic=$(readelf -d "$binary")
  segments=$(readelf -lW "$binary") symbols=$(readelf --dyn-syms -W "$binary")
  ! grep -qE '\.(symtab|debug_info)' <<<"$sections" || fail "/usr/games/$program is not stripped"
  grep -q 'Type:.*DYN' <<<"$header" || fail "/usr/games/$program is not position-independent"
  grep -qE 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "/usr/games/$program is not linked with -z now"
  grep -q GNU_RELRO <<<"$segments" || fail "/usr/games/$program has no read-only relocations"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "/usr/games/$program has no stack protector"
  # Fortified calls: glibc's checked functions in place of the plain ones.
  grep -qE '__[a-z]+_chk@' <<<"$symbols" || fail "/usr/games/$program has no fortified calls"
done

# Every error, warning and pedantic remark fails; an info tag is printed for the record.
lintian --display-info --pedantic --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -qE '^[EWPX]: ' "$work/lintian.log" || fail "lintian complains about the package"
! grep -qE '^I: .*hardening-' "$work/lintian.log" || fail "lintian finds the programs unhardened"
echo "PASS: $(basename "$package"), Installed-Size $(field Installed-Size) KiB, Depends: $depends"
