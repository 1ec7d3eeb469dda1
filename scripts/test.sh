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
total=0

# Runs ctest in a build folder and adds its test count to the total:
#   run_ctest DIR [VAR=VALUE...] [-- CTEST_ARGS...]
run_ctest() {
  local dir=$1 log
  shift
  local envs=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    envs+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  log=$(mktemp)
  (cd "$dir" && env "${envs[@]}" ctest --output-on-failure -j"$jobs" "$@") | tee "$log"
  local n
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
  rm -f "$log"
  total=$((total + ${n:-0}))
}

echo "== licence lines"
bash "$root/scripts/check-licence.sh"

bash "$root/scripts/build.sh"
run_ctest "$root/build" QT_QPA_PLATFORM=offscreen

if ! $full; then
  echo "tests: $total passed, 0 failed"
  exit 0
fi

# The Debian package, built in build-pkg and checked unpacked in a scratch root.
pkg_log=$(mktemp)
bash "$root/scripts/package-check.sh" | tee "$pkg_log"
pkg_passed=$(sed -n 's/^package-check: \([0-9][0-9]*\) passed, 0 failed$/\1/p' "$pkg_log")
rm -f "$pkg_log"
total=$((total + ${pkg_passed:-0}))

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
echo "tests: $total passed, 0 failed"
