// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo 3D settlement engine: its closed form, and the built engine run
// on a file whose modulus and loads do not vary, so that every realisation
// gives the closed form's numbers in every file the results read.
#include <gtest/gtest.h>

#include "stsink3d/demo/sinkmodel.h"
#include "support/demoengine.h"
#include "support/fakes.h"
#include "support/text.h"

namespace korvel::stsink3d {
namespace {

using korvel::testing::Lines;
using korvel::testing::Numbers;
using korvel::testing::Workspace;

TEST(Sink3dDemo, RectangleSettlement) {
  EXPECT_DOUBLE_EQ(RectangleSettlement(1, 0.6, 0.6, 0.3, 20000), 0.6 * 0.91 * 0.85 / 20000);
  EXPECT_DOUBLE_EQ(RectangleSettlement(2, 1, 4, 0, 1), 2 * 2 * 0.85);
}

// Runs the built engine on the default file with some lines replaced
// (1-based); false when it does not end well.
bool RunEngine(const Workspace& ws, const std::vector<std::pair<int, std::string>>& replaced) {
  Workspace::write(ws.dir / "2rigid.dat", korvel::testing::GoldenFile("gstsink3d").withLines(replaced));
  return korvel::testing::RunDemoEngine(ws, "stsink3d", "2rigid.dat") == 0;
}

// Two 0.6 x 0.6 footings under pressure 1 on a modulus of 20000 with
// Poisson's ratio 0.3.
TEST(Sink3dDemo, EngineWritesEveryResultFile) {
  Workspace ws;
  ASSERT_TRUE(RunEngine(ws, {{5, "Display log-E field (t/f)? . . . . . . . . . . .  t 1 0 0 2"},
                             {6, "Display displaced FE mesh (t/f)? . . . . . . . .  t 1 0 20 0"},
                             {8, "Output effective (block) E values (t/f)? . . . .  t"},
                             {9, "Output arith/geom/harm ave E-field stats (t/f)?.  t"},
                             {11, "Number of elements in X, Y, Z directions . . . .  30 40 8"},
                             {14, "Number of realizations . . . . . . . . . . . . .  4"},
                             {17, "Elastic modulus mean and S.D.  . . . . . . . . .  20000 0"}}))
      << Workspace::read(ws.dir / "out.txt");
  const double settlement = 0.6 * 0.91 * 0.85 / 20000;
  const auto set = Lines(Workspace::read(ws.dir / "2rigid.set"));
  ASSERT_EQ(set.size(), 4u);
  for (const std::string& row : set) {
    const auto v = Numbers(row);
    ASSERT_EQ(v.size(), 2u) << row;
    EXPECT_NEAR(v[0], settlement, 1e-9);
    EXPECT_NEAR(v[1], settlement, 1e-9);
  }
  EXPECT_NEAR(Numbers(Lines(Workspace::read(ws.dir / "2rigid.dif")).at(0)).at(0), 0, 1e-9);
  // Two effective moduli, then the three averages.
  const auto mod = Numbers(Lines(Workspace::read(ws.dir / "2rigid.mod")).at(0));
  ASSERT_EQ(mod.size(), 5u);
  for (double e : mod) EXPECT_NEAR(e, 20000, 1e-3);
  EXPECT_NE(Workspace::read(ws.dir / "2rigid.fld").find("plane across z"), std::string::npos);
  EXPECT_EQ(Workspace::read(ws.dir / "2rigid_dis.ps").rfind("%!PS", 0), 0u);
}

}  // namespace
}  // namespace korvel::stsink3d
