// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo pillar-capacity engine run on the hand-written default file (its
// closed form is tested with the demo frame).
#include <gtest/gtest.h>

#include "stcol2d/demo/pillarmodel.h"
#include "support/demoengine.h"
#include "support/fakes.h"
#include "support/text.h"

namespace korvel::stcol2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Workspace;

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
  ASSERT_EQ(korvel::testing::RunDemoEngine(ws, "stcol2d", "col.dat"), 0);
  const auto samples = Lines(Workspace::read(ws.dir / "col.cap"));
  ASSERT_EQ(samples.size(), 10u);
  for (const std::string& s : samples) EXPECT_NEAR(std::stod(s), 381.05, 0.01) << s;
}

}  // namespace
}  // namespace korvel::stcol2d
