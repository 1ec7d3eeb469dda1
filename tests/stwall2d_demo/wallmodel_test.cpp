// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The wall's closed-form model.
#include "stwall2d/demo/wallmodel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::stwall2d {
namespace {

TEST(ActiveRankine, ClosedFormValues) {
  struct Case {
    double c, phi, gamma, h, ka, reaction;
  };
  const double third = 1.0 / 3.0;
  const Case cases[] = {
      {0, 30, 18, 3, third, 27.0},                                    // Ka gamma H^2 / 2
      {5, 30, 18, 3, third, 27.0 - 2 * 5 * std::sqrt(third) * 3},     // less 2 c sqrt(Ka) H
      {50, 30, 18, 3, third, 0.0},                                    // cohesion takes it all
      {0, 0, 20, 2, 1.0, 40.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "c=" << c.c << " phi=" << c.phi);
    RankineEstimate r = ActiveRankine(c.c, c.phi, c.gamma, c.h);
    EXPECT_NEAR(r.ka, c.ka, 1e-12);
    EXPECT_NEAR(r.reaction, c.reaction, 1e-9);
    EXPECT_NEAR(r.moment, c.reaction * c.h / 3, 1e-9);
  }
}

}  // namespace
}  // namespace korvel::stwall2d
