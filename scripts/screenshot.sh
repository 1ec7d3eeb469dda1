#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
# Starts a front-end (default gstwall2d) at its defaults under a virtual X
# display and saves a picture of its window (default docs/gstwall2d.png).
# Run scripts/build.sh first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-gstwall2d}
out=${2:-$root/docs/$program.png}
display=:${KORVEL_DISPLAY:-87}

Xvfb "$display" -screen 0 740x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
app=""
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$root/.demo/config"
mkdir -p "$root/.demo/work" "$(dirname "$out")"
(cd "$root/.demo/work" && exec "$root/.demo/prefix/bin/$program") &
app=$!
sleep 3
"$root/build/tools/grabscreen" "$out"
echo "screenshot: $out"
