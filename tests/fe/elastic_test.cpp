// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Linear elasticity of a layer against one-dimensional compression: a
// pressure q over the whole surface of a layer of thickness H on a fixed
// base with the sides on rollers strains it vertically only, with the
// constrained modulus M = E (1 - v) / ((1 + v)(1 - 2 v)): the settlement is
// q H / M, and a stack of layers settles by the sum of q h_i / M_i. The
// displacement is linear through each layer, so bilinear and trilinear
// elements give it to rounding, with either integration.
#include "fe/elastic.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace korvel::fe {
namespace {

double Constrained(double e, double v) { return e * (1 - v) / ((1 + v) * (1 - 2 * v)); }

TEST(Elastic, UniformPressureGivesOneDimensionalCompression) {
  struct Case {
    Layer layer;
    Integration integration;
    double poisson;
  };
  const Case cases[] = {
      {{.nx = 6, .ny = 5, .dx = 0.5, .dy = 0.4}, Integration::Full, 0.3},
      {{.nx = 6, .ny = 5, .dx = 0.5, .dy = 0.4}, Integration::SelectiveReduced, 0.49},
      {{.nx = 3, .ny = 4, .nz = 5, .dx = 0.5, .dy = 0.25, .dz = 0.4}, Integration::Full, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer.threeD() ? "3D" : "plane strain");
    Elastic layer(c.layer, c.poisson, c.integration, {});
    const double q = 50.0, e = 2.0e4;
    Elastic::Loads loads;
    loads.pressures.push_back({.patch = {.x0 = 0, .x1 = c.layer.nx, .y0 = 0, .y1 = c.layer.ny}, .q = q});
    const auto r = layer.solve(std::vector<double>(static_cast<std::size_t>(c.layer.elements()), e), loads);
    ASSERT_TRUE(r.solved);
    const double height = c.layer.threeD() ? c.layer.nz * c.layer.dz : c.layer.ny * c.layer.dy;
    const double expected = q * height / Constrained(e, c.poisson);
    for (int x = 0; x <= c.layer.nx; ++x) EXPECT_NEAR(layer.surfaceSettlement(r, x, 1), expected, 1e-8 * expected) << x;
  }
}

// A rigid footing over the whole surface carrying q times the width settles
// as the uniform pressure does, rough or smooth; layers of different
// moduli add their compressions.
TEST(Elastic, RigidFootingAndLayersInCompression) {
  const Layer plane{.nx = 8, .ny = 6, .dx = 0.25, .dy = 0.5};
  const double v = 0.3, q = 10.0;
  std::vector<double> moduli(48);
  const double rowModulus[6] = {5e3, 5e3, 1e4, 1e4, 2e4, 4e4};  // from the base up
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 8; ++i) moduli[static_cast<std::size_t>(i + 8 * j)] = rowModulus[j];
  double expected = 0;
  for (double e : rowModulus) expected += q * 0.5 / Constrained(e, v);
  for (bool rough : {false, true}) {
    Elastic layer(plane, v, Integration::Full, {{.patch = {.x0 = 0, .x1 = 8}, .rough = rough}});
    const auto r = layer.solve(moduli, {.footing = {q * 2.0}});
    ASSERT_TRUE(r.solved);
    ASSERT_EQ(r.footingSettlement.size(), 1u);
    EXPECT_NEAR(r.footingSettlement[0], expected, 1e-9 * expected) << rough;
  }
  // A footing on part of the surface settles more than the same load spread
  // over all of it, and the surface beside it less; all move down.
  Elastic part(plane, v, Integration::Full, {{.patch = {.x0 = 3, .x1 = 5}, .rough = true}});
  const auto r = part.solve(moduli, {.footing = {q * 2.0}});
  ASSERT_TRUE(r.solved);
  EXPECT_GT(r.footingSettlement[0], expected);
  EXPECT_LT(part.surfaceSettlement(r, 0), r.footingSettlement[0]);
  EXPECT_NEAR(part.surfaceSettlement(r, 4), r.footingSettlement[0], 1e-12);
}

TEST(Elastic, RefusesWhatItCannotSolve) {
  const Layer plane{.nx = 4, .ny = 2};
  EXPECT_THROW(Elastic(plane, 0.5, Integration::Full, {}), std::invalid_argument);
  EXPECT_THROW(Elastic(plane, 0.3, Integration::Full, {{.patch = {.x0 = 3, .x1 = 5}}}), std::invalid_argument);
  EXPECT_THROW(Elastic(plane, 0.3, Integration::Full, {{.patch = {.x0 = 0, .x1 = 2}}, {.patch = {.x0 = 2, .x1 = 3}}}),
               std::invalid_argument);
  EXPECT_THROW(Elastic({.nx = 4, .ny = 2, .nz = 1, .dz = -1}, 0.3, Integration::Full, {}), std::invalid_argument);
  EXPECT_NO_THROW(Elastic(plane, 0.3, Integration::Full, {{.patch = {.x0 = 0, .x1 = 1}}, {.patch = {.x0 = 2, .x1 = 4}}}));
}

}  // namespace
}  // namespace korvel::fe
