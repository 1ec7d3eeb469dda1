// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "demo/histogram.h"

namespace korvel::demo {
namespace {

TEST(IncompleteGamma, MatchesClosedForms) {
  struct Case {
    double a, x, p;
  };
  // P(1,x) = 1 - e^-x; P(1/2,x) = erf(sqrt x); Q(3,x) = e^-x (1 + x + x^2/2).
  const Case cases[] = {
      {1.0, 2.0, 1.0 - std::exp(-2.0)},
      {1.0, 0.1, 1.0 - std::exp(-0.1)},
      {0.5, 1.0, std::erf(1.0)},
      {0.5, 9.0, std::erf(3.0)},
      {3.0, 2.0, 1.0 - 5.0 * std::exp(-2.0)},
      {3.0, 10.0, 1.0 - 61.0 * std::exp(-10.0)},
  };
  // Each case checks P and its complement Q; for a = 3 the sum 1 + x + x²/2 is 5 at x = 2 and 61
  // at x = 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " x=" << c.x);
    EXPECT_NEAR(RegularizedGammaP(c.a, c.x), c.p, 1e-12);
    EXPECT_NEAR(RegularizedGammaQ(c.a, c.x), 1.0 - c.p, 1e-12);
  }
  // P(a, 0) is exactly 0, while a = 0 or a negative x yields NaN rather than a number.
  EXPECT_EQ(RegularizedGammaP(2.0, 0.0), 0.0);
  EXPECT_TRUE(std::isnan(RegularizedGammaP(0.0, 1.0)));
  EXPECT_TRUE(std::isnan(RegularizedGammaP(1.0, -1.0)));
}

TEST(ChiSquarePValue, MatchesTableCriticalValues) {
  struct Case {
    double chi2;
    int df;
    double p;
  };
  const Case cases[] = {
      {3.841459, 1, 0.05}, {6.634897, 1, 0.01},  {5.991465, 2, 0.05},
      {11.070498, 5, 0.05}, {18.307038, 10, 0.05}, {124.342113, 100, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chi2=" << c.chi2 << " df=" << c.df);
    // These are the χ² values whose upper-tail probability is 0.05 or 0.01 in standard tables.
    EXPECT_NEAR(ChiSquarePValue(c.chi2, c.df), c.p, 1e-6);
  }
  // With 2 degrees of freedom the upper tail is exp(-x/2), here exp(-2); x = 0 gives 1, and zero
  // degrees of freedom give NaN.
  EXPECT_NEAR(ChiSquarePValue(4.0, 2), std::exp(-2.0), 1e-12);
  EXPECT_EQ(ChiSquarePValue(0.0, 3), 1.0);
  EXPECT_TRUE(std::isnan(ChiSquarePValue(1.0, 0)));
}

TEST(IncompleteBeta, MatchesClosedForms) {
  // I_x(1, b) = 1 - (1 - x)^b, I_x(a, 1) = x^a, equal shapes give 0.5 at the centre, and I_x(a, b)
  // + I_{1-x}(b, a) = 1.
  EXPECT_NEAR(RegularizedBeta(1.0, 3.0, 0.3), 1.0 - std::pow(0.7, 3), 1e-12);
  EXPECT_NEAR(RegularizedBeta(2.5, 1.0, 0.8), std::pow(0.8, 2.5), 1e-12);
  EXPECT_NEAR(RegularizedBeta(7.5, 7.5, 0.5), 0.5, 1e-12);
  EXPECT_NEAR(RegularizedBeta(2.0, 5.0, 0.9) + RegularizedBeta(5.0, 2.0, 0.1), 1.0, 1e-12);
}

TEST(AndersonDarling, KnownSampleAgainstStandardNormal) {
  // A^2 = -3 - (1/3)[(ln F(-1) + ln(1-F(1))) + 3(ln F(0) + ln(1-F(0))) + 5(ln F(1) + ln(1-F(-1)))]
  const std::vector<double> sample = {1.0, -1.0, 0.0};
  // Sorted, the sample is -1, 0, 1, with weights 1, 3, 5 as in the formula above.
  EXPECT_NEAR(AndersonDarling(sample, NormalCdf), 0.189488, 1e-6);
  // A sample far off the distribution scores much worse.
  const std::vector<double> shifted = {2.0, 3.0, 4.0};
  EXPECT_GT(AndersonDarling(shifted, NormalCdf), 5.0);
}

TEST(FitDistribution, NormalUsesMeanAndSampleSd) {
  // The mean is 40 / 8 = 5; the squared deviations sum to 32, and the expected SD divides them by
  // 7, not 8.
  const std::vector<double> data = {2, 4, 4, 4, 5, 5, 7, 9};
  std::string error;
  auto d = FitDistribution(DistKind::Normal, data, error);
  ASSERT_TRUE(d) << error;
  EXPECT_DOUBLE_EQ(d->p[0], 5.0);
  EXPECT_NEAR(d->p[1], std::sqrt(32.0 / 7.0), 1e-12);
  EXPECT_NEAR(d->cdf(5.0), 0.5, 1e-12);
}

TEST(FitDistribution, LognormalFitsTheLogarithms) {
  // The logarithms 1, 2, 3 have mean 2 and sample SD sqrt(2 / 2) = 1.
  const std::vector<double> data = {std::exp(1.0), std::exp(2.0), std::exp(3.0)};
  std::string error;
  auto d = FitDistribution(DistKind::Lognormal, data, error);
  ASSERT_TRUE(d) << error;
  EXPECT_NEAR(d->p[0], 2.0, 1e-12);
  EXPECT_NEAR(d->p[1], 1.0, 1e-12);
  EXPECT_NEAR(d->cdf(std::exp(2.0)), 0.5, 1e-12);
}

TEST(FitDistribution, EveryKindGivesAProperDistribution) {
  const std::vector<double> data = {1.2, 2.3, 2.9, 3.1, 3.8, 4.4, 5.0, 6.7, 2.2, 3.3};
  for (int k = 0; k < kDistKinds; ++k) {
    SCOPED_TRACE(DistName(static_cast<DistKind>(k)));
    std::string error;
    auto d = FitDistribution(static_cast<DistKind>(k), data, error);
    ASSERT_TRUE(d) << error;
    // The density integrates to the distribution function.
    double area = 0, lo = -5, hi = 80;
    const int steps = 100000;
    // Midpoint rule with 100000 steps of 0.00085 over [-5, 80], a range wide enough for every
    // fitted CDF to reach 1 within 1e-3.
    for (int i = 0; i < steps; ++i) area += d->pdf(lo + (hi - lo) * (i + 0.5) / steps) * (hi - lo) / steps;
    EXPECT_NEAR(area, d->cdf(hi) - d->cdf(lo), 2e-3);
    EXPECT_NEAR(d->cdf(hi), 1.0, 1e-3);
  }
}

TEST(FitDistribution, RefusesDataThatDoNotAllowTheFit) {
  struct Case {
    DistKind kind;
    std::vector<double> data;
  };
  // Each case breaks what its fit needs: a zero for the logarithm, negative values for exponential
  // and gamma, no spread for the normal, and a single value for the uniform.
  const Case cases[] = {
      {DistKind::Lognormal, {1.0, 0.0, 2.0}},
      {DistKind::Exponential, {-1.0, 2.0, 3.0}},
      {DistKind::Gamma, {1.0, -2.0, 3.0}},
      {DistKind::Normal, {4.0, 4.0, 4.0}},
      {DistKind::Uniform, {4.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DistName(c.kind));
    std::string error;
    EXPECT_FALSE(FitDistribution(c.kind, c.data, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(ChiSquareFit, CountsAgainstKnownUniform) {
  Distribution uniform;
  uniform.kind = DistKind::Uniform;
  uniform.p[0] = 0;
  uniform.p[1] = 4;
  const std::vector<double> edges = {0, 1, 2, 3, 4};

  const std::vector<int> even = {10, 10, 10, 10};
  ChiSquareResult r = ChiSquareFit(edges, even, uniform);
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.df, 1);  // 4 intervals with data - 1 - 2 parameters
  EXPECT_NEAR(r.statistic, 0.0, 1e-12);
  EXPECT_NEAR(r.pValue, 1.0, 1e-12);

  // (5-10)^2/10 + (15-10)^2/10 = 5 on one degree of freedom: p = erfc(sqrt(2.5)).
  const std::vector<int> skewed = {5, 15, 10, 10};
  r = ChiSquareFit(edges, skewed, uniform);
  EXPECT_NEAR(r.statistic, 5.0, 1e-12);
  EXPECT_NEAR(r.pValue, std::erfc(std::sqrt(2.5)), 1e-9);

  // Only three intervals with data leave no degree of freedom.
  const std::vector<int> sparse = {0, 15, 10, 10};
  EXPECT_FALSE(ChiSquareFit(edges, sparse, uniform).valid);
}

TEST(ChiSquareFit, PoolsIntervalsThatExpectFewerThanFiveValues) {
  Distribution exponential;  // median 1: F(1) = 1/2, F(2) = 3/4, F(3) = 7/8
  exponential.kind = DistKind::Exponential;
  // A rate of ln 2 makes F(x) = 1 - 2^-x.
  exponential.p[0] = std::log(2.0);
  const std::vector<double> edges = {0, 1, 2, 3, 4};

  // 40 values expect 20, 10, 5, 5: four classes, (2^2/20 + 2^2/10 + 1/5 + 1/5) = 1 on 2 df.
  ChiSquareResult r = ChiSquareFit(edges, std::vector<int>{18, 12, 6, 4}, exponential);
  EXPECT_EQ(r.df, 2);
  EXPECT_NEAR(r.statistic, 1.0, 1e-9);
  EXPECT_NEAR(r.pValue, std::exp(-0.5), 1e-9);

  // 32 values expect 16, 8, 4, 4: the last two pool into one class expecting 8,
  // observed 10: 4^2/16 + 2^2/8 + 2^2/8 = 2 on 1 df.
  r = ChiSquareFit(edges, std::vector<int>{12, 10, 6, 4}, exponential);
  EXPECT_EQ(r.df, 1);
  EXPECT_NEAR(r.statistic, 2.0, 1e-9);
  EXPECT_NEAR(r.pValue, std::erfc(1.0), 1e-9);
}

TEST(Histogram, BinsCoverTheRangeAndCountTheTopValueInTheLastInterval) {
  const std::vector<double> values = {0, 1, 2, 3, 4};
  // Four bins of width 1 over 0 to 4; the top value 4 goes into the last bin, which therefore
  // counts 2.
  Bins b = MakeBins(values, 4, false);
  EXPECT_EQ(b.edges, (std::vector<double>{0, 1, 2, 3, 4}));
  EXPECT_EQ(b.counts, (std::vector<int>{1, 1, 1, 2}));

  // Log bins over 1 to 100 split at 10, and 10 falls in the upper bin together with 100.
  Bins logBins = MakeBins(std::vector<double>{1, 10, 100}, 2, true);
  ASSERT_EQ(logBins.edges.size(), 3u);
  EXPECT_NEAR(logBins.edges[1], 10.0, 1e-9);
  EXPECT_EQ(logBins.counts, (std::vector<int>{1, 2}));
}

TEST(Histogram, NiceAxisRoundsOutward) {
  // 0.3 to 9.7 widens to 0 to 10 in steps of 2, and 103 to 148 widens to 100 to 150 in steps of
  // 10.
  AxisDetails a = NiceAxis(0.3, 9.7);
  EXPECT_DOUBLE_EQ(a.min, 0);
  EXPECT_DOUBLE_EQ(a.max, 10);
  EXPECT_DOUBLE_EQ(a.inc, 2);
  a = NiceAxis(103, 148);
  EXPECT_DOUBLE_EQ(a.min, 100);
  EXPECT_DOUBLE_EQ(a.max, 150);
  EXPECT_DOUBLE_EQ(a.inc, 10);
}

}  // namespace
}  // namespace korvel::demo
