#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
# Starts a front-end (default gstwall2d) at its defaults under a virtual X
# display and saves a picture of its window (default docs/gstwall2d.png).
# Run scripts/build.sh first.
#
#   KORVEL_SCALE=2 scripts/screenshot.sh gstwall2d docs/gstwall2d-scale2.png
#       with the desktop scaled (QT_SCALE_FACTOR)
#   KORVEL_DARK=1 scripts/screenshot.sh gstwall2d docs/gstwall2d-dark.png
#       on a KDE desktop with a dark colour scheme (the colours Qt's KDE
#       platform theme reads from kdeglobals)
#   KORVEL_PROGRAM_DIR=build/sim/stwall2d scripts/screenshot.sh ...
#       the program of that folder rather than the demo installation's
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-gstwall2d}
out=${2:-$root/docs/$program.png}
display=:${KORVEL_DISPLAY:-87}
scale=${KORVEL_SCALE:-1}
bin=${KORVEL_PROGRAM_DIR:-$root/.demo/prefix/bin}

# The window is 740 by 720 at scale 1; the screen has room for it and for
# the frame a window keeps room for (16 and 48 pixels), and the picture is of
# the window alone.
width=$(awk -v s="$scale" 'BEGIN { printf "%d", 740 * s }')
height=$(awk -v s="$scale" 'BEGIN { printf "%d", 720 * s }')
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 756 * s, 768 * s }')
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
config=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$config"' EXIT
app=""
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

cp "$root/.demo/config/korvel.inf" "$config/"
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" QT_SCALE_FACTOR=$scale
unset QT_QPA_PLATFORMTHEME
if [ -n "${KORVEL_DARK:-}" ]; then
  export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
  cat >"$config/kdeglobals" <<'COLOURS'
[Colors:Window]
BackgroundNormal=49,54,59
BackgroundAlternate=44,49,54
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
ForegroundLink=41,128,185
ForegroundVisited=127,140,141

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
ForegroundLink=41,128,185
ForegroundVisited=127,140,141

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
COLOURS
fi
mkdir -p "$root/.demo/work" "$(dirname "$out")"
(cd "$root/.demo/work" && exec "$bin/$program") &
app=$!
sleep 3
# In device pixels: the grabbing program itself is not scaled.
QT_SCALE_FACTOR=1 "$root/build/tools/grabscreen" "$out" 0 0 "$width" "$height"
echo "screenshot: $out"
