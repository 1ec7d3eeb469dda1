#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
# Builds KORVEL into build/ and sets up the private demo installation in
# .demo/: the front-ends, korvel, the demo tools and the help texts under
# .demo/prefix, and a settings file found through .demo/config.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix="$root/.demo/prefix"
jobs=$(nproc 2>/dev/null || echo 2)

# The preset dev (CMakePresets.json): build/, installing into $prefix.
(cd "$root" && cmake --preset dev >/dev/null)
cmake --build "$root/build" -j"$jobs"
cmake --install "$root/build" >/dev/null

mkdir -p "$root/.demo/config" "$root/.demo/work"
cat > "$root/.demo/config/korvel.inf" <<INF
BINDIR $prefix/libexec/korvel
HELPDIR $prefix/share/korvel/help
GHOSTVIEW /usr/bin/gv
INF
echo "build: demo installation in $prefix"
