// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The built demo engines run from a test (targets with the demo tools only:
// KorvelDemoToolDir() names their folder).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/paths.h"

namespace korvel::testing {

// Runs engine on file in the working folder, its output and errors to
// out.txt there; the command's status (0 when it ended well).
inline int RunDemoEngine(const Workspace& ws, const std::string& engine, const std::string& file) {
  const std::string command = KorvelDemoToolDir() + "/" + engine + " " + (ws.dir / file).string() + " > " +
                              (ws.dir / "out.txt").string() + " 2>&1";
  return std::system(command.c_str());
}

// The numbers of a sample file's line, in order.
inline std::vector<double> Numbers(const std::string& line) {
  std::vector<double> values;
  double v = 0;
  int used = 0;
  for (const char* p = line.c_str(); std::sscanf(p, "%lf%n", &v, &used) == 1; p += used) values.push_back(v);
  return values;
}

}  // namespace korvel::testing
