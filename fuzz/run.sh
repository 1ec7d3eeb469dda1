#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# Runs the data-file fuzzer of every registered front-end, built with
# -DKORVEL_FUZZ=ON (see fuzz/CMakeLists.txt), for about SECONDS in all. The
# targets are those the build lists in BUILD_DIR/fuzz/targets.txt. Each runs
# on a scratch corpus seeded with fuzz/corpus/<folder>/ and the program's
# golden default file tests/golden/<id>.dat, so that the committed corpus
# does not grow. Exits non-zero when a fuzzer finds a crash, undefined
# behaviour, a leak or a broken check; the input that did it is kept in
# BUILD_DIR/fuzz-artifacts/. Every target uses the dictionary of data-file
# words fuzz/datafile.dict, so that mutations reach the names and layouts the
# readers look for.
#
#   bash fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2

list="$build/fuzz/targets.txt"
if [ ! -f "$list" ]; then
  echo "$list is missing: configure $build with -DKORVEL_FUZZ=ON first" >&2
  exit 1
fi
# target, front-end id, corpus folder
targets=()
while read -r target id corpus; do
  [ -n "$target" ] && targets+=("$target $id $corpus")
done <"$list"
if [ ${#targets[@]} -eq 0 ]; then
  echo "$list names no fuzz target" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
each=$(( seconds / ${#targets[@]} ))
[ "$each" -ge 1 ] || each=1

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

for entry in "${targets[@]}"; do
  read -r target id corpus <<<"$entry"
  binary="$build/fuzz/$target"
  if [ ! -x "$binary" ]; then
    echo "$binary is missing: build $build first" >&2
    exit 1
  fi
  work="$scratch/$target"
  mkdir -p "$work"
  seeds="the golden file"
  if [ -d "$here/corpus/$corpus" ]; then
    cp -r "$here/corpus/$corpus/." "$work/"
    seeds="fuzz/corpus/$corpus and the golden file"
  fi
  [ -f "$root/tests/golden/$id.dat" ] && cp "$root/tests/golden/$id.dat" "$work/golden-$id.dat"
  echo "== $target: ${each}s on a copy of $seeds"
  if ! "$binary" -max_len=8192 -max_total_time="$each" -timeout=30 -print_final_stats=1 -dict="$here/datafile.dict" \
      -artifact_prefix="$artifacts/$target-" "$work" >"$scratch/$target.log" 2>&1; then
    tail -n 80 "$scratch/$target.log" >&2
    echo "$target failed; the input is in $artifacts (rerun: $binary FILE)" >&2
    exit 1
  fi
  grep -E '^(#[0-9]+[[:space:]]+DONE|Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' \
    "$scratch/$target.log" || true
done
