// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo pillar-capacity engine: its closed form and the built engine run
// on the hand-written default file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "stcol2d/demo/pillarmodel.h"
#include "support/fakes.h"
#include "support/text.h"

namespace korvel::stcol2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Workspace;

TEST(PillarDemo, UnconfinedStrengthWithEndRestraint) {
  EXPECT_NEAR(PillarStrength(100, 0, false), 200, 1e-9);
  EXPECT_NEAR(PillarStrength(100, 30, false), 346.41, 0.01);
  EXPECT_NEAR(PillarStrength(100, 30, true), 381.05, 0.01);
}

// A uniform rough pillar of c 100 and tan(phi) 0.57735: every sample is
// 2 c tan(60) x 1.1.
TEST(PillarDemo, EngineWritesOneColumn) {
  Workspace ws;
  auto lines = Lines(korvel::testing::Golden("gstcol2d"));
  lines[10] = "Rough loading conditions (t/f)?  . . . . . . . .  t";
  lines[13] = "Cohesion mean, SD, dist  . . . . . . . . . . . .  100 0 deterministic";
  lines[14] = "Friction angle mean, SD, dist  . . . . . . . . .  0.57735 0 tdeterministic";
  lines[18] = "Number of realizations . . . . . . . . . . . . .  10";
  Workspace::write(ws.dir / "col.dat", Join(lines));
  const std::string command = std::string(KORVEL_DEMO_TOOL_DIR "/stcol2d ") + (ws.dir / "col.dat").string() + " > " +
                              (ws.dir / "out.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto samples = Lines(Workspace::read(ws.dir / "col.cap"));
  ASSERT_EQ(samples.size(), 10u);
  for (const std::string& s : samples) EXPECT_NEAR(std::stod(s), 381.05, 0.01) << s;
}

}  // namespace
}  // namespace korvel::stcol2d
