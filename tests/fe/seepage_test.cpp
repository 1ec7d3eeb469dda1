// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Steady seepage in a layer against classical results: the permeameter
// (Darcy's law, exact for bilinear elements) and one wall in a layer of
// finite thickness (conformal mapping).
#include "fe/seepage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace korvel::fe {
namespace {

constexpr double kPi = std::numbers::pi;

// Complete elliptic integral of the first kind of modulus m, by the
// arithmetic-geometric mean: K(m) = pi / (2 AGM(1, sqrt(1 - m^2))).
double EllipticK(double m) {
  double a = 1.0, b = std::sqrt(1.0 - m * m);
  for (int i = 0; i < 40 && std::abs(a - b) > 1e-16 * a; ++i) {
    const double next = 0.5 * (a + b);
    b = std::sqrt(a * b);
    a = next;
  }
  return kPi / (2.0 * a);
}

TEST(EllipticK, KnownValues) {
  EXPECT_NEAR(EllipticK(0.0), kPi / 2, 1e-15);
  EXPECT_NEAR(EllipticK(std::sqrt(0.5)), 1.8540746773013719, 1e-14);  // K at the lemniscatic modulus
}

// Darcy: q = k dH T / L. With the conductivity varying by row the flow is
// still horizontal and the rows carry their own k dH dy / L.
TEST(Seepage, PermeameterGivesDarcysFlow) {
  const Block layer{.nx = 10, .ny = 4, .dx = 0.3, .dy = 0.25};
  Seepage flow(layer, {});
  std::vector<double> k(40, 2.5);
  auto r = flow.solve(k, 2.0);
  ASSERT_TRUE(r.solved);
  EXPECT_NEAR(r.flow, 2.5 * 2.0 * 1.0 / 3.0, 1e-12);
  EXPECT_TRUE(r.exitGradients.empty());
  EXPECT_NEAR(r.head[5], 2.0 * (1.0 - 5 * 0.3 / 3.0), 1e-12);  // linear along x

  const double rows[4] = {1.0, 4.0, 0.5, 2.0};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 10; ++i) k[static_cast<std::size_t>(i + 10 * j)] = rows[j];
  r = flow.solve(k, 1.0);
  EXPECT_NEAR(r.flow, (1.0 + 4.0 + 0.5 + 2.0) * 0.25 / 3.0, 1e-12);
}

// One wall of penetration s in a layer of thickness T, the ends 4.5 T from
// it: q / (k dH) = K(cos(pi s / 2T)) / (2 K(sin(pi s / 2T))), and the exit
// gradient next to the wall pi dH / (4 T m K(m)) with m = sin(pi s / 2T).
// Mesh: T / 40 elements.
TEST(Seepage, OneWallMatchesConformalMapping) {
  struct Case {
    int depth;           // s in elements of T / 40
    double publishedQ;   // the flow as printed, to 4 digits
  };
  const Case cases[] = {{10, 0.7346}, {20, 0.5000}, {30, 0.3403}};
  const int perT = 40;
  const Block layer{.nx = 9 * perT, .ny = perT, .dx = 1.0 / perT, .dy = 1.0 / perT};
  for (const Case& c : cases) {
    const double ratio = static_cast<double>(c.depth) / perT;  // s / T
    const double m = std::sin(kPi * ratio / 2);
    const double exactQ = EllipticK(std::cos(kPi * ratio / 2)) / (2.0 * EllipticK(m));
    EXPECT_NEAR(exactQ, c.publishedQ, 5e-5) << "s/T " << ratio;
    Seepage flow(layer, {{.column = layer.nx / 2, .depth = c.depth}});
    const std::vector<double> k(static_cast<std::size_t>(layer.nx * layer.ny), 3.0);
    const auto r = flow.solve(k, 2.0);
    ASSERT_TRUE(r.solved);
    EXPECT_NEAR(r.flow / (3.0 * 2.0), exactQ, 0.01 * exactQ) << "s/T " << ratio;
    const double exactExit = kPi * 2.0 / (4.0 * 1.0 * m * EllipticK(m));
    EXPECT_NEAR(r.exitGradient, exactExit, 0.05 * exactExit) << "s/T " << ratio;
    EXPECT_EQ(r.exitGradient, r.exitGradients.front()) << "largest next to the wall";
  }
}

