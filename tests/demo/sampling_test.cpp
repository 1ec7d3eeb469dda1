#include "demo/sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "demo/stats.h"
#include "demo/wallengine.h"

namespace korvel::demo {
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

TEST(PropertyValue, TransformsOfAStandardNormal) {
  PropSpec normal{PropKind::Normal, 10, 2};
  EXPECT_DOUBLE_EQ(PropertyValue(normal, 1.5), 13.0);

  PropSpec lognormal{PropKind::Lognormal, 20, 6};
  EXPECT_NEAR(PropertyValue(lognormal, 0.0), 20 / std::sqrt(1.09), 1e-9);  // the median

  PropSpec bounded{PropKind::Bounded, 0, 0, 15, 25, 0, 1};
  EXPECT_NEAR(PropertyValue(bounded, 0.0), 20.0, 1e-12);
  EXPECT_NEAR(PropertyValue(bounded, 1e6), 25.0, 1e-9);
  EXPECT_NEAR(PropertyValue(bounded, -1e6), 15.0, 1e-9);
  bounded.location = 2 * std::numbers::pi;  // tanh(1)
  EXPECT_NEAR(PropertyValue(bounded, 0.0), 15 + 10 * (1 + std::tanh(1.0)) / 2, 1e-9);

  PropSpec deterministic{PropKind::Deterministic, 7, 3};
  EXPECT_DOUBLE_EQ(PropertyValue(deterministic, 2.0), 7.0);
}

TEST(PropertyValue, FunctionsOfTheFrictionAngle) {
  PropSpec k0{PropKind::FPhi, 0, 0, 1, -1};
  k0.fphi = PhiFn::Sin;
  EXPECT_NEAR(FPhiValue(k0, 30), 0.5, 1e-12);
  k0.fphi = PhiFn::Tan;
  EXPECT_NEAR(FPhiValue(k0, 45), 0.0, 1e-12);
  k0.fphi = PhiFn::Phi;  // the angle itself, in degrees
  EXPECT_NEAR(FPhiValue(k0, 30), -29.0, 1e-12);
}

TEST(Cholesky, FactorsAndRefusesNonPositiveDefinite) {
  auto l = Cholesky({1, 0.5, 0.5, 1}, 2);
  ASSERT_TRUE(l);
  EXPECT_NEAR((*l)[0], 1, 1e-12);
  EXPECT_NEAR((*l)[1], 0, 1e-12);
  EXPECT_NEAR((*l)[2], 0.5, 1e-12);
  EXPECT_NEAR((*l)[3], std::sqrt(0.75), 1e-12);
  EXPECT_FALSE(Cholesky({1, 2, 2, 1}, 2));
  EXPECT_TRUE(Cholesky({}, 0));
}

TEST(Rng, SameSeedSameNumbersAndStandardNormals) {
  Rng a(99), b(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.normal(), b.normal());
  Rng r(12345);
  std::vector<double> z(40000);
  for (double& v : z) v = r.normal();
  Summary s = Summarize(z);
  EXPECT_NEAR(s.mean, 0.0, 0.03);
  EXPECT_NEAR(s.sd, 1.0, 0.03);
}

TEST(SmoothedField, UnitVarianceAndCorrelationOverTheCorrelationLength) {
  // 1.0 correlation length over 0.1 cells: a window of 11 cells.
  SmoothedField field(40, 40, 0.1, 0.1, 1.0, 1.0);
  EXPECT_EQ(field.halfWidthX(), 5);
  Rng rng(7);
  std::vector<double> f;
  double sum2 = 0, near = 0, far = 0;
  int n = 0;
  for (int k = 0; k < 300; ++k) {
    field.generate(rng, f);
    for (int y = 0; y < 40; ++y) {
      const double* row = &f[static_cast<std::size_t>(y) * 40];
      sum2 += row[5] * row[5];
      near += row[5] * row[7];   // two cells apart
      far += row[5] * row[30];   // well beyond the window
      ++n;
    }
  }
  EXPECT_NEAR(sum2 / n, 1.0, 0.1);
  EXPECT_GT(near / n, 0.6);
  EXPECT_NEAR(far / n, 0.0, 0.1);

  SmoothedField white(4, 4, 1.0, 1.0, 0.0, 0.0);
  EXPECT_EQ(white.halfWidthX(), 0);
}

}  // namespace
}  // namespace korvel::demo
