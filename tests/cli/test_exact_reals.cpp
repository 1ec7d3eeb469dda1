// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Small and many-digit reals through `korvel set` and `korvel normalize`:
// the data file holds the number the box was given, not its "%f" rounding.
#include <gtest/gtest.h>

#include <string>

#include "support/korvelfolder.h"
#include "support/text.h"

namespace korvel::cli {
namespace {

class ExactReals : public ::testing::Test, public testing::KorvelFolder {
 protected:
  // The line of file that starts with label, or "" when there is none.
  std::string LineOf(const std::string& file, const std::string& label) const {
    for (const std::string& line : testing::Lines(testing::ReadFile((dir / file).string())))
      if (line.rfind(label, 0) == 0) return line;
    return "";
  }
};

TEST_F(ExactReals, SetAndNormalizeWriteTheValueGivenInEveryProgram) {
  struct Case {
    const char* program;
    const char* assignment;
    const char* line;  // the whole line expected
  };
  const Case cases[] = {
      {"gstseep2d", "CondMean=1e-7", "Conductivity mean  . . . . . . . . . . . . . . .  1e-07"},
      {"gstseep2d", "CondMean=0.5", "Conductivity mean  . . . . . . . . . . . . . . .  0.500000"},
      {"gstseep3d", "CondSD=1.5e-6", "Conductivity standard deviation  . . . . . . . .  1.5e-06"},
      {"gstlevee2d", "Tol=1e-7", "Number of realizations [max iter., tol]. . . . .  1000 500 1e-07"},
      {"gstsink2d", "XDimen=0.0001234", "Element size . . . . . . . . . . . . . . . . . .  0.0001234 0.050000"},
      {"gstsink3d", "CGTol=2e-8", "Max iterations, covergence tolerance . . . . . .  3000 2e-08"},
      {"gstcol3d", "XDimen=1.25e-5", "Element size in X, Y, and Z directions . . . . .  1.25e-05 0.100000 0.100000"},
      {"gstcol3d", "XDimen=1e-5", "Element size in X, Y, and Z directions . . . . .  0.000010 0.100000 0.100000"},
      {"gstwall2d", "XDimen=0.12345678",
       "Element size in X and Y directions . . . . . . .  0.12345678 0.1"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string file = "case" + std::to_string(n) + ".dat", copy = "copy" + std::to_string(n) + ".dat";
    ++n;
    const std::string label = std::string(c.line).substr(0, 20);
    ASSERT_EQ(Korvel(std::string("defaults ") + c.program + " " + file), 0) << c.program;
    ASSERT_EQ(Korvel(std::string("set ") + c.program + " " + file + " " + c.assignment), 0) << c.assignment;
    EXPECT_EQ(LineOf(file, label), c.line) << c.program << " " << c.assignment;
    ASSERT_EQ(Korvel(std::string("normalize ") + c.program + " " + file + " " + copy), 0) << c.assignment;
    EXPECT_EQ(LineOf(copy, label), c.line) << c.program << " " << c.assignment << " after normalize";
  }
}

}  // namespace
}  // namespace korvel::cli