// Two walls of equal depth placed symmetrically: h - dH/2 is odd about the
// centre line, so the mean head on the floor between them is dH / 2 exactly
// (and the mesh, being symmetric too, keeps that). In 3D with k uniform
// along z the integral is over the floor's area.
TEST(Seepage, FloorBetweenSymmetricWallsCarriesHalfTheHead) {
  const Block plane{.nx = 24, .ny = 8, .dx = 0.5, .dy = 0.25};
  const std::vector<Wall> walls = {{.column = 9, .depth = 4}, {.column = 15, .depth = 4}};
  Seepage flat(plane, walls);
  const auto r = flat.solve(std::vector<double>(static_cast<std::size_t>(plane.elements()), 0.7), 2.0);
  ASSERT_TRUE(r.solved);
  EXPECT_NEAR(r.floorHead, (2.0 / 2) * (6 * 0.5), 1e-10);

  Block slab = plane;
  slab.nz = 3;
  slab.dz = 0.4;
  Seepage deep(slab, walls);
  const auto r3 = deep.solve(std::vector<double>(static_cast<std::size_t>(slab.elements()), 0.7), 2.0);
  ASSERT_TRUE(r3.solved);
  EXPECT_NEAR(r3.floorHead, (2.0 / 2) * (6 * 0.5) * (3 * 0.4), 1e-6);
  EXPECT_EQ(Seepage(plane, {walls[0]}).solve(std::vector<double>(192, 1.0)).floorHead, 0.0) << "no floor";
}

// The stream function: across a permeameter with k varying by row, psi at
// height y is the flow through the rows above it; with a wall, psi is 0 on
// both faces of the wall and the flow on the base, and the flow between two
// nodes of the downstream surface is the difference of psi there.
TEST(Seepage, StreamFunctionCountsTheFlowAbove) {
  const Block layer{.nx = 6, .ny = 4, .dx = 0.5, .dy = 0.25};
  Seepage permeameter(layer, {});
  const double rows[4] = {1.0, 4.0, 0.5, 2.0};  // from the base up
  std::vector<double> k(24);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 6; ++i) k[static_cast<std::size_t>(i + 6 * j)] = rows[j];
  const auto r = permeameter.solve(k, 1.0);
  const std::vector<double> psi = permeameter.streamFunction(k, r);
  ASSERT_EQ(psi.size(), 35u);
  double above = 0.0;  // the flow through the rows above node row j
  for (int j = 4; j >= 0; --j) {
    for (int i = 0; i <= 6; ++i) EXPECT_NEAR(psi[static_cast<std::size_t>(i + 7 * j)], above, 1e-12) << i << "," << j;
    if (j > 0) above += rows[j - 1] * 0.25 / 3.0;
  }

  const Block wide{.nx = 40, .ny = 10, .dx = 0.25, .dy = 0.25};
  Seepage walled(wide, {{.column = 20, .depth = 5}});
  const std::vector<double> uniform(400, 1.0);
  const auto w = walled.solve(uniform, 1.0);
  const std::vector<double> stream = walled.streamFunction(uniform, w);
  ASSERT_EQ(stream.size(), static_cast<std::size_t>(walled.nodes()));
  EXPECT_EQ(stream[static_cast<std::size_t>(20 + 41 * 10)], 0.0);  // top of the wall
  EXPECT_EQ(stream[static_cast<std::size_t>(7)], w.flow);          // the base
  // Water enters all along the upstream surface: psi falls from q at the
  // end to 0 at the wall.
  for (int i = 1; i <= 20; ++i)
    EXPECT_LT(stream[static_cast<std::size_t>(i + 41 * 10)], stream[static_cast<std::size_t>(i - 1 + 41 * 10)]) << i;
  EXPECT_TRUE(Seepage({.nx = 2, .ny = 2, .nz = 2}, {}).streamFunction(std::vector<double>(8, 1.0), w).empty());
}

