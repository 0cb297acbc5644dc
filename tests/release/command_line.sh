#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Both programs without any display: --help and --version answer and end with 0, an option or
# argument they do not take ends with 2 and one line, and a start without a desktop ends with 1
# and one line of our own (not Qt's advice to reinstall and an abort).
# Usage: command_line.sh TIBBON TIBBON_INSTALL
set -uo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs a program with no desktop at all; leaves the status in $status and its output in files.
run() {
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@") \
    >"$work/out" 2>"$work/err" </dev/null
  status=$?
}
lines() { wc -l <"$1" | tr -d ' '; }

for program in "$1" "$2"; do
  name=$(basename "$program")

  run "$program" --help
  [ "$status" -eq 0 ] || fail "$name --help ended with $status"
  grep -q "^Usage: $name \[options\]" "$work/out" || fail "$name --help does not say how to use it: $(cat "$work/out")"
  for option in --help --version; do
    grep -q -- "$option" "$work/out" || fail "$name --help does not list $option"
  done
  [ ! -s "$work/err" ] || fail "$name --help wrote to the standard error: $(cat "$work/err")"

  run "$program" --version
  [ "$status" -eq 0 ] || fail "$name --version ended with $status"
  [ "$(cat "$work/out")" = "$name 1.00" ] || fail "$name --version printed '$(cat "$work/out")'"

  # The game takes one file (a replay), the installer none: two are one too many for either.
  for wrong in --bogus -x "extra extra"; do
    # shellcheck disable=SC2086
    run "$program" $wrong
    refused=${wrong##* }
    [ "$status" -eq 2 ] || fail "$name $wrong ended with $status, not 2"
    [ "$(lines "$work/err")" -eq 1 ] || fail "$name $wrong said $(lines "$work/err") lines: $(cat "$work/err")"
    grep -q -- "${refused##*-}" "$work/err" || fail "$name $wrong does not name what it refused: $(cat "$work/err")"
    grep -q -- "$name --help" "$work/err" || fail "$name $wrong does not point at --help"
  done

  # No display at all, and one that names a server that is not there.
  for display in "" ":4077"; do
    if [ -z "$display" ]; then run "$program"; else run env DISPLAY="$display" "$program"; fi
    [ "$status" -eq 1 ] || fail "$name without a desktop ($display) ended with $status, not 1"
    [ "$(lines "$work/err")" -eq 1 ] || fail "$name without a desktop said $(lines "$work/err") lines: $(cat "$work/err")"
    grep -q "^$name: needs a graphical desktop" "$work/err" || fail "$name without a desktop said: $(cat "$work/err")"
  done
done

run "$1" --help
grep -q -- "--xdg-profile" "$work/out" || fail "tibbon --help does not list --xdg-profile"
grep -q 'XDG_DATA_HOME' "$work/out" || fail "tibbon --help does not say where --xdg-profile keeps the profile"
# The keys come from the menu's table (the shell's KeyDocs test holds them against the menu).
grep -qE '^  F1 +Help$' "$work/out" || fail "tibbon --help does not list the game's keys: $(cat "$work/out")"

((failures == 0)) || exit 1
echo "PASS"
