#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
# Starts a front-end (default gstwall2d) from the demo installation, in the
# demo working folder .demo/work.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-gstwall2d}
export XDG_CONFIG_HOME="$root/.demo/config"
export PATH="$root/.demo/prefix/bin:$PATH"
cd "$root/.demo/work"
exec "$root/.demo/prefix/bin/$program"
