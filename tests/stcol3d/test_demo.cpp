// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The demo 3D pillar-capacity engine run on the hand-written default file
// (samples, normalisation, the plane of the random field it writes); its
// closed form is tested with the demo frame.
#include <gtest/gtest.h>

#include "stcol3d/demo/pillarmodel.h"
#include "support/demoengine.h"
#include "support/fakes.h"
#include "support/text.h"

namespace korvel::stcol3d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Workspace;

class Pillar3dEngine : public ::testing::Test {
 protected:
  // The default file on a small uniform soil (c 100, tan(phi) 0.57735),
  // ten realisations, with line n changed as given; runs the engine.
  int Run(std::initializer_list<std::pair<int, std::string>> changes) {
    auto lines = Lines(korvel::testing::Golden("gstcol3d"));
    lines[7] = "Number of elements in X, Y, Z directions . . . .  6 4 5";
    lines[12] = "Cohesion mean, SD, dist  . . . . . . . . . . . .  100 0 deterministic";
    lines[13] = "Friction angle mean, SD, dist  . . . . . . . . .  0.57735 0 tdeterministic";
    lines[17] = "Number of realizations . . . . . . . . . . . . .  10";
    for (const auto& [n, text] : changes) lines.at(static_cast<std::size_t>(n - 1)) = text;
    Workspace::write(ws.dir / "col.dat", Join(lines));
    return korvel::testing::RunDemoEngine(ws, "stcol3d", "col.dat");
  }
  std::vector<std::string> Read(const char* file) const { return Lines(Workspace::read(ws.dir / file)); }

  Workspace ws;
};

TEST_F(Pillar3dEngine, WritesOneCapacityPerRealisation) {
  ASSERT_EQ(Run({}), 0);
  const auto samples = Read("col.cap");
  ASSERT_EQ(samples.size(), 10u);
  for (const std::string& s : samples) EXPECT_NEAR(std::stod(s), 346.41, 0.01) << s;
  EXPECT_FALSE(std::filesystem::exists(ws.dir / "col.fld"));
}

TEST_F(Pillar3dEngine, NormalisedSamplesOfAUniformSoilAreOne) {
  ASSERT_EQ(Run({{6, "Normalize pillar capacity (/det)?. . . . . . . .  t"}}), 0);
  for (const std::string& s : Read("col.cap")) EXPECT_NEAR(std::stod(s), 1.0, 1e-6) << s;
}

// A plane across y of the 6 x 4 x 5 block stands upright: 6 cells across,
// 5 layers down.
TEST_F(Pillar3dEngine, FieldFileHoldsTheChosenPlane) {
  ASSERT_EQ(Run({{5, "Display random field? [realization][prop][plane]  t 2 c 0 2 0"},
                 {7, "Output pillar capacity samples?. . . . . . . . .  f"}}),
            0);
  EXPECT_FALSE(std::filesystem::exists(ws.dir / "col.cap"));
  const auto field = Read("col.fld");
  ASSERT_GE(field.size(), 4u);
  EXPECT_EQ(field[0], "KORVEL-DEMO-FIELD 1");
  EXPECT_EQ(field[2].substr(0, 4), "6 5 ");
  EXPECT_EQ(field[3], "c");
}

}  // namespace
}  // namespace korvel::stcol3d
