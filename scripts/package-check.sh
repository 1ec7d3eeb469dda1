#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# Builds the Debian package of KORVEL and checks what it installs. The
# package is unpacked with dpkg-deb -x into a scratch root (nothing is
# installed on the machine), then:
#   - its control data declares the dependencies, says that the tools are
#     demos and keeps the settings file as a conffile; it holds files under
#     /usr and /etc only;
#   - every front-end that the installed `korvel programs` lists has its
#     program, a desktop entry that desktop-file-validate accepts, and an icon;
#   - the installed settings file names the installed tools and help root;
#   - `korvel run --force` with the installed settings completes on the
#     default data file of every front-end that reads the settings file;
#   - the installed gstwall2d starts on Qt's offscreen platform and keeps
#     running;
#   - the manual page renders without warnings and describes every command
#     that `korvel --help` lists.
#
# The package's settings file names /usr/libexec/korvel and
# /usr/share/korvel/help, which do not exist outside an installation. So the
# programs are given, as the user's settings file (XDG_CONFIG_HOME), the
# installed file with the scratch root put in front of BINDIR and HELPDIR:
# what is tested is the installed file's paths, relocated. (gstbank reads no
# settings file: its fixed locations cannot be relocated, so it is not run.)
#
# Usage: scripts/package-check.sh [BUILD_DIR]     (default: build-pkg)
# Ends with "package-check: N passed, M failed"; exits 1 on a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-pkg}
jobs=$(nproc 2>/dev/null || echo 2)

echo "== Debian package in $build"
# The preset package (CMakePresets.json), in BUILD_DIR.
(cd "$root" && cmake --preset package -B "$build" >/dev/null)
cmake --build "$build" -j"$jobs"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log"; exit 1; }
debs=("$build"/package/korvel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package-check: no single package in $build/package"; exit 1; }
deb=${debs[0]}
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dest=$scratch/root
dpkg-deb -x "$deb" "$dest"
dpkg-deb -e "$deb" "$scratch/control"
mkdir -p "$scratch/config" "$scratch/work" "$scratch/runtime"
chmod 700 "$scratch/runtime"
awk -v r="$dest" '($1 == "BINDIR" || $1 == "HELPDIR") && $2 ~ /^\// { $2 = r $2 } { print }' \
  "$dest/etc/korvel.inf" >"$scratch/config/korvel.inf"
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
korvel=$dest/usr/bin/korvel

passed=0 failed=0
# Runs one check: NAME COMMAND...; the command's output is shown on a failure.
check() {
  local name=$1 out
  shift
  if out=$("$@" 2>&1); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n%s\n' "$name" "$out"
  fi
}

# The value of KEY in the installed settings file.
setting() { awk -v k="$1" '$1 == k { v = $2 } END { print v }' "$dest/etc/korvel.inf"; }

control_declares() {
  dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' &&
    dpkg-deb -f "$deb" Recommends | grep -qw gv &&
    dpkg-deb -f "$deb" Recommends | grep -qw fonts-liberation &&
    dpkg-deb -f "$deb" Description | grep -q 'DEMO stand-ins' &&
    grep -qx /etc/korvel.inf "$scratch/control/conffiles"
}
only_usr_and_etc() {
  ! dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -Ev '^\./$|^\./(usr|etc)/'
}
copyright_installed() { cmp "$root/packaging/copyright" "$dest/usr/share/doc/korvel/copyright"; }
settings_name_installation() {
  [ "$(setting BINDIR)" = /usr/libexec/korvel ] && [ "$(setting HELPDIR)" = /usr/share/korvel/help ] &&
    [ -x "$dest/usr/libexec/korvel/drawfig" ] && [ -x "$dest/usr/libexec/korvel/fieldview" ] &&
    [ -d "$dest/usr/share/korvel/help/stwall2d" ]
}
check "control data" control_declares
check "files under /usr and /etc only" only_usr_and_etc
check "copyright file" copyright_installed
check "settings file names the installation" settings_name_installation

programs=$("$korvel" programs)
[ -n "$programs" ] || { echo "FAILED: korvel programs lists nothing"; exit 1; }
# A front-end's program, desktop entry and icon.
front_end_installed() {
  local id=$1 entry=$dest/usr/share/applications/$1.desktop
  [ -x "$dest/usr/bin/$id" ] && desktop-file-validate "$entry" &&
    grep -Eqx "Exec=$id( %f)?" "$entry" && grep -qx "Icon=$id" "$entry" &&
    grep -qx 'Categories=Science;Engineering;' "$entry" &&
    ! grep -q '^MimeType=' "$entry" &&
    xmllint --noout "$dest/usr/share/icons/hicolor/scalable/apps/$id.svg"
}
# korvel run on the front-end's default data file, in a folder of its own.
# --force: what is checked here is the installation (settings, engines, help);
# the default files' reading and checks are the smoke tests' business.
runs_with_installed_settings() {
  local id=$1 dir=$scratch/work/$1
  mkdir -p "$dir" && cd "$dir" && "$korvel" defaults "$id" run.dat &&
    "$korvel" run --force "$id" run.dat >summary.txt 2>engine.log && [ -s summary.txt ] && [ -s run.stt ] ||
    { cat engine.log summary.txt 2>/dev/null; return 1; }
}
for id in $programs; do
  check "$id installed with desktop entry and icon" front_end_installed "$id"
  [ "$id" = gstbank ] || check "korvel run $id" runs_with_installed_settings "$id"
done

# The front-end is still running after a few seconds, with nothing on
# standard error (a missing library or plugin, a Qt warning) but the offscreen
# platform's notes on what it cannot do ("This plugin does not support raise()").
starts_offscreen() {
  local status=0
  (cd "$scratch/work" && QT_QPA_PLATFORM=offscreen timeout 5 "$dest/usr/bin/gstwall2d" 2>"$scratch/gui.err") ||
    status=$?
  grep -v '^This plugin does not support ' "$scratch/gui.err" >"$scratch/gui.other" || true
  [ "$status" -eq 124 ] && [ ! -s "$scratch/gui.other" ] ||
    { echo "exit status $status"; cat "$scratch/gui.err"; return 1; }
}
check "gstwall2d starts offscreen" starts_offscreen

# The programs link printing and the results window's charts: their
# libraries resolve and the package depends on them.
printing_and_charts_linked() {
  ! ldd "$dest/usr/bin/gstwall2d" | grep 'not found' || return 1
  dpkg-deb -f "$deb" Depends | grep -q 'libqt6printsupport6' || { echo "Depends lacks Qt Print Support"; return 1; }
  dpkg-deb -f "$deb" Depends | grep -q 'libqt6charts6' || { echo "Depends lacks Qt Charts"; return 1; }
}
check "printing and charts linked" printing_and_charts_linked

manual=$dest/usr/share/man/man1/korvel.1
man_page_renders() {
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >"$scratch/korvel.txt") &&
    [ -z "$warnings" ] && [ -s "$scratch/korvel.txt" ] || { echo "$warnings"; return 1; }
}
man_page_covers_commands() {
  local command missing=""
  # The command names: the lines of the Commands list that start with two blanks.
  for command in $("$korvel" --help | awk '/^Commands:/ { on = 1; next } !NF { on = 0 } on && /^  [^ ]/ { print $1 }')
  do
    grep -q "^ *korvel $command\b" "$scratch/korvel.txt" || missing="$missing $command"
  done
  [ -z "$missing" ] || { echo "korvel.1 does not describe:$missing"; return 1; }
}
check "manual page renders" man_page_renders
check "manual page describes every command" man_page_covers_commands

echo "package-check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