TEST(Seepage, RefusesWallsItCannotPlace) {
  const Block layer{.nx = 6, .ny = 4};
  EXPECT_THROW(Seepage(layer, {{.column = 0, .depth = 1}}), std::invalid_argument);
  EXPECT_THROW(Seepage(layer, {{.column = 3, .depth = 4}}), std::invalid_argument);
  EXPECT_THROW(Seepage(layer, {{.column = 4, .depth = 1}, {.column = 2, .depth = 1}}), std::invalid_argument);
  EXPECT_THROW(Seepage({.nx = 0, .ny = 4}, {}), std::invalid_argument);
  EXPECT_THROW(Seepage({.nx = 6, .ny = 4, .nz = 2, .dz = 0}, {}), std::invalid_argument);
  Seepage ok(layer, {{.column = 2, .depth = 2}, {.column = 4, .depth = 3}});
  EXPECT_EQ(ok.nodes(), 7 * 5 + 2 + 3);
  Seepage ok3(Block{.nx = 6, .ny = 4, .nz = 2}, {{.column = 2, .depth = 2}});
  EXPECT_EQ(ok3.nodes(), 7 * 5 * 3 + 2 * 3);
}

// The 3D block: Darcy's flow through the permeameter, and with one wall and
// k uniform along z the 2D flow per unit width times the width.
TEST(Seepage, ThreeDimensionalBlockMatchesDarcyAndThePlaneFlow) {
  const Block block{.nx = 8, .ny = 5, .nz = 3, .dx = 0.5, .dy = 0.2, .dz = 0.4};
  Seepage permeameter(block, {});
  const std::vector<double> k(static_cast<std::size_t>(block.elements()), 1.5);
  const auto p = permeameter.solve(k, 2.0);
  ASSERT_TRUE(p.solved);
  EXPECT_NEAR(p.flow, 1.5 * 2.0 * (5 * 0.2) * (3 * 0.4) / (8 * 0.5), 1e-8);

  const int perT = 16;
  const Block plane{.nx = 9 * perT, .ny = perT, .dx = 1.0 / perT, .dy = 1.0 / perT};
  Block slab = plane;
  slab.nz = 4;
  slab.dz = 0.3;
  const Wall wall{.column = plane.nx / 2, .depth = perT / 2};
  Seepage flat(plane, {wall}), deep(slab, {wall});
  const auto q2 = flat.solve(std::vector<double>(static_cast<std::size_t>(plane.elements()), 2.0));
  const auto q3 = deep.solve(std::vector<double>(static_cast<std::size_t>(slab.elements()), 2.0));
  ASSERT_TRUE(q2.solved);
  ASSERT_TRUE(q3.solved);
  EXPECT_GT(q3.iterations, 0);
  EXPECT_NEAR(q3.flow, q2.flow * 4 * 0.3, 0.005 * q2.flow * 4 * 0.3);
  EXPECT_NEAR(q3.exitGradient, q2.exitGradient, 1e-6);
  // Solves start from zero until a solution is kept as the start: then the
  // same values need (almost) no iterations, and other values give the
  // same result from either start.
  const std::vector<double> same(static_cast<std::size_t>(slab.elements()), 2.0);
  EXPECT_EQ(deep.solve(same).iterations, q3.iterations) << "not started from the last solve";
  deep.keepAsStart();
  EXPECT_LT(deep.solve(same).iterations, q3.iterations / 4);
  std::vector<double> other(same.size());
  for (std::size_t e = 0; e < other.size(); ++e) other[e] = 1.0 + 0.5 * std::sin(0.7 * static_cast<double>(e));
  Seepage cold(slab, {wall});
  EXPECT_NEAR(deep.solve(other).flow, cold.solve(other).flow, 1e-8 * cold.solve(other).flow);
}

}  // namespace
}  // namespace korvel::fe
