#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
# Installs the Debian packages KORVEL needs to build, test and run, skipping
# what is already present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev            # Qt 6 Widgets, PrintSupport, Test, offscreen platform
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev # the results window's charts and SVG export
  libgtest-dev googletest # GoogleTest
  libfftw3-dev            # FFTW, the transforms of the random-field generator
  libeigen3-dev           # Eigen, the sparse matrices and solvers of the finite-element engines
  clang libclang-rt-14-dev # libFuzzer and the sanitizer runtimes
  gv ghostscript          # the PostScript viewer and its interpreter
  poppler-utils           # pdftotext, for the printing tests
  xvfb xauth              # screenshots and the start-up benchmark under a virtual display
  qt6-gtk-platformtheme   # the GNOME desktop's platform theme, for the start-up benchmark
  dpkg-dev file desktop-file-utils man-db libxml2-utils # the Debian package and its check
  fonts-dejavu-core
  fonts-liberation        # Liberation Sans, the forms' face (sim/qt/fonts.cpp)
  fonts-wqy-microhei      # Chinese, Japanese and Korean text (the any-script tests)
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
