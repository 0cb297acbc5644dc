#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# REUSE over the source tree: in a git work tree the files git keeps; in a tree without git (a
# source tarball, or git not installed) a copy of the tree without what .gitignore leaves out,
# since reuse would otherwise read every build directory too.
# Usage: reuse_lint.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2

command -v reuse >/dev/null || { echo "SKIP: reuse is not installed"; exit 77; }
if command -v git >/dev/null && git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  cd "$source" && exec reuse lint
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$(realpath "$build")
# Build trees (the configured one, build*/ at the top, any with a CMake cache), profiles left by
# a game started here, and screenshots outside resources/.
cd "$source"
find . -type d \( -name .git -o -path './build*' -o -exec test -e '{}/CMakeCache.txt' \; -o \
  -exec sh -c '[ "$(realpath "$1")" = "$2" ]' sh '{}' "$build" \; \) -prune -o \
  -type f ! -name TIBBON.INI ! \( -name '*.png' ! -path './resources/*' \) -print0 |
  xargs -0 -r cp --parents -t "$work"
cd "$work" && reuse lint
