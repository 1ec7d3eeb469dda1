// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// drawfig: the demo PostScript plotter (see README.md).
#include <string>
#include <vector>

#include "demo/figure.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return korvel::demo::RunDrawfig(args);
}
