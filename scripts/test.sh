#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
# Builds once and runs every test of the normal build: unit, GUI (on Qt's
# offscreen platform) and end-to-end tests (ctest labels unit, gui, e2e).
# The build folders are the configure presets of CMakePresets.json: build
# (dev), build-asan, build-asan-gui, build-fuzz and build-pkg (package).
# With --full, also the Debian package's check, the unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the GUI tests under the
# same sanitizers, and the data-file fuzzer for about a minute.
#
#   scripts/test.sh [--full]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
full=false
case "${1:-}" in
  --full) full=true ;;
  "") ;;
  *)
    echo "usage: scripts/test.sh [--full]" >&2
    exit 2
    ;;
esac
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
# Tests counted over the runs, for the closing line only: whether a run
# passed is its command's exit status, never this count.
total=0

# The count a run reported ("... out of N" from ctest, "N passed" from the
# package check), or 0 when its words differ.
count_in() {
  sed -n -e 's/.*tests failed out of \([0-9][0-9]*\).*/\1/p' -e 's/^package-check: \([0-9][0-9]*\) passed.*/\1/p' \
    "$1" | tail -n 1
}

# Runs a command with its output shown and kept; stops the script with the
# command's own exit status when it fails, else adds its count to the total:
#   run_counted COMMAND...
run_counted() {
  local log status=0 n
  log=$(mktemp)
  "$@" | tee "$log" || status=${PIPESTATUS[0]}
  n=$(count_in "$log")
  rm -f "$log"
  if [ "$status" -ne 0 ]; then
    echo "tests: failed ($* exited with $status)" >&2
    exit "$status"
  fi
  total=$((total + ${n:-0}))
}

# Runs ctest in a build folder:
#   run_ctest DIR [VAR=VALUE...] [-- CTEST_ARGS...]
run_ctest() {
  local dir=$1
  shift
  local envs=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    envs+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  run_counted env -C "$dir" "${envs[@]}" ctest --output-on-failure -j"$jobs" "$@"
}

echo "== licence lines"
bash "$root/scripts/check-licence.sh"

bash "$root/scripts/build.sh"
run_ctest "$root/build" QT_QPA_PLATFORM=offscreen

if ! $full; then
  echo "tests: every run passed ($total tests)"
  exit 0
fi

# The Debian package, built in build-pkg and checked unpacked in a scratch root.
run_counted bash "$root/scripts/package-check.sh"

echo "== sanitizer build"
(cd "$root" && cmake --preset asan >/dev/null)
cmake --build "$root/build-asan" -j"$jobs"
run_ctest "$root/build-asan" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

# The Qt layer under the same sanitizers: only the GUI tests, on the
# offscreen platform, with leak detection (Qt's offscreen platform needs no
# suppressions).
echo "== sanitizer build of the GUI tests"
(cd "$root" && cmake --preset asan-gui >/dev/null)
mapfile -t gui_tests < <(ninja -C "$root/build-asan-gui" -t targets all | sed -n 's/^\(gui_[a-z0-9_]*_tests\): .*/\1/p' |
  sort -u)
cmake --build "$root/build-asan-gui" -j"$jobs" --target "${gui_tests[@]}"
run_ctest "$root/build-asan-gui" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  -- -R '^gui_'

if [ -d "$root/fuzz" ] && [ -f "$root/fuzz/CMakeLists.txt" ]; then
  echo "== fuzzing"
  (cd "$root" && cmake --preset fuzz >/dev/null)
  cmake --build "$root/build-fuzz" -j"$jobs"
  bash "$root/fuzz/run.sh" "$root/build-fuzz" 60
fi
echo "tests: every run passed ($total tests)"
