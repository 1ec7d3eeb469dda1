// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Distributions fitted to sampled results: special functions, fitted
// distributions and the two goodness-of-fit measures. The histogram
// programs and the results window use the same ones, so their figures agree.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvel {

// Regularized lower and upper incomplete gamma functions P(a,x), Q(a,x);
// a > 0, x >= 0 (NaN outside).
double RegularizedGammaP(double a, double x);
double RegularizedGammaQ(double a, double x);
// Regularized incomplete beta function I_x(a,b); a, b > 0, 0 <= x <= 1.
double RegularizedBeta(double a, double b, double x);
// Standard normal distribution function.
double NormalCdf(double z);
// Its inverse: -inf at 0, +inf at 1, NaN outside [0, 1].
double InverseNormalCdf(double p);
// Upper tail probability of the chi-square distribution with df degrees
// of freedom: Q(df/2, chi2/2).
double ChiSquarePValue(double chi2, int df);

struct Summary {
  std::size_t n = 0;
  double mean = 0, sd = 0, min = 0, max = 0;  // sd with divisor n-1 (0 for n < 2)
};
Summary Summarize(std::span<const double> data);

// The fitted distribution types, in the order of the -d option's numbers.
enum class DistKind { Normal = 0, Lognormal, Exponential, Beta, Gamma, Uniform };
inline constexpr int kDistKinds = 6;
const char* DistName(DistKind kind);
int DistParameterCount(DistKind kind);

// A distribution with its parameters. Meaning of p[]:
//   normal: mean, sd; lognormal: mean and sd of ln x; exponential: rate;
//   beta: shape p, shape q, lower bound, upper bound; gamma: shape, scale;
//   uniform: lower bound, upper bound.
struct Distribution {
  DistKind kind = DistKind::Normal;
  double p[4] = {0, 0, 0, 0};

  double pdf(double x) const;
  double cdf(double x) const;
  // "normal: mean = 5, sd = 2.138" and the like.
  std::string describe() const;
};

// Fits the distribution to the data: normal, lognormal (on ln x) and
// exponential by maximum likelihood (standard deviations with divisor n-1,
// the usual unbiased correction), gamma and beta by
// moments, uniform by the range widened by range/(n-1) at each end (beta
// uses the same bounds). Nothing, with the reason in error, when the data
// do not allow the fit (too few values, non-positive values for lognormal,
// exponential and gamma, no spread).
std::optional<Distribution> FitDistribution(DistKind kind, std::span<const double> data, std::string& error);

// Anderson-Darling statistic A^2 of the sample against the distribution
// function cdf (values of cdf are kept inside [1e-300, 1 - 1e-16]).
double AndersonDarling(std::span<const double> sample, const std::function<double(double)>& cdf);

// Classes of the chi-square test expect at least this many values.
inline constexpr double kMinExpected = 5.0;

struct ChiSquareResult {
  double statistic = 0;
  int df = 0;  // classes with data - 1 - fitted parameters
  double pValue = 0;
  bool valid = false;  // false when df < 1
};

// Chi-square goodness of fit of interval counts against the distribution.
// edges holds counts.size()+1 increasing interval bounds; the first and the
// last interval take in the distribution's tails, so the expected counts add
// up to the number of values. Neighbouring intervals are pooled into classes
// that each expect at least kMinExpected values (the usual condition for the
// chi-square approximation); the degrees of freedom are the classes with
// data less one less the fitted parameters.
ChiSquareResult ChiSquareFit(std::span<const double> edges, std::span<const int> counts, const Distribution& dist);

// Equal intervals over the values' range (in log10 of the values on a log
// scale). edges has counts.size()+1 entries, in value units.
struct Bins {
  std::vector<double> edges;
  std::vector<int> counts;
};
Bins MakeBins(std::span<const double> values, int intervals, bool logScale);

}  // namespace korvel
