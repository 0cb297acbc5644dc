#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Runs clang-tidy (the checks of .clang-tidy) over the tracked sources of the given folders, or of
# every folder, using a configured build's compile_commands.json; fails on any finding and ends
# with the count of findings per check.
#   tools/run_clang_tidy.sh BUILD_DIR [FOLDER...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/run_clang_tidy.sh BUILD_DIR [FOLDER...]}
shift
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure first" >&2; exit 2; }
# Generated sources (the sound table, the help pages, Qt's ui_ headers) must exist before the
# headers that include them can be read.
cmake --build "$build" --target tibbon_sound tibbon_help tibbon_installer >/dev/null 2>&1 || true
folders=("$@")
((${#folders[@]})) || folders=(platform render world hostiles screens core shell sound help launch installer app
                                tools bench tests)
# Only what the build compiles: a source of another configuration (the fuzz targets) has no flags.
mapfile -t files < <(git ls-files -- "${folders[@]/%//*.cpp}" |
  grep -Fxf <(sed -n 's|^ *"file": "'"$PWD"'/\(.*\)",*$|\1|p' "$build/compile_commands.json"))
((${#files[@]})) || { echo "no sources in ${folders[*]}" >&2; exit 2; }
# Findings in the headers of the folders asked for, not in those of the layers they include. The
# build reaches each layer's headers through a link of its own (BUILD/layers/LAYER/LAYER, or
# BUILD/seams/LIBRARY/FOLDER/FILE for a library that sees only some files of a folder), so a
# header is taken by its place in the tree or through that link, and is reported by its place in
# the tree. What the build generates (Qt's ui_ headers, the autogen files) is not ours to change
# and is left out.
root=$PWD
build_root=$(cd "$build" && pwd)
quoted() { sed 's/[]\\.*^$+?(){}|[]/\\&/g' <<<"$1"; }
filter="^($(quoted "$root")|$(quoted "$build_root")/(layers|seams)/[^/]+)/($(IFS='|'; echo "${folders[*]}"))/(.*/)?[^/]*\\.h\$"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" | xargs -P "${TIDY_JOBS:-3}" -n 4 clang-tidy-14 -p "$build" --quiet --header-filter="$filter" >"$log" 2>/dev/null ||
  status=1
grep -E '^[^ ].*: (warning|error): ' "$log" | sed -E "s#^$build_root/(layers|seams)/[^/]+/#$root/#" | sort -u >"$log.findings" ||
  true
if [ -s "$log.findings" ]; then
  cat "$log.findings"
  echo "clang-tidy findings by check:"
  sed -E 's/.*\[([^]]+)\]$/\1/' "$log.findings" | tr ',' '\n' | grep -v '^-warnings-as-errors' | sort | uniq -c | sort -rn
  status=1
fi
rm -f "$log.findings"
echo "clang-tidy: $(wc -l <<<"$(printf '%s\n' "${files[@]}")") files in ${folders[*]}: $([ $status -eq 0 ] && echo clean || echo findings)"
exit $status
