// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/samplestats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvel {

namespace {

// Returned for figures a sample does not define: the empty sample, the SD of one value, the COV of
// a zero mean, and the skewness of fewer than three or all-equal values.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Index of the i-th of `count` points spread evenly over 0..n-1, ending at n-1.
std::size_t SpreadIndex(std::size_t i, std::size_t count, std::size_t n) {
  // A single point (count = 1) is placed at the last index, so the one point kept is always the
  // final value.
  if (count <= 1) return n - 1;
  // Rounds i(n-1)/(count-1) to the nearest index. For example, with count = 5 and n = 11, i = 2
  // gives 5, and i = 4 gives 10 = n-1, so both ends are hit.
  return static_cast<std::size_t>(std::llround(static_cast<double>(i) * (n - 1) / (count - 1)));
}

}  // namespace

double SortedQuantile(std::span<const double> sorted, double p) {
  if (sorted.empty()) return kNaN;
  // The rank is h = (n-1)p. For n = 5 and p = 0.95, h = 3.8 and lo = 3, so the result is sorted[3]
  // + 0.8 (sorted[4] - sorted[3]).
  double h = (sorted.size() - 1) * p;
  auto lo = static_cast<std::size_t>(std::floor(h));
  // When p = 1, h is n-1 and sorted[lo+1] does not exist, so the largest value is returned
  // directly. One value also lands here.
  if (lo + 1 >= sorted.size()) return sorted.back();
  return sorted[lo] + (h - lo) * (sorted[lo + 1] - sorted[lo]);
}

SampleStats DescribeSample(std::span<const double> values) {
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  return DescribeSorted(sorted);
}

SampleStats DescribeSorted(std::span<const double> sorted) {
  SampleStats s;
  s.n = sorted.size();
  if (s.n == 0) {
    s.mean = s.sd = s.cov = s.min = s.max = s.skewness = s.q05 = s.q50 = s.q95 = kNaN;
    return s;
  }
  const std::span<const double> values = sorted;  // the moments do not depend on the order
  s.min = sorted.front();
  s.max = sorted.back();
  s.q05 = SortedQuantile(sorted, 0.05);
  s.q50 = SortedQuantile(sorted, 0.50);
  s.q95 = SortedQuantile(sorted, 0.95);

  // Two passes: the mean, then the central moments about it (steadier than
  // sums of powers when the values sit far from zero).
  double sum = 0;
  for (double v : values) sum += v;
  const double n = static_cast<double>(s.n);
  s.mean = sum / n;
  double m2 = 0, m3 = 0;
  for (double v : values) {
    double d = v - s.mean;
    m2 += d * d;
    m3 += d * d * d;
  }
  // The SD uses divisor n-1, so it needs at least two values. When it is NaN, the COV below is NaN
  // too.
  s.sd = s.n >= 2 ? std::sqrt(m2 / (n - 1)) : kNaN;
  s.cov = s.mean != 0 ? s.sd / std::fabs(s.mean) : kNaN;
  // From here on m2 and m3 are the population moments (divisor n) that the adjusted Fisher-Pearson
  // formula takes. The sd above already used the unscaled m2.
  m2 /= n;
  m3 /= n;
  // The condition m2 > 0 excludes all-equal values, whose m2^1.5 would be zero.
  s.skewness = s.n >= 3 && m2 > 0 ? std::sqrt(n * (n - 1)) / (n - 2) * m3 / std::pow(m2, 1.5) : kNaN;
  return s;
}

std::vector<RunningPoint> RunningSeries(std::span<const double> values, std::size_t maxPoints) {
  std::vector<RunningPoint> points;
  const std::size_t n = values.size();
  if (n == 0 || maxPoints == 0) return points;
  const std::size_t count = std::min(n, maxPoints);
  points.reserve(count);
  // Welford's update: no loss of precision over a million values.
  double mean = 0, m2 = 0;
  std::size_t next = 0;
  // The mean is updated for every k, but the loop ends once count points are stored. The last
  // spread index is n-1, so when count points are kept it runs through all n values.
  for (std::size_t k = 1; k <= n && next < count; ++k) {
    double d = values[k - 1] - mean;
    mean += d / k;
    // Welford's step multiplies the deviation from the old mean by the deviation from the new
    // mean.
    m2 += d * (values[k - 1] - mean);
    // A point is stored only when k-1 is the next spread index; between those, values just update
    // the running sums.
    if (k - 1 != SpreadIndex(next, count, n)) continue;
    ++next;
    RunningPoint p{k, mean, kNaN, kNaN, kNaN};
    if (k >= 2) {
      p.sd = std::sqrt(m2 / (k - 1));
      // The half width of the 95% band is kZ95 * sd / sqrt(k).
      double half = kZ95 * p.sd / std::sqrt(static_cast<double>(k));
      p.lower = mean - half;
      p.upper = mean + half;
    }
    points.push_back(p);
  }
  return points;
}

std::vector<std::pair<double, double>> EmpiricalCdf(std::span<const double> sorted, std::size_t maxPoints) {
  std::vector<std::pair<double, double>> points;
  const std::size_t n = sorted.size();
  if (n == 0 || maxPoints == 0) return points;
  const std::size_t count = std::min(n, maxPoints);
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t r = SpreadIndex(i, count, n);
    // The height is (r+1)/n, so the last point is (largest value, 1) and the first is (smallest,
    // 1/n).
    points.emplace_back(sorted[r], static_cast<double>(r + 1) / n);
  }
  return points;
}

Interval WilsonInterval(std::size_t failures, std::size_t trials) {
  if (trials == 0) return {kNaN, kNaN};
  const double n = static_cast<double>(trials), p = failures / n, z2 = kZ95 * kZ95;
  // This is the Wilson centre, pulled toward one half. For 0 failures in 100 trials, p = 0 and the
  // centre is about 0.0185; the half width is also about 0.0185, giving roughly [0, 0.037].
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // The interval is clamped to [0, 1], since rounding can push it slightly past the bounds.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double ReliabilityIndex(double pf) { return -InverseNormalCdf(pf); }

FailureEstimate EstimateFailure(std::span<const double> values, double threshold, FailureSide side,
                                const Distribution* fit) {
  FailureEstimate e;
  e.threshold = threshold;
  e.side = side;
  e.n = values.size();
  for (double v : values)
    if (side == FailureSide::Below ? v <= threshold : v > threshold) ++e.failures;
  e.pf = e.n ? static_cast<double>(e.failures) / e.n : kNaN;
  e.wilson = WilsonInterval(e.failures, e.n);
  e.beta = ReliabilityIndex(e.pf);
  if (fit) {
    double below = fit->cdf(threshold);
    // The fitted probability uses the distribution's cdf at the threshold, complemented for the
    // Above side.
    e.fittedPf = side == FailureSide::Below ? below : 1 - below;
    e.fittedBeta = ReliabilityIndex(*e.fittedPf);
  }
  return e;
}

}  // namespace korvel
