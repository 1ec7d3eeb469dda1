#!/usr/bin/env bash
# Runs the data-file fuzzers of a build made with -DKORVEL_FUZZ=ON (see
# fuzz/CMakeLists.txt) for about SECONDS in all, each on a scratch copy of
# its seed corpus, so that the committed corpus does not grow. Exits non-zero
# when a fuzzer finds a crash, undefined behaviour, a leak or a broken check;
# the input that did it is kept in BUILD_DIR/fuzz-artifacts/.
#
#   bash fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2

# fuzzer target and its seed corpus under fuzz/corpus/
targets=(
  "fuzz_stwall2d_datafile stwall2d"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
each=$(( seconds / ${#targets[@]} ))
[ "$each" -ge 1 ] || each=1

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

for entry in "${targets[@]}"; do
  read -r target corpus <<<"$entry"
  binary="$build/fuzz/$target"
  if [ ! -x "$binary" ]; then
    echo "$binary is missing: build $build with -DKORVEL_FUZZ=ON first" >&2
    exit 1
  fi
  work="$scratch/$corpus"
  cp -r "$here/corpus/$corpus" "$work"
  echo "== $target: ${each}s on a copy of fuzz/corpus/$corpus"
  if ! "$binary" -max_len=8192 -max_total_time="$each" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$work" >"$scratch/$target.log" 2>&1; then
    tail -n 80 "$scratch/$target.log" >&2
    echo "$target failed; the input is in $artifacts (rerun: $binary FILE)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$scratch/$target.log" || true
done
