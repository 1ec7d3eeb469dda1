// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// fieldview: the demo random-field viewer (see README.md).
#include <string>
#include <vector>

#include "demo/fieldview.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return korvel::demo::RunFieldview(args);
}
