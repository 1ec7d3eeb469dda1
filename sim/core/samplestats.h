// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Statistics of a sample of results: moments and quantiles, the running
// mean and standard deviation over the realisations, and the probability
// that a threshold is passed, with its reliability index.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/distributions.h"

namespace korvel {

// Figures that a sample does not define (the SD of one value, the COV of a
// zero mean, the skewness of equal values) are NaN.
struct SampleStats {
  std::size_t n = 0;
  double mean = 0, sd = 0, cov = 0, min = 0, max = 0, skewness = 0;
  double q05 = 0, q50 = 0, q95 = 0;
};

// sd with divisor n - 1; cov = sd / |mean|; skewness is the adjusted
// Fisher-Pearson coefficient sqrt(n(n-1))/(n-2) * m3 / m2^1.5 (n >= 3);
// quantiles interpolate linearly between order statistics, the p-quantile
// at rank (n-1)p.
SampleStats DescribeSample(std::span<const double> values);
// The same for values already in increasing order (no copy, no sort).
SampleStats DescribeSorted(std::span<const double> sorted);

// The p-quantile of sorted values, as above; NaN when there are none.
double SortedQuantile(std::span<const double> sorted, double p);

// The running mean and standard deviation after each of the first k
// realisations, with the 95% band of the mean, mean +/- 1.96 sd / sqrt(k).
// At most maxPoints points are kept, spread evenly over k = 1..n (the last
// always kept), so that a million realisations draw quickly.
struct RunningPoint {
  std::size_t k = 0;
  double mean = 0, sd = 0, lower = 0, upper = 0;  // sd, lower, upper NaN for k = 1
};
std::vector<RunningPoint> RunningSeries(std::span<const double> values, std::size_t maxPoints);

// At most maxPoints points (value, i/n) of the empirical distribution
// function of sorted values, the steps spread evenly over the ranks (the
// first and last always kept).
std::vector<std::pair<double, double>> EmpiricalCdf(std::span<const double> sorted, std::size_t maxPoints);

// The z of a two-sided 95% interval.
inline constexpr double kZ95 = 1.959963984540054;

struct Interval {
  double lower = 0, upper = 0;
};
// Wilson score interval (95%) of a proportion of failures out of n trials.
Interval WilsonInterval(std::size_t failures, std::size_t n);

// Failure below the threshold is x <= threshold, with probability F(t);
// above it is x > threshold, with 1 - F(t). The empirical and fitted
// probabilities so agree in their definitions.
enum class FailureSide { Below, Above };

struct FailureEstimate {
  double threshold = 0;
  FailureSide side = FailureSide::Below;
  std::size_t n = 0, failures = 0;
  double pf = 0;                               // failures / n (NaN when n = 0)
  Interval wilson;                             // 95%
  double beta = 0;                             // -Phi^-1(pf)
  std::optional<double> fittedPf, fittedBeta;  // from the fitted distribution, when there is one
};
FailureEstimate EstimateFailure(std::span<const double> values, double threshold, FailureSide side,
                                const Distribution* fit);

// The reliability index of a probability of failure: -Phi^-1(pf).
double ReliabilityIndex(double pf);

}  // namespace korvel
