// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Statistics of sampled results, the sample-file reader and the figures the
// results window and `korvel stats` share, against values worked out by
// hand or from closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/resultsreport.h"
#include "core/samplefile.h"
#include "core/samplestats.h"

namespace korvel {
namespace {

const double kNaN = std::nan("");

// The value of a report line by key; "" when there is none.
std::string Value(const std::vector<ReportLine>& lines, const std::string& key) {
  for (const auto& l : lines)
    if (l.key == key) return l.value;
  return "";
}

TEST(DescribeSample, KnownMomentsAndQuantiles) {
  // Mean 5, squared deviations 32 (SD sqrt(32/7)), cubed deviations 42;
  // ranks (n-1)p = 0.35, 3.5, 6.65.
  const std::vector<double> v = {7, 2, 4, 9, 4, 5, 4, 5};
  SampleStats s = DescribeSample(v);
  EXPECT_EQ(s.n, 8u);
  EXPECT_DOUBLE_EQ(s.mean, 5.0);
  EXPECT_DOUBLE_EQ(s.sd, std::sqrt(32.0 / 7.0));
  EXPECT_DOUBLE_EQ(s.cov, std::sqrt(32.0 / 7.0) / 5.0);
  EXPECT_EQ(s.min, 2.0);
  EXPECT_EQ(s.max, 9.0);
  // m3/m2^1.5 = 5.25/8, adjusted by sqrt(8*7)/6.
  EXPECT_NEAR(s.skewness, 0.8184875533, 1e-9);
  EXPECT_DOUBLE_EQ(s.q05, 2.7);
  EXPECT_DOUBLE_EQ(s.q50, 4.5);
  EXPECT_DOUBLE_EQ(s.q95, 8.3);
}

TEST(DescribeSample, SmallAndDegenerateSamples) {
  struct Case {
    const char* what;
    std::vector<double> values;
    double mean, sd, cov, skewness, q50;
  };
  const Case cases[] = {
      {"empty", {}, kNaN, kNaN, kNaN, kNaN, kNaN},
      {"one value", {3}, 3, kNaN, kNaN, kNaN, 3},
      {"all equal", {2, 2, 2, 2}, 2, 0, 0, kNaN, 2},
      {"zero mean", {-1, 1}, 0, std::sqrt(2.0), kNaN, kNaN, 0},
  };
  auto same = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SampleStats s = DescribeSample(c.values);
    EXPECT_EQ(s.n, c.values.size());
    EXPECT_PRED2(same, c.mean, s.mean);
    EXPECT_PRED2(same, c.sd, s.sd);
    EXPECT_PRED2(same, c.cov, s.cov);
    EXPECT_PRED2(same, c.skewness, s.skewness);
    EXPECT_PRED2(same, c.q50, s.q50);
  }
  EXPECT_EQ(FormatFigure(kNaN), "undefined");
}

TEST(InverseNormalCdf, ClosedFormPointsAndRoundTrips) {
  EXPECT_EQ(InverseNormalCdf(0.5), 0.0);
  EXPECT_NEAR(InverseNormalCdf(0.975), 1.959963984540054, 1e-13);
  EXPECT_NEAR(InverseNormalCdf(NormalCdf(1.0)), 1.0, 1e-13);
  EXPECT_NEAR(InverseNormalCdf(1e-10), -6.361340902404056, 1e-11);
  // Far in the upper tail Phi(z) itself rounds to 1, so the lower tail and
  // the middle carry the round trip.
  for (double z = -8; z <= 4; z += 0.37) EXPECT_NEAR(InverseNormalCdf(NormalCdf(z)), z, 1e-9 * (1 + std::fabs(z)));
  EXPECT_EQ(InverseNormalCdf(0), -INFINITY);
  EXPECT_EQ(InverseNormalCdf(1), INFINITY);
  EXPECT_TRUE(std::isnan(InverseNormalCdf(-0.1)));
  EXPECT_TRUE(std::isnan(InverseNormalCdf(kNaN)));
}

TEST(WilsonInterval, KnownIntervals) {
  // 5 of 10: 0.5 +/- 1.96/(1+z^2/10) * sqrt(0.025 + z^2/400).
  Interval half = WilsonInterval(5, 10);
  EXPECT_NEAR(half.lower, 0.236593, 1e-6);
  EXPECT_NEAR(half.upper, 0.763407, 1e-6);
  // No failure: from 0 to z^2/(n+z^2).
  Interval none = WilsonInterval(0, 10);
  EXPECT_NEAR(none.lower, 0.0, 1e-15);
  EXPECT_NEAR(none.upper, kZ95 * kZ95 / (10 + kZ95 * kZ95), 1e-12);
  Interval all = WilsonInterval(10, 10);
  EXPECT_NEAR(all.upper, 1.0, 1e-15);
  EXPECT_TRUE(std::isnan(WilsonInterval(0, 0).lower));
}

// n values at the normal quantiles (i - 0.5)/n: exactly 5% of them lie
// below mean - 1.6449 sd and 5% above mean + 1.6449 sd.
std::vector<double> NormalQuantileSample(double mean, double sd, int n) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i) v.push_back(mean + sd * InverseNormalCdf((i - 0.5) / n));
  return v;
}

