#!/usr/bin/env bash
# Builds and runs every test: the normal build with the GUI tests on Qt's
# offscreen platform, the unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the data-file fuzzer for about a minute.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

bash "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

echo "== sanitizer build"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEL_GUI=OFF -DKORVEL_SANITIZE=ON >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

if [ -d "$root/fuzz" ] && [ -f "$root/fuzz/CMakeLists.txt" ]; then
  echo "== fuzzing"
  cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_GUI=OFF \
    -DKORVEL_TESTS=OFF -DKORVEL_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$root/build-fuzz" -j"$jobs"
  bash "$root/fuzz/run.sh" "$root/build-fuzz" 60
fi
echo "all tests passed"
