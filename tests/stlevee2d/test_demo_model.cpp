// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The closed form of the demo engine stlevee2d: Dupuit's flow through the
// dam, with and without a drain, and the free surface it draws.
#include <gtest/gtest.h>

#include <cmath>

#include "stlevee2d/demo/leveemodel.h"

namespace korvel::stlevee2d {
namespace {

TEST(LeveeDemoModel, DupuitFlowWithAndWithoutADrain) {
  const DamSection dam;  // top 1.2, base 4.8, height 3.2: faces 1.8 across
  // Schaffernak with the parabola starting 0.3 of the face's run from the
  // water's edge: d = 4.8 - 0.7 * 1.8.
  const double beta = std::atan2(3.2, 1.8), d = 4.8 - 0.7 * 1.8, c = d / std::cos(beta);
  const double a = c - std::sqrt(c * c - 3.2 * 3.2 / std::pow(std::sin(beta), 2));
  const DupuitFlow open = DamFlow(dam, 2.0);
  EXPECT_NEAR(open.exitHeight, a, 1e-12);
  EXPECT_NEAR(open.exitX, 4.8 - a * 1.8 / 3.2, 1e-12);
  EXPECT_DOUBLE_EQ(open.pathLength, 3.0);
  EXPECT_NEAR(open.q, 2.0 * (3.2 * 3.2 - a * a) / 6.0, 1e-12);
  // A less conductive downstream end raises the exit point, within the dam.
  EXPECT_GT(DamFlow(dam, 2.0, 1.5).exitHeight, a);
  EXPECT_DOUBLE_EQ(DamFlow(dam, 2.0, 100).exitHeight, 3.2);

  DamSection drained = dam;
  drained.drainWidth = 1.0;
  const DupuitFlow into = DamFlow(drained, 2.0);
  EXPECT_EQ(into.exitHeight, 0.0);
  EXPECT_DOUBLE_EQ(into.pathLength, 2.0);
  EXPECT_NEAR(into.q, 2.0 * 3.2 * 3.2 / 4.0, 1e-12);
  drained.drainWidth = 4.0;  // the path is kept to a tenth of the mean width
  EXPECT_DOUBLE_EQ(DamFlow(drained, 1.0).pathLength, 0.3);
}

TEST(LeveeDemoModel, FreeSurfaceFallsFromTheReservoirToTheExitPoint) {
  const DamSection dam;
  const DupuitFlow flow = DamFlow(dam, 1.0);
  EXPECT_DOUBLE_EQ(FreeSurfaceAt(dam, flow, 0.5), 3.2);
  EXPECT_DOUBLE_EQ(FreeSurfaceAt(dam, flow, 1.8), 3.2);
  EXPECT_NEAR(FreeSurfaceAt(dam, flow, flow.exitX), flow.exitHeight, 1e-12);
  double previous = 3.2;
  for (double x = 1.8; x <= flow.exitX; x += 0.1) {
    const double y = FreeSurfaceAt(dam, flow, x);
    EXPECT_LE(y, previous);
    previous = y;
  }
}

}  // namespace
}  // namespace korvel::stlevee2d
