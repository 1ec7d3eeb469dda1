// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo settlement engine: its closed form, and the built engine run on
// a file whose modulus does not vary, so that every realisation gives the
// closed form's numbers in every file the result actions and histograms read.
#include <gtest/gtest.h>

#include "stsink2d/demo/sinkmodel.h"
#include "support/demoengine.h"
#include "support/fakes.h"
#include "support/text.h"

namespace korvel::stsink2d {
namespace {

using korvel::testing::Lines;
using korvel::testing::Numbers;
using korvel::testing::Workspace;

TEST(SinkDemo, StripSettlementAndItsSpread) {
  EXPECT_DOUBLE_EQ(StripSettlement(1, 0.3, 0.25, 0.8, 1), 0.225);
  EXPECT_DOUBLE_EQ(StripSettlement(2, 0.3, 0, 1, 4), 0.15);
  EXPECT_DOUBLE_EQ(SpreadFactor(0.3, 0), 1);
  EXPECT_DOUBLE_EQ(SpreadFactor(0.3, -1), 1);
  EXPECT_DOUBLE_EQ(SpreadFactor(0.3, 0.15), 0.5);
}

// Runs the built engine on the default file with some lines replaced
// (1-based); false when it does not end well.
bool RunEngine(const Workspace& ws, const std::vector<std::pair<int, std::string>>& replaced) {
  Workspace::write(ws.dir / "2rigid.dat", korvel::testing::GoldenFile("gstsink2d").withLines(replaced));
  return korvel::testing::RunDemoEngine(ws, "stsink2d", "2rigid.dat") == 0;
}

// Two footings of width 0.3 under pressure 1 on a modulus of 1 with
// Poisson's ratio 0.25 each settle 0.225; the other, 0.85 beyond the
// nearest edge, adds 0.225 x 0.3 / (0.3 + 1.7).
TEST(SinkDemo, EngineWritesEveryResultFile) {
  Workspace ws;
  ASSERT_TRUE(RunEngine(ws, {{5, "Display first log-E field (t/f)? . . . . . . . .  t"},
                             {6, "Display first displaced FE mesh (t/f)? . . . . .  t"},
                             {9, "Output effective (block) E values (t/f)? . . . .  t"},
                             {10, "Output arith/geom/harm ave E-field stats (t/f)?.  t"},
                             {15, "Number of realizations . . . . . . . . . . . . .  5"},
                             {18, "Elastic modulus mean and S.D.  . . . . . . . . .  1.0 0.0"}}))
      << Workspace::read(ws.dir / "out.txt");
  const double settlement = 0.225 * (1 + 0.3 / 2.0);
  const auto set = Lines(Workspace::read(ws.dir / "2rigid.set"));
  ASSERT_EQ(set.size(), 5u);
  for (const std::string& row : set) {
    const auto v = Numbers(row);
    ASSERT_EQ(v.size(), 2u) << row;
    EXPECT_NEAR(v[0], settlement, 1e-6);
    EXPECT_NEAR(v[1], settlement, 1e-6);
  }
  const auto dif = Lines(Workspace::read(ws.dir / "2rigid.dif"));
  ASSERT_EQ(dif.size(), 5u);
  EXPECT_NEAR(Numbers(dif[0]).at(0), 0, 1e-6);
  // Two effective moduli, then the three averages.
  const auto mod = Numbers(Lines(Workspace::read(ws.dir / "2rigid.mod")).at(0));
  ASSERT_EQ(mod.size(), 5u);
  for (double e : mod) EXPECT_NEAR(e, 1, 1e-6);
  EXPECT_TRUE(std::filesystem::exists(ws.dir / "2rigid.fld"));
  const std::string mesh = Workspace::read(ws.dir / "2rigid_dis.ps");
  EXPECT_EQ(mesh.rfind("%!PS", 0), 0u);
  const std::string stt = Workspace::read(ws.dir / "2rigid.stt");
  EXPECT_NE(stt.find("Statistics based on 5 realizations"), std::string::npos);
  EXPECT_NE(stt.find("Settlement of footing 2"), std::string::npos) << stt;
}

// Without settlement output only the statistics file is written; a load
// off the surface is refused.
TEST(SinkDemo, EngineWritesOnlyWhatTheFileAsksFor) {
  Workspace ws;
  ASSERT_TRUE(RunEngine(ws, {{8, "Output settlement statistics (t/f)?  . . . . . .  f"},
                             {15, "Number of realizations . . . . . . . . . . . . .  3"}}));
  EXPECT_TRUE(std::filesystem::exists(ws.dir / "2rigid.stt"));
  for (const char* ext : {".set", ".dif", ".mod", ".fld", "_dis.ps"})
    EXPECT_FALSE(std::filesystem::exists(ws.dir / ("2rigid" + std::string(ext)))) << ext;

  EXPECT_FALSE(RunEngine(ws, {{29, "Footing #2: left, right nodes, value, type . . .  38 70 1.000000 1"}}));
  EXPECT_NE(Workspace::read(ws.dir / "2rigid.stt")
                .find("Error: rigid footing #2: its nodes 38 to 70 must run left to right within the surface nodes 1 "
                      "to 61."),
            std::string::npos);
}

}  // namespace
}  // namespace korvel::stsink2d
