#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The globals check finds the state that hides in static locals and static data members, and
# lets a marked one stay: run on a one-file tree with a compile database of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools=$(cd "$here/../../tools" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/held" "$scratch/held"
mkdir "$scratch/build"
cat >"$scratch/build/compile_commands.json" <<JSON
[{"directory": "$scratch/held", "file": "$scratch/held/held.cpp",
  "command": "c++ -std=c++20 -c $scratch/held/held.cpp"}]
JSON
status=0
out=$(ROOT=$scratch bash "$tools/count_globals.sh" --check "$scratch/build" held) || status=$?
printf '%s\n' "$out"
[ "$status" -eq 77 ] && exit 77
expected=$'held/held.cpp:13\nheld/held.cpp:7'
found=$(printf '%s\n' "$out" | sed -n 's/: static state with no owner.*//p' | sort)
if [ "$status" -ne 1 ] || [ "$found" != "$expected" ]; then
  echo "expected a failure naming held.cpp:7 and :13 (exit $status)" >&2
  exit 1
fi
