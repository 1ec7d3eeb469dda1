// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The closed form of the demo pillar-capacity engines.
#include "demo/pillar.h"

#include <gtest/gtest.h>

namespace korvel::demo {
namespace {

TEST(PillarStrength, UnconfinedStrengthWithEndRestraint) {
  struct Case {
    double c, phi, endFactor, strength;
  };
  const Case cases[] = {{100, 0, 1.0, 200}, {100, 30, 1.0, 346.41}, {50, 30, 1.0, 173.21}, {100, 30, 1.1, 381.05}};
  for (const Case& k : cases)
    EXPECT_NEAR(PillarStrength(k.c, k.phi, k.endFactor), k.strength, 0.01) << k.c << " " << k.phi;
}

}  // namespace
}  // namespace korvel::demo