TEST(EstimateFailure, ThresholdInANormalSample) {
  const double z05 = 1.6448536269514722;
  const std::vector<double> v = NormalQuantileSample(10, 2, 1000);
  std::string error;
  auto fit = FitDistribution(DistKind::Normal, v, error);
  ASSERT_TRUE(fit);
  for (auto [side, threshold] :
       {std::pair{FailureSide::Below, 10 - 2 * z05}, std::pair{FailureSide::Above, 10 + 2 * z05}}) {
    FailureEstimate f = EstimateFailure(v, threshold, side, &*fit);
    EXPECT_EQ(f.failures, 50u);
    EXPECT_DOUBLE_EQ(f.pf, 0.05);
    EXPECT_NEAR(f.beta, z05, 1e-12);
    EXPECT_LT(f.wilson.lower, 0.05);
    EXPECT_GT(f.wilson.upper, 0.05);
    // The fitted SD of quantile points is a little under 2, so its tail
    // holds a little under 5%.
    ASSERT_TRUE(f.fittedPf);
    EXPECT_NEAR(*f.fittedPf, 0.05, 0.002);
    EXPECT_NEAR(*f.fittedBeta, z05, 0.03);
  }
}

TEST(FailureLines, NoSamplePastTheThresholdGivesTheFittedValueOnly) {
  const std::vector<double> v = NormalQuantileSample(10, 2, 100);
  std::string error;
  auto fit = FitDistribution(DistKind::Normal, v, error);
  auto lines = FailureLines(EstimateFailure(v, 0.0, FailureSide::Below, &*fit));
  EXPECT_EQ(Value(lines, "failures"), "0 of 100");
  EXPECT_EQ(Value(lines, "note"), "no sample is below the threshold: the fitted probability only");
  EXPECT_EQ(Value(lines, "pf"), "");
  EXPECT_EQ(Value(lines, "beta"), "");
  // Phi(-5) = 2.87e-7, beta 5; the fitted SD is a little under 2.
  EXPECT_GT(std::stod(Value(lines, "fitted_pf")), 1e-7);
  EXPECT_LT(std::stod(Value(lines, "fitted_pf")), 2.87e-7);
  EXPECT_NEAR(std::stod(Value(lines, "fitted_beta")), 5.0, 0.1);
}

TEST(RunningSeries, MeanSdAndBandAfterEachRealisation) {
  auto p = RunningSeries(std::vector<double>{1, 2, 3, 4}, 100);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].mean, 1.0);
  EXPECT_TRUE(std::isnan(p[0].sd));
  EXPECT_DOUBLE_EQ(p[1].mean, 1.5);
  EXPECT_DOUBLE_EQ(p[1].sd, std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(p[1].upper, 1.5 + kZ95 * 0.5);  // sd / sqrt(2) = 0.5
  EXPECT_DOUBLE_EQ(p[3].mean, 2.5);
  EXPECT_DOUBLE_EQ(p[3].sd, std::sqrt(5.0 / 3.0));

  // Thinned: the first and the last realisation are kept.
  std::vector<double> many(100000, 1.0);
  auto thin = RunningSeries(many, 500);
  ASSERT_EQ(thin.size(), 500u);
  EXPECT_EQ(thin.front().k, 1u);
  EXPECT_EQ(thin.back().k, many.size());
  auto cdf = EmpiricalCdf(std::vector<double>{1, 2, 3}, 10);
  ASSERT_EQ(cdf.size(), 3u);
  EXPECT_DOUBLE_EQ(cdf.back().second, 1.0);
}

TEST(SampleFile, SkipsAndCountsWhatItCannotUse) {
  const std::string text =
      "# wall reaction  moment\n"
      "\n"
      "  1.5e+02   3.0\r\n"
      "2 nan\n"
      "3\tinf\n"
      "4 -INF\n"
      "5 1e999\n"
      "6\n"
      "7 abc\n"
      "8 +4.5 extra\n"
      "9 1e-999\n"
      "10 2.5";
  SampleColumn c = ParseSampleColumn(text, 2);
  EXPECT_EQ(c.records, 10u);
  EXPECT_EQ(c.values, (std::vector<double>{3.0, 4.5, 0.0, 2.5}));
  EXPECT_EQ(c.nonFinite, 4u);
  EXPECT_EQ(c.unreadable, 2u);
  EXPECT_EQ(ParseSampleColumn(text, 1).values.front(), 150.0);
  EXPECT_EQ(ParseSampleColumn("1 2\n", 0).unreadable, 1u);

  std::string error;
  EXPECT_FALSE(ReadSampleColumnFile("/nonexistent/wall.cap", 1, error));
  EXPECT_NE(error.find("/nonexistent/wall.cap"), std::string::npos);
}

