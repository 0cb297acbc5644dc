#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Counts the mutable namespace-scope variables of each game folder, as clang-tidy's
# cppcoreguidelines-avoid-non-const-global-variables finds them, the `extern` declarations in
# each folder's headers, and the state kept where that check does not look: `static` locals and
# static data members that are not const. A static kept on purpose (what a process has one of)
# carries NOLINT(cppcoreguidelines-avoid-non-const-global-variables) and its reason on its line,
# like a kept global; `statics` counts the others, and `kept` the marked ones of both kinds.
# Usage: tools/count_globals.sh [--check] [BUILD_DIR] [FOLDER...]
# --check counts only the statics and fails if there is one. LIST=1 also lists each variable.
# BUILD_DIR must hold a compile_commands.json (configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON).
# ROOT names another source tree laid out like this one (the check's own test uses it).
set -euo pipefail

check=""
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
root=$(cd "${ROOT:-$(dirname "$0")/..}" && pwd)
build=${1:-$root/build}
shift || true
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  folders=(platform render world hostiles screens core shell sound help launch installer app)
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
query=$(command -v clang-query-14 || command -v clang-query || true)
if [ -z "$query" ] || { [ -z "$check" ] && [ -z "$tidy" ]; }; then
  echo "count_globals: clang-tidy or clang-query not found" >&2
  exit 77
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "count_globals: no $build/compile_commands.json" >&2
  exit 1
fi

build_root=$(cd "$build" && pwd)
kept_marker='NOLINT(cppcoreguidelines-avoid-non-const-global-variables)'

# The folder's static locals and static data members that are not const and not marked as kept,
# one "file:line" each. The build reaches a layer's headers through a link (BUILD/layers/LAYER/
# LAYER, or BUILD/seams/LIBRARY/FOLDER/FILE), so a header is named by its place in the tree.
unmarked_statics() {
  local folder=$1 at file line
  shift
  [ $# -gt 0 ] || return 0
  printf '%s\0' "$@" | xargs -0 -P "${JOBS:-3}" -n 8 "$query" -p "$build" -c 'set output diag' \
    -c 'match varDecl(hasGlobalStorage(), unless(hasType(isConstQualified())),
                      anyOf(isStaticLocal(), allOf(hasDeclContext(cxxRecordDecl()), isStaticStorageClass())))' 2>/dev/null |
    sed -nE 's/^(.*:[0-9]+):[0-9]+: note: "root" binds here$/\1/p' |
    sed -E "s#^$build_root/(layers|seams)/[^/]+/#$root/#" | { grep "^$root/$folder/" || true; } | sort -u |
    while IFS= read -r at; do
      file=${at%:*}
      line=${at##*:}
      sed -n "${line}p" "$file" | grep -qF "$kept_marker" || echo "${at#"$root"/}"
    done
}

if [ -n "$check" ]; then
  found=0
  for folder in "${folders[@]}"; do
    [ -d "$root/$folder" ] || continue
    mapfile -t sources < <(find "$root/$folder" -name '*.cpp' | sort)
    statics=$(unmarked_statics "$folder" "${sources[@]}")
    [ -z "$statics" ] && continue
    printf '%s\n' "$statics" | sed 's/$/: static state with no owner; make it a member, or mark why a process has one/'
    found=$((found + $(printf '%s\n' "$statics" | grep -c .)))
  done
  echo "count_globals: $found unmarked static(s)"
  [ "$found" -eq 0 ]
  exit
fi

# `warnings` is clang-tidy's own count (a pointer to mutable data warns twice, and a header's
# `extern` warns beside its definition); `globals` counts each variable once, by its name and the
# file it belongs to (a.h and a.cpp are one).
printf '%-10s %8s %8s %8s %8s %8s\n' folder globals warnings externs statics kept
total_globals=0
total_warnings=0
total_externs=0
total_statics=0
total_kept=0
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
  static_list=$(unmarked_statics "$folder" "${sources[@]}")
  statics=$(printf '%s' "$static_list" | grep -c . || true)
  # A kept variable is marked where it is declared first, and perhaps again where it is defined:
  # counted once, by its name.
  # A NOLINTBEGIN/NOLINTEND block of the check marks each declaration in it, NOLINTNEXTLINE the next.
  kept=$(find "$root/$folder" \( -name '*.cpp' -o -name '*.h' \) -exec awk -v marker="$kept_marker" '
      next_line { next_line = 0; print; next }
      index($0, "NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)") { next_line = 1; next }
      index($0, "NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)") { block = 1; next }
      index($0, "NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)") { block = 0; next }
      index($0, marker) || (block && $0 ~ /;[ \t]*(\/\/.*)?$/ && $0 !~ /^[ \t]*\/\//) { print }' {} + |
    sed -E 's#//.*##; s/\s*(=|\{|\[|;).*//; s/.*[^A-Za-z0-9_]//' | sort -u | grep -c . || true)
  printf '%-10s %8d %8d %8d %8d %8d\n' "$folder" "$globals" "$warnings" "$externs" "$statics" "$kept"
  if [ -n "${LIST:-}" ] && [ -n "$report" ]; then printf '%s\n' "$report" | cut -d: -f1,2,5- | sed 's/^/  /'; fi
  if [ -n "${LIST:-}" ] && [ -n "$static_list" ]; then printf '%s\n' "$static_list" | sed 's/^/  static: /'; fi
  total_globals=$((total_globals + globals))
  total_warnings=$((total_warnings + warnings))
  total_externs=$((total_externs + externs))
  total_statics=$((total_statics + statics))
  total_kept=$((total_kept + kept))
done
printf '%-10s %8d %8d %8d %8d %8d\n' total "$total_globals" "$total_warnings" "$total_externs" "$total_statics" "$total_kept"
