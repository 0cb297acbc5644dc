#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Counts the mutable namespace-scope variables of each game folder, as clang-tidy's
# cppcoreguidelines-avoid-non-const-global-variables finds them, and the `extern` declarations in
# each folder's headers. Usage: tools/count_globals.sh [BUILD_DIR] [FOLDER...]
# LIST=1 also lists each variable. BUILD_DIR must hold a compile_commands.json (configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  folders=(platform render world hostiles screens core shell sound help launch installer)
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "count_globals: clang-tidy not found" >&2
  exit 77
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "count_globals: no $build/compile_commands.json" >&2
  exit 1
fi

build_root=$(cd "$build" && pwd)

# `warnings` is clang-tidy's own count (a pointer to mutable data warns twice, and a header's
# `extern` warns beside its definition); `globals` counts each variable once, by its name and the
# file it belongs to (a.h and a.cpp are one).
printf '%-10s %8s %8s %8s\n' folder globals warnings externs
total_globals=0
total_warnings=0
total_externs=0
for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || continue
  mapfile -t sources < <(find "$root/$folder" -name '*.cpp' | sort)
  report=""
  if [ ${#sources[@]} -gt 0 ]; then
    # A header's variable seen from several sources is reported once. The build reaches a layer's
    # headers through its link under layers/, so a header is named by its place in the tree.
    report=$("$tidy" -p "$build" --quiet \
      -checks='-*,cppcoreguidelines-avoid-non-const-global-variables' \
      --header-filter="^($root|$build_root/layers/[^/]+)/$folder/" "${sources[@]}" 2>/dev/null |
      sed -E "s|^$build_root/layers/[^/]+/|$root/|" |
      grep -E "^$root/$folder/.*(warning|error): variable .*(non-const|global access)" | sort -u || true)
  fi
  warnings=$(printf '%s' "$report" | grep -c . || true)
  globals=$(printf '%s' "$report" | sed -E "s/^([^:]*)\.(h|cpp):.*variable '([^']+)'.*/\1 \3/" | sort -u |
    grep -c . || true)
  # `extern template` declarations are instantiation hints, not variables.
  externs=$(find "$root/$folder" -name '*.h' -exec grep -hE '^\s*extern\s' {} + |
    grep -vcE '^\s*extern\s+(template|"C")' || true)
  printf '%-10s %8d %8d %8d\n' "$folder" "$globals" "$warnings" "$externs"
  if [ -n "${LIST:-}" ] && [ -n "$report" ]; then printf '%s\n' "$report" | cut -d: -f1,2,5- | sed 's/^/  /'; fi
  total_globals=$((total_globals + globals))
  total_warnings=$((total_warnings + warnings))
  total_externs=$((total_externs + externs))
done
printf '%-10s %8d %8d %8d\n' total "$total_globals" "$total_warnings" "$total_externs"
