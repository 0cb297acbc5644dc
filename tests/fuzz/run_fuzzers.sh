#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Runs every fuzz target of a TIBBON_FUZZ build for a bounded time from its seed corpus; fails on
# the first report. Usage: run_fuzzers.sh BUILD_DIR SECONDS_EACH [TARGET...]
# New inputs go to BUILD_DIR/fuzz-corpus/<target>/ and reports to BUILD_DIR/fuzz-reports/, never
# into the tree; a report's file is its reproducer (run the target with the file as argument).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
((${#targets[@]})) || targets=(restart_code_fuzz replay_file_fuzz order_stream_fuzz surface_draw_fuzz profile_fuzz help_text_fuzz
                                installer_fuzz)
mkdir -p "$build/fuzz-reports"
for target in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$target"
  echo "== $target: $seconds s"
  # Leaks are left to the sanitizer builds of the tests: Qt keeps caches for the process's life.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-reports/$target-" \
    "$build/fuzz-corpus/$target" "$here/corpus/$target" 2>&1 |
    sed -E -e '/Recommended dictionary/,/End of recommended dictionary/d' -e '/^#[0-9]+\s+(NEW|REDUCE)/d'

done
