#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# Checks that every source, script and CMake file of the repository begins
# with the licence lines (after the shebang of a script):
#
#   // SPDX-License-Identifier: GPL-3.0-or-later     (# in scripts and CMake)
#   // Copyright (C) 2026 The KORVEL developers
#
# Names each file that lacks them and exits 1. With --fix it adds them where
# they are missing instead; running it again changes nothing. Help texts,
# data files (fuzz corpora, golden files), images and markdown carry no
# such lines and are not checked.
#
# Usage: scripts/check-licence.sh [--fix]
set -euo pipefail

SPDX="SPDX-License-Identifier: GPL-3.0-or-later"
COPYRIGHT="Copyright (C) 2026 The KORVEL developers"
# Any year or span of years is accepted in an existing notice.
COPYRIGHT_RE='Copyright \(C\) [0-9]{4}(-[0-9]{4})? The KORVEL developers'

root=$(cd "$(dirname "$0")/.." && pwd)
fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  -h|--help) sed -n '5,16s/^# \{0,1\}//p' "$0"; exit 0 ;;
  *) echo "usage: scripts/check-licence.sh [--fix]" >&2; exit 2 ;;
esac

# The repository's files, NUL-separated and relative to the root: what git
# tracks or would track, or without git every file outside the build folders.
list_files() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard
  else
    (cd "$root" && find . \( -path ./.git -o -path './build*' -o -path ./.demo \) -prune \
      -o -type f -print0 | sed -z 's|^\./||')
  fi
}

# Prints the comment leader of a file that must carry the licence lines, and
# nothing for a file that need not.
comment_leader() {
  local path=$1 name=${1##*/}
  case "$path" in
    */corpus/*) return ;;
  esac
  case "$name" in
    *.h|*.hpp|*.c|*.cc|*.cpp) echo "//" ;;
    CMakeLists.txt|*.cmake|*.sh|*.bash|*.py) echo "#" ;;
    *.*) ;;
    *) # a script without extension, such as .ci/run
      if [ "$(head -c 2 "$root/$path")" = "#!" ]; then echo "#"; fi ;;
  esac
}

# True when the file's first lines (after a shebang) are the licence lines.
has_licence() {
  local file=$1 leader=$2 l1="" l2="" l3="" first second
  { IFS= read -r l1 || true; IFS= read -r l2 || true; IFS= read -r l3 || true; } <"$file"
  if [[ $l1 == '#!'* ]]; then first=$l2 second=$l3; else first=$l1 second=$l2; fi
  [[ $first == "$leader $SPDX" && $second =~ ^"$leader "$COPYRIGHT_RE$ ]]
}

# Puts the licence lines at the top (after a shebang), replacing a partial or
# older notice that stands there.
add_licence() {
  local file=$1 leader=$2 tmp line n=0 placed=0
  tmp=$(mktemp)
  {
    while IFS= read -r line || [ -n "$line" ]; do
      n=$((n + 1))
      if [ "$n" -eq 1 ] && [[ $line == '#!'* ]]; then
        printf '%s\n' "$line"
        continue
      fi
      if [ "$placed" -eq 0 ]; then
        [[ $line == "$leader $SPDX" || $line =~ ^"$leader "$COPYRIGHT_RE$ ]] && continue
        printf '%s\n%s\n' "$leader $SPDX" "$leader $COPYRIGHT"
        placed=1
      fi
      printf '%s\n' "$line"
    done <"$file"
    [ "$placed" -eq 1 ] || printf '%s\n%s\n' "$leader $SPDX" "$leader $COPYRIGHT"
  } >"$tmp"
  cat "$tmp" >"$file"   # keeps the file's mode
  rm -f "$tmp"
}

lacking=0
while IFS= read -r -d '' path; do
  [ -f "$root/$path" ] || continue   # deleted but not yet committed
  leader=$(comment_leader "$path")
  [ -n "$leader" ] || continue
  has_licence "$root/$path" "$leader" && continue
  if [ "$fix" -eq 1 ]; then
    add_licence "$root/$path" "$leader"
    echo "check-licence: added the licence lines to $path"
  else
    echo "check-licence: $path lacks the SPDX and copyright lines"
    lacking=$((lacking + 1))
  fi
done < <(list_files)

if [ "$lacking" -gt 0 ]; then
  echo "check-licence: $lacking file(s) without the licence lines; scripts/check-licence.sh --fix adds them" >&2
  exit 1
fi
