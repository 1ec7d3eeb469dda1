// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "demo/stats.h"

namespace korvel::demo {
namespace {

// A normal spec of mean 10 and SD 2 maps the standard-normal value 1.5 to 10 + 2 * 1.5 = 13.
TEST(PropertyValue, TransformsOfAStandardNormal) {
  PropSpec normal{PropKind::Normal, 10, 2};
  EXPECT_DOUBLE_EQ(PropertyValue(normal, 1.5), 13.0);

  PropSpec lognormal{PropKind::Lognormal, 20, 6};
  // Mean 20 and SD 6 give a coefficient of variation of 0.3, so the median, the value at z = 0, is
  // 20 / sqrt(1 + 0.09), about 19.16.
  EXPECT_NEAR(PropertyValue(lognormal, 0.0), 20 / std::sqrt(1.09), 1e-9);  // the median

  // With bounds 15 and 25 and location 0, z = 0 lands on the midpoint 20, and very large positive
  // or negative z approaches the upper or lower bound.
  PropSpec bounded{PropKind::Bounded, 0, 0, 15, 25, 0, 1};
  EXPECT_NEAR(PropertyValue(bounded, 0.0), 20.0, 1e-12);
  EXPECT_NEAR(PropertyValue(bounded, 1e6), 25.0, 1e-9);
  EXPECT_NEAR(PropertyValue(bounded, -1e6), 15.0, 1e-9);
  // The z = 0 value moves up to 15 + 10 * (1 + tanh 1) / 2, about 23.81.
  bounded.location = 2 * std::numbers::pi;  // tanh(1)
  EXPECT_NEAR(PropertyValue(bounded, 0.0), 15 + 10 * (1 + std::tanh(1.0)) / 2, 1e-9);

  // A deterministic property returns its mean 7 whatever z is, and ignores the SD of 3.
  PropSpec deterministic{PropKind::Deterministic, 7, 3};
  EXPECT_DOUBLE_EQ(PropertyValue(deterministic, 2.0), 7.0);
}

TEST(PropertyValue, FunctionsOfTheFrictionAngle) {
  // The values 1 and -1 act as offset and factor in the expected results: 1 - sin 30° = 0.5, 1 -
  // tan 45° = 0, and with PhiFn::Phi 1 - 30 = -29.
  PropSpec k0{PropKind::FPhi, 0, 0, 1, -1};
  k0.fphi = PhiFn::Sin;
  EXPECT_NEAR(FPhiValue(k0, 30), 0.5, 1e-12);
  k0.fphi = PhiFn::Tan;
  EXPECT_NEAR(FPhiValue(k0, 45), 0.0, 1e-12);
  k0.fphi = PhiFn::Phi;  // the angle itself, in degrees
  EXPECT_NEAR(FPhiValue(k0, 30), -29.0, 1e-12);
}

TEST(Cholesky, FactorsAndRefusesNonPositiveDefinite) {
  // The factor comes back as a flat lower-triangular matrix, row by row: for [[1, 0.5], [0.5, 1]]
  // it is [[1, 0], [0.5, sqrt(0.75)]], since 0.5² + 0.75 = 1.
  auto l = Cholesky({1, 0.5, 0.5, 1}, 2);
  ASSERT_TRUE(l);
  EXPECT_NEAR((*l)[0], 1, 1e-12);
  EXPECT_NEAR((*l)[1], 0, 1e-12);
  EXPECT_NEAR((*l)[2], 0.5, 1e-12);
  EXPECT_NEAR((*l)[3], std::sqrt(0.75), 1e-12);
  // [[1, 2], [2, 1]] would need the square root of 1 - 2² = -3 for its second pivot, so no factor
  // is returned; an empty 0 by 0 matrix still succeeds.
  EXPECT_FALSE(Cholesky({1, 2, 2, 1}, 2));
  EXPECT_TRUE(Cholesky({}, 0));
}

field::Covariance Cov(const char* name, std::vector<double> lengths) {
  return field::Covariance::fromName(name, lengths);
}

// A 3D grid's x and y run across, z down the layers, each with its own
// length: cells 0.1 deep with a Markov length of 1.0 down and none across.
// Cell variance and covariance two layers down: 0.935 and about 0.63
// (exp(-2 * 0.2) = 0.67 for points, a little less for cell averages).
TEST(SoilSampler, FieldsFollowTheGridAxesAndTheirLengths) {
  // Layers 5 and 7 are 0.2 apart in depth; layer 30 is 2.5 below layer 5, where exp(-2 * 2.5) is
  // under 0.01, so the far product averages to about zero.
  const Grid g{.nx = 6, .ny = 6, .nz = 40, .dx = 1, .dy = 1, .dz = 0.1, .threeD = true};
  SoilSpec soil;
  soil.properties = {{"c", "Cohesion", {PropKind::Normal, 0, 1}}};
  std::vector<std::string> warning;
  // Lengths of zero across x and y leave neighbouring columns uncorrelated, while the length of
  // 1.0 applies down z.
  const SoilSampler sampler(g, soil, Cov("dlsep3", {0.0, 0.0, 1.0}), 11, warning);
  SoilValues v;
  double sum2 = 0, down = 0, across = 0, far = 0;
  int n = 0;
  for (int r = 1; r <= 100; ++r) {
    sampler.sample(r, v);
    ASSERT_EQ(v[0].size(), 6u * 6 * 40);
    // x stops at 4 so that the neighbour x + 1 stays inside the 6-cell row; 100 realisations of 30
    // columns give 3000 products per average, hence the 0.1 tolerance.
    for (int x = 0; x < 5; ++x) {
      for (int y = 0; y < 6; ++y) {
        const double c = v[0][g.cell(x, y, 5)];
        sum2 += c * c;
        down += c * v[0][g.cell(x, y, 7)];
        across += c * v[0][g.cell(x + 1, y, 5)];
        far += c * v[0][g.cell(x, y, 30)];
        ++n;
      }
    }
  }
  EXPECT_NEAR(sum2 / n, 0.935, 0.1);
  EXPECT_NEAR(down / n, 0.63, 0.1);
  EXPECT_NEAR(across / n, 0.0, 0.1);
  EXPECT_NEAR(far / n, 0.0, 0.1);
}

// Realisation r is the same whether it is sampled first or after others, and
// another seed or realisation gives other values; fully correlated lengths
// give one value per field.
TEST(SoilSampler, RealisationsDependOnTheSeedAndNumberAlone) {
  const Grid g{.nx = 12, .ny = 8, .dx = 0.5, .dy = 0.5};
  SoilSpec soil;
  soil.properties = {{"c", "Cohesion", {PropKind::Normal, 10, 2}}, {"gam", "Unit weight", {PropKind::Normal, 20, 1}}};
  std::vector<std::string> warning;
  const field::Covariance cov = Cov("dlavx2", {1.0, 2.0});
  // a and b share seed 77, so their realisation 3 must agree; other differs from them only in its
  // seed.
  const SoilSampler a(g, soil, cov, 77, warning), b(g, soil, cov, 77, warning), other(g, soil, cov, 78, warning);
  SoilValues first, later, elsewhere;
  a.sample(3, first);
  // b reaches realisation 3 only after drawing 1 and 2, so equality with a shows that a
  // realisation's values depend on the seed and its number, not on earlier calls.
  for (int r = 1; r <= 3; ++r) b.sample(r, later);
  EXPECT_EQ(first.values, later.values);
  other.sample(3, elsewhere);
  EXPECT_NE(first.values[0], elsewhere.values[0]);
  b.sample(4, later);
  EXPECT_NE(first.values[0], later.values[0]);

  const double inf = std::numeric_limits<double>::infinity();
  // Infinite lengths in both directions make every cell of a field equal; the same SoilValues is
  // reused, and each call overwrites the previous realisation.
  const SoilSampler uniform(g, soil, Cov("dlavx2", {inf, inf}), 77, warning);
  for (int r = 1; r <= 3; ++r) {
    uniform.sample(r, first);
    for (const auto& values : first.values)
      for (double x : values) EXPECT_EQ(x, values[0]);
  }
  EXPECT_TRUE(warning.empty());
}

// Correlation of two equal-length vectors from their means and standard deviations; it divides by
// size - 1, so it needs at least two values and some spread in each.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  Summary sa = Summarize(a), sb = Summarize(b);
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += (a[i] - sa.mean) * (b[i] - sb.mean);
  return s / (a.size() - 1) / sa.sd / sb.sd;
}

TEST(SoilSampler, CorrelatedPropertiesFrictionInDegreesAndFunctionsOfIt) {
  // With zero correlation lengths the 3600 cells are independent, so each correlation below rests
  // on 3600 pairs.
  const Grid g{.nx = 60, .ny = 60};
  SoilSpec soil;
  soil.properties = {
      {"c", "Cohesion", {PropKind::Normal, 10, 2}},
      {"phi", "Friction angle", {PropKind::Normal, 40, 30}},  // degrees; often outside 0 to 89
      {"gam", "Unit weight", {PropKind::Lognormal, 20, 4}},
      {"k0", "k0", {PropKind::FPhi, 0, 0, 1, -1}},             // 1 - sin(phi)
  };
  soil.properties[3].dist.fphi = PhiFn::Sin;
  // Cohesion and the lognormal unit weight are correlated 0.8; the sampled values themselves must
  // come out within 0.05 of it.
  soil.correlation = {1, 0, 0.8, 0,  //
                      0, 1, 0, 0,    //
                      0.8, 0, 1, 0,  //
                      0, 0, 0, 1};
  // Property 1 is the friction angle: with mean 40° and SD 30°, about 9% of cells fall below zero,
  // so the test expects clipping to 0 or kMaxFrictionDegrees in each realisation.
  soil.friction = 1;
  std::vector<std::string> warning;
  const SoilSampler sampler(g, soil, Cov("dlavx2", {0.0, 0.0}), 5, warning);
  EXPECT_TRUE(warning.empty());
  SoilValues v;
  for (int realisation = 1; realisation <= 2; ++realisation) {
    SCOPED_TRACE(realisation);
    sampler.sample(realisation, v);
    EXPECT_NEAR(Correlation(v[0], v[2]), 0.8, 0.05);
    EXPECT_NEAR(Correlation(v[0], v[1]), 0.0, 0.08);
    long atBounds = 0;
    for (std::size_t c = 0; c < v[1].size(); ++c) {
      const double phi = v[1][c];
      ASSERT_GE(phi, 0.0);
      ASSERT_LE(phi, kMaxFrictionDegrees);
      if (phi == 0.0 || phi == kMaxFrictionDegrees) ++atBounds;
      EXPECT_NEAR(v[3][c], 1 - std::sin(phi * std::numbers::pi / 180), 1e-12);
    }
    EXPECT_GT(atBounds, 0);
    EXPECT_EQ(v.clippedFriction, atBounds);  // this realisation's own
  }
}

TEST(SoilSampler, TanPhiAndCorrelationsThatAreNotPositiveDefinite) {
  const Grid g{.nx = 4, .ny = 4};
  SoilSpec soil;
  // With tanPhi set, the deterministic value 1.0 of property 0 is read as tan(phi) and sampled as
  // 45°, which needs no clipping.
  soil.properties = {{"phi", "Friction angle", {PropKind::Deterministic, 1.0}},  // tan(phi) = 1
                     {"c", "Cohesion", {PropKind::Normal, 10, 2}},
                     {"gam", "Unit weight", {PropKind::Normal, 20, 2}},
                     {"e", "Elastic modulus", {PropKind::Normal, 1e5, 1e4}}};
  soil.friction = 0;
  soil.tanPhi = true;
  soil.correlation.assign(16, 0.0);
  for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {2, 3}}) soil.correlation[i * 4 + j] = soil.correlation[j * 4 + i] = 0.9;
  // Correlations of 0.9 among c, gam and e, with gam–e then turned to -0.9, give a determinant of
  // 0.19 - 2 * 1.539 < 0, so the matrix is not positive definite.
  soil.correlation[2 * 4 + 3] = soil.correlation[3 * 4 + 2] = -0.9;
  std::vector<std::string> warning;
  const SoilSampler sampler(g, soil, Cov("dlavx2", {1.0, 1.0}), 1, warning);
  // The warning fills two lines; construction still succeeds and sampling goes on.
  ASSERT_EQ(warning.size(), 2u);
  EXPECT_EQ(warning[0], "Warning: the soil property correlation matrix is not positive definite;");
  SoilValues v;
  sampler.sample(1, v);
  for (double phi : v[0]) EXPECT_NEAR(phi, 45.0, 1e-12);
  EXPECT_EQ(v.clippedFriction, 0);
}

}  // namespace
}  // namespace korvel::demo