TEST(SampleFile, AnyBytesGiveConsistentCounts) {
  std::mt19937 random(21);
  const std::string alphabet = std::string("0123456789.eE+-naifNI #\t\r\n\n\n  ") + '\0' + "\xff\x80";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 300, ' ');
    for (char& ch : text) ch = alphabet[random() % alphabet.size()];
    SampleColumn c = ParseSampleColumn(text, 1 + static_cast<int>(random() % 3));
    ASSERT_EQ(c.records, c.values.size() + c.nonFinite + c.unreadable) << text;
    for (double v : c.values) ASSERT_TRUE(std::isfinite(v)) << text;
  }
}

ResultsRequest Request(int buckets) {
  ResultsRequest r;
  r.sampleFile = "wall.cap";
  r.quantity = "Wall Reaction";
  r.options.NumBuckets = buckets;
  return r;
}

TEST(AnalyseColumn, OptionsShapeTheValuesIntervalsAndFit) {
  SampleColumn column;
  column.values = {-2, 1, 10, 100};
  column.records = 4;

  ResultsRequest plain = Request(3);
  SampleAnalysis a = AnalyseColumn(plain, column);
  EXPECT_EQ(a.values.size(), 4u);
  ASSERT_EQ(a.bins.counts.size(), 3u);
  double mass = 0;
  for (std::size_t i = 0; i < a.density.size(); ++i) mass += a.density[i] * (a.bins.edges[i + 1] - a.bins.edges[i]);
  EXPECT_NEAR(mass, 1.0, 1e-12);
  EXPECT_EQ(a.fitKind, DistKind::Normal);  // none chosen: a normal one is shown
  EXPECT_EQ(Value(FitLines(a), "fit"), "normal (no fit chosen)");

  // Interval counts the window cannot draw are brought into range.
  EXPECT_EQ(AnalyseColumn(Request(0), column).bins.counts.size(), 1u);
  EXPECT_EQ(AnalyseColumn(Request(2000000000), column).bins.counts.size(), size_t(kMaxResultIntervals));

  ResultsRequest absolute = Request(3);
  absolute.absValues = true;
  EXPECT_EQ(AnalyseColumn(absolute, column).values, (std::vector<double>{2, 1, 10, 100}));

  ResultsRequest log = Request(2);
  log.options.LogScale = 1;
  log.options.FitDist = 1;
  log.options.FitDistType = 1;  // lognormal
  SampleAnalysis l = AnalyseColumn(log, column);
  EXPECT_EQ(l.values, (std::vector<double>{1, 10, 100}));
  EXPECT_EQ(l.leftOutForLog, 1u);
  EXPECT_EQ(Value(SourceLines(l), "left_out_log"), "1");
  EXPECT_EQ(l.bins.edges, (std::vector<double>{1, 10, 100}));
  ASSERT_TRUE(l.fit);
  EXPECT_EQ(l.fit->kind, DistKind::Lognormal);
  EXPECT_NEAR(l.fit->p[0], std::log(10.0), 1e-12);
  // Per decade: intervals one decade wide, one value of three in the first.
  EXPECT_NEAR(l.density[0], 1.0 / 3, 1e-12);
  EXPECT_NEAR(l.density[1], 2.0 / 3, 1e-12);
}

TEST(AnalyseColumn, EmptyOneAndEqualColumnsStillReport) {
  for (const std::vector<double>& values : {std::vector<double>{}, {4.0}, {4.0, 4.0, 4.0}}) {
    SCOPED_TRACE(values.size());
    SampleColumn column;
    column.values = values;
    SampleAnalysis a = AnalyseColumn(Request(5), column);
    EXPECT_EQ(Value(StatisticsLines(a), "n"), std::to_string(values.size()));
    EXPECT_FALSE(a.fit);
    EXPECT_FALSE(Value(FitLines(a), "fit_error").empty());
    auto failure = FailureLines(EstimateFailure(a, 4.0, FailureSide::Below));
    EXPECT_EQ(Value(failure, "fitted_pf"), "no fitted distribution");
  }
}

TEST(AxisLabelFormat, ScientificOnlyForVerySmallOrLargeValues) {
  const struct {
    double lo, hi;
    const char* format;
  } rows[] = {
      {0, 1, ""},
      {0, 0.001, ""},               // the edges of the plain range
      {-99999, 0, ""},
      {0, 2e-5, "%.2e"},            // settlements in metres of a stiff soil
      {-5e-4, 5e-4, "%.2e"},
      {0, 1e6, "%.2e"},
      {99999, 100000, "%.6e"},      // at most six digits
      {1e6, 1.001e6, "%.5e"},       // ticks 250 apart: 1.00025e+06
      {3e-7, 3e-7, "%.2e"},         // a single value
      {0, 0, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.lo) + " to " + std::to_string(r.hi));
    EXPECT_EQ(AxisLabelFormat(r.lo, r.hi), r.format);
  }
}

}  // namespace
}  // namespace korvel
