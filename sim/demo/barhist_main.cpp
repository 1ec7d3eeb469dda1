// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The demo histogram program; built once for each histogram program name
// (barwall2d, ...), which it uses in its messages.
#include <string>
#include <vector>

#include "demo/histogram.h"

int main(int argc, char** argv) {
  std::string name = argc > 0 && argv[0] ? argv[0] : "barhist";
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return korvel::demo::RunHistogramProgram(name, args);
}
