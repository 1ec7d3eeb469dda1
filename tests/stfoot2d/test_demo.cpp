// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo bearing-capacity engine: its closed form, where the footings
// stand, and the built engine run on the hand-written default file.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stfoot2d/demo/footmodel.h"
#include "support/demoengine.h"
#include "support/fakes.h"
#include "support/text.h"

namespace korvel::stfoot2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Workspace;

TEST(FootDemo, BearingFactorsAreThoseOfPrandtl) {
  struct Case {
    double phi, nq, nc;
  };
  const Case cases[] = {
      {0, 1, 2 + std::numbers::pi}, {1e-12, 1, 2 + std::numbers::pi}, {20, 6.40, 14.83}, {30, 18.40, 30.14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    const BearingFactors f = BearingFactorsOf(c.phi);
    EXPECT_NEAR(f.nq, c.nq, 0.01);
    EXPECT_NEAR(f.nc, c.nc, 0.01);
  }
  EXPECT_NEAR(BearingCapacity(100, 0), 514.16, 0.01);
}

TEST(FootDemo, FootingsAreCentredWithTheirGap) {
  EXPECT_EQ(FootingColumns(25, 1, 5, 5), (std::vector<int>{10}));
  EXPECT_EQ(FootingColumns(25, 2, 5, 5), (std::vector<int>{5, 15}));
  EXPECT_EQ(FootingColumns(20, 2, 4, 3), (std::vector<int>{4, 11}));
}

// With a uniform soil every realisation of each footing carries what the
// mean soil carries: normalised, every sample is 1.
TEST(FootDemo, EngineWritesOneNormalisedColumnPerFooting) {
  Workspace ws;
  auto lines = Lines(korvel::testing::Golden("gstfoot2d"));
  lines[6] = "Normalize bearing capacity (/det)? . . . . . . .  t";
  lines[10] = "Number of footings, width, gap . . . . . . . . .  2 5 5";
  lines[13] = "Cohesion mean, SD, dist  . . . . . . . . . . . .  100 0 deterministic";
  lines[18] = "Number of realizations . . . . . . . . . . . . .  20";
  Workspace::write(ws.dir / "foot.dat", Join(lines));
  ASSERT_EQ(korvel::testing::RunDemoEngine(ws, "stfoot2d", "foot.dat"), 0);
  const auto samples = Lines(Workspace::read(ws.dir / "foot.cap"));
  ASSERT_EQ(samples.size(), 20u);
  for (const std::string& s : samples) {
    double a = 0, b = 0;
    ASSERT_EQ(std::sscanf(s.c_str(), "%lf %lf", &a, &b), 2) << s;
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 1);
  }
  const std::string stt = Workspace::read(ws.dir / "foot.stt");
  EXPECT_NE(stt.find("Statistics based on 20 realizations"), std::string::npos);
  EXPECT_NE(stt.find("q = c Nc = 514.159"), std::string::npos) << stt;
}

}  // namespace
}  // namespace korvel::stfoot2d
