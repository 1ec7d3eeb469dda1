// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/dataline.h"

namespace korvel {

namespace {

// NaN is the result for arguments outside each function's domain.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// kEps is the relative size at which a term or a Lentz factor counts as converged. kTiny replaces
// a denominator near zero, so the Lentz steps never divide by zero. kMaxIterations caps every
// loop; the value reached by then is returned.
constexpr double kEps = 1e-15;
constexpr double kTiny = 1e-300;
constexpr int kMaxIterations = 10000;

// P(a,x) by its power series; good for x < a + 1.
double GammaPSeries(double a, double x) {
  // The sum of x^n/(a(a+1)...(a+n)) for n from 0, starting from the term 1/a.
  double term = 1.0 / a, sum = term;
  for (int n = 1; n < kMaxIterations; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEps) break;
  }
  // The factor e^-x x^a / Gamma(a) is formed in logarithms, so large a or x do not overflow before
  // the exponential.
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a,x) by its continued fraction (modified Lentz); good for x >= a + 1.
double GammaQFraction(double a, double x) {
  // Lentz's method starts with c at 1/kTiny and d at 1/b. Each step multiplies h by d*c, with
  // coefficient -i(i-a) and b growing by 2.
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < kMaxIterations; ++i) {
    double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kEps) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// Continued fraction of the incomplete beta function (modified Lentz).
double BetaFraction(double a, double b, double x) {
  // Each m does two steps: the even coefficient m(b-m)x/((a+2m-1)(a+2m)), then the odd one
  // -(a+m)(a+b+m)x/((a+2m)(a+2m+1)).
  double qab = a + b, qap = a + 1.0, qam = a - 1.0;
  double c = 1.0;
  double d = 1.0 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1.0 / d;
  double h = d;
  for (int m = 1; m < kMaxIterations; ++m) {
    int m2 = 2 * m;
    double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kEps) break;
  }
  return h;
}

// The log of B(a,b) comes from lgamma, so the beta function itself never overflows.
double LogBeta(double a, double b) { return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b); }

struct DistInfo {
  const char* name;
  int parameters;
};
// The table is indexed by the enum's numeric value, so its order must match DistKind. The
// parameter counts feed the degrees of freedom in ChiSquareFit.
constexpr DistInfo kDistInfo[kDistKinds] = {
    {"normal", 2}, {"lognormal", 2}, {"exponential", 1}, {"beta", 4}, {"gamma", 2}, {"uniform", 2},
};

}  // namespace

double RegularizedGammaP(double a, double x) {
  // Negated comparisons also send a NaN argument to NaN.
  if (!(a > 0) || !(x >= 0)) return kNaN;
  if (x == 0) return 0.0;
  if (std::isinf(x)) return 1.0;
  // For a = 2 and x = 1, x is below a+1 = 3, so the series is used. From x = 3 on, the complement
  // of the continued fraction is used.
  return x < a + 1.0 ? GammaPSeries(a, x) : 1.0 - GammaQFraction(a, x);
}

double RegularizedGammaQ(double a, double x) {
  if (!(a > 0) || !(x >= 0)) return kNaN;
  if (x == 0) return 1.0;
  if (std::isinf(x)) return 0.0;
  return x < a + 1.0 ? 1.0 - GammaPSeries(a, x) : GammaQFraction(a, x);
}

double RegularizedBeta(double a, double b, double x) {
  if (!(a > 0) || !(b > 0) || !(x >= 0) || !(x <= 1)) return kNaN;
  if (x == 0) return 0.0;
  if (x == 1) return 1.0;
  // front is x^a (1-x)^b / B(a,b), formed in logarithms; log1p keeps 1-x exact for small x.
  double front = std::exp(a * std::log(x) + b * std::log1p(-x) - LogBeta(a, b));
  // The fraction converges fast below (a+1)/(a+b+2); above it, the symmetry I_x(a,b) = 1 -
  // I_(1-x)(b,a) is used. For a = b = 2 the split is at 0.5, so x = 0.3 goes direct.
  if (x < (a + 1.0) / (a + b + 2.0)) return front * BetaFraction(a, b, x) / a;
  return 1.0 - front * BetaFraction(b, a, 1.0 - x) / b;
}

// The erfc form keeps full relative precision far in the lower tail, where 1+erf(z) would cancel.
double NormalCdf(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

// Acklam's rational approximation (relative error below 1.2e-9), then one
// Halley step on the exact distribution function, which brings it to about
// full double precision.
double InverseNormalCdf(double p) {
  if (!(p >= 0) || !(p <= 1)) return kNaN;
  if (p == 0) return -std::numeric_limits<double>::infinity();
  if (p == 1) return std::numeric_limits<double>::infinity();
  static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                                 1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
  static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                 6.680131188771972e+01, -1.328068155288572e+01};
  static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                 -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
  static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                 3.754408661907416e+00};
  // Below kLow and above 1-kLow the tail formulas in q = sqrt(-2 ln p) are used; between them, the
  // central formula in p-0.5.
  constexpr double kLow = 0.02425;
  double x;
  if (p < kLow) {
    double q = std::sqrt(-2 * std::log(p));
    x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
        ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
  } else if (p <= 1 - kLow) {
    double q = p - 0.5, r = q * q;
    x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
        (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
  } else {
    // log1p(-p) gives ln(1-p) without losing the small 1-p.
    double q = std::sqrt(-2 * std::log1p(-p));
    // The upper tail is the lower-tail formula negated, by the normal's symmetry.
    x = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
        ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
  }
  // The step works on whichever tail is smaller, where the residual keeps
  // its precision.
  // F(x) - p; above one half, 1 - p is exact.
  const double e = p < 0.5 ? NormalCdf(x) - p : (1 - p) - NormalCdf(-x);
  // u is the residual divided by the density at x, and the return is the Halley correction. When x
  // is already exact, e is 0 and x comes back unchanged.
  double u = e * std::sqrt(2 * std::numbers::pi) * std::exp(x * x / 2);
  return x - u / (1 + x * u / 2);
}

double ChiSquarePValue(double chi2, int df) {
  if (df < 1 || std::isnan(chi2)) return kNaN;
  // A statistic of 0 or below has the whole distribution above it. With df = 2, the result is
  // e^(-chi2/2), so chi2 = 2 gives about 0.368.
  if (chi2 <= 0) return 1.0;
  return RegularizedGammaQ(0.5 * df, 0.5 * chi2);
}

Summary Summarize(std::span<const double> data) {
  Summary s;
  s.n = data.size();
  if (data.empty()) return s;
  auto [lo, hi] = std::minmax_element(data.begin(), data.end());
  s.min = *lo;
  s.max = *hi;
  double sum = 0;
  for (double v : data) sum += v;
  // The mean is computed first and the squares of deviations from it second. For a single value sd
  // stays 0.
  s.mean = sum / data.size();
  if (data.size() > 1) {
    double ss = 0;
    for (double v : data) ss += (v - s.mean) * (v - s.mean);
    s.sd = std::sqrt(ss / (data.size() - 1));
  }
  return s;
}

const char* DistName(DistKind kind) { return kDistInfo[static_cast<int>(kind)].name; }
int DistParameterCount(DistKind kind) { return kDistInfo[static_cast<int>(kind)].parameters; }

double Distribution::pdf(double x) const {
  switch (kind) {
    case DistKind::Normal: {
      double z = (x - p[0]) / p[1];
      return std::exp(-0.5 * z * z) / (p[1] * std::sqrt(2 * std::numbers::pi));
    }
    case DistKind::Lognormal: {
      if (x <= 0) return 0.0;
      double z = (std::log(x) - p[0]) / p[1];
      return std::exp(-0.5 * z * z) / (x * p[1] * std::sqrt(2 * std::numbers::pi));
    }
    case DistKind::Exponential:
      // The rate is p[0]; the density is 0 below 0.
      return x < 0 ? 0.0 : p[0] * std::exp(-p[0] * x);
    case DistKind::Beta: {
      double width = p[3] - p[2];
      // The beta density on u in (0,1) is divided by the width to give a density in x; both bounds
      // and anything outside them give 0.
      double u = (x - p[2]) / width;
      if (u <= 0 || u >= 1) return 0.0;
      return std::exp((p[0] - 1) * std::log(u) + (p[1] - 1) * std::log1p(-u) - LogBeta(p[0], p[1])) / width;
    }
    case DistKind::Gamma:
      if (x <= 0) return 0.0;
      // The gamma density x^(k-1) e^(-x/theta) / (Gamma(k) theta^k) is formed in logarithms, with
      // shape k = p[0] and scale theta = p[1].
      return std::exp((p[0] - 1) * std::log(x) - x / p[1] - std::lgamma(p[0]) - p[0] * std::log(p[1]));
    case DistKind::Uniform:
      return (x < p[0] || x > p[1]) ? 0.0 : 1.0 / (p[1] - p[0]);
  }
  // The switch only falls through for a kind outside the enumerators.
  return 0.0;
}

double Distribution::cdf(double x) const {
  switch (kind) {
    case DistKind::Normal:
      return NormalCdf((x - p[0]) / p[1]);
    case DistKind::Lognormal:
      return x <= 0 ? 0.0 : NormalCdf((std::log(x) - p[0]) / p[1]);
    case DistKind::Exponential:
      // -expm1(-rate x) is 1-e^(-rate x) without cancellation when rate x is small.
      return x <= 0 ? 0.0 : -std::expm1(-p[0] * x);
    case DistKind::Beta: {
      double u = (x - p[2]) / (p[3] - p[2]);
      return u <= 0 ? 0.0 : u >= 1 ? 1.0 : RegularizedBeta(p[0], p[1], u);
    }
    case DistKind::Gamma:
      // The gamma distribution function is P(shape, x/scale).
      return x <= 0 ? 0.0 : RegularizedGammaP(p[0], x / p[1]);
    case DistKind::Uniform:
      return x <= p[0] ? 0.0 : x >= p[1] ? 1.0 : (x - p[0]) / (p[1] - p[0]);
  }
  return 0.0;
}

std::string Distribution::describe() const {
  switch (kind) {
    case DistKind::Normal:
      return strformat("normal: mean = %.4g, sd = %.4g", p[0], p[1]);
    case DistKind::Lognormal:
      return strformat("lognormal: mean ln = %.4g, sd ln = %.4g", p[0], p[1]);
    case DistKind::Exponential:
      return strformat("exponential: rate = %.4g", p[0]);
    case DistKind::Beta:
      return strformat("beta: p = %.4g, q = %.4g on [%.4g, %.4g]", p[0], p[1], p[2], p[3]);
    case DistKind::Gamma:
      return strformat("gamma: shape = %.4g, scale = %.4g", p[0], p[1]);
    case DistKind::Uniform:
      return strformat("uniform on [%.4g, %.4g]", p[0], p[1]);
  }
  return {};
}

std::optional<Distribution> FitDistribution(DistKind kind, std::span<const double> data, std::string& error) {
  Distribution d;
  d.kind = kind;
  const char* name = DistName(kind);
  // With fewer than two values the n-1 divisor of the standard deviation and of widen would be
  // zero.
  if (data.size() < 2) {
    error = std::string("too few values to fit a ") + name + " distribution";
    return std::nullopt;
  }
  Summary s = Summarize(data);
  const bool needsPositive = kind == DistKind::Lognormal || kind == DistKind::Exponential || kind == DistKind::Gamma;
  // The negated test also refuses a NaN minimum.
  if (needsPositive && !(s.min > 0)) {
    error = std::string("a ") + name + " distribution needs positive values";
    return std::nullopt;
  }
  if (!(s.sd > 0)) {
    error = std::string("the values have no spread, so no ") + name + " distribution fits";
    return std::nullopt;
  }
  // For {1,2,3,4,5} the range is 4 and n-1 is 4, so widen is 1 and the uniform fit is [0, 6].
  const double widen = (s.max - s.min) / (s.n - 1);
  switch (kind) {
    case DistKind::Normal:
      d.p[0] = s.mean;
      d.p[1] = s.sd;
      break;
    case DistKind::Lognormal: {
      std::vector<double> logs(data.begin(), data.end());
      for (double& v : logs) v = std::log(v);
      Summary ls = Summarize(logs);
      d.p[0] = ls.mean;
      d.p[1] = ls.sd;
      if (!(d.p[1] > 0)) {
        error = "the values have no spread, so no lognormal distribution fits";
        return std::nullopt;
      }
      break;
    }
    case DistKind::Exponential:
      d.p[0] = 1.0 / s.mean;
      break;
    case DistKind::Beta: {
      d.p[2] = s.min - widen;
      d.p[3] = s.max + widen;
      double width = d.p[3] - d.p[2];
      // The mean and the variance are scaled to [0,1] for the moment fit. For {1,...,5} on [0,6],
      // m is 0.5 and v is 2.5/36. That makes common 2.6, so both shapes are 1.3.
      double m = (s.mean - d.p[2]) / width;
      double v = (s.sd / width) * (s.sd / width);
      double common = m * (1 - m) / v - 1;
      if (!(common > 0)) {
        error = "the values are too spread for a beta distribution";
        return std::nullopt;
      }
      d.p[0] = m * common;
      d.p[1] = (1 - m) * common;
      break;
    }
    case DistKind::Gamma:
      // Gamma by moments: shape is mean^2/variance and scale is variance/mean. A mean of 3 and
      // variance of 2.5 give shape 3.6 and scale 0.833.
      d.p[0] = s.mean * s.mean / (s.sd * s.sd);
      d.p[1] = s.sd * s.sd / s.mean;
      break;
    case DistKind::Uniform:
      d.p[0] = s.min - widen;
      d.p[1] = s.max + widen;
      break;
  }
  return d;
}

double AndersonDarling(std::span<const double> sample, const std::function<double(double)>& cdf) {
  std::vector<double> x(sample.begin(), sample.end());
  std::sort(x.begin(), x.end());
  const std::size_t n = x.size();
  if (n == 0) return kNaN;
  std::vector<double> F(n);
  // The clamp keeps both logarithms finite when cdf gives 0 or 1 in the tails.
  for (std::size_t i = 0; i < n; ++i) F[i] = std::clamp(cdf(x[i]), 1e-300, 1.0 - 1e-16);
  double sum = 0;
  // With 0-based i, (2i+1) is the usual weight 2i-1, and F[n-1-i] pairs the smallest value with
  // the largest.
  for (std::size_t i = 0; i < n; ++i) sum += (2.0 * i + 1.0) * (std::log(F[i]) + std::log1p(-F[n - 1 - i]));
  return -static_cast<double>(n) - sum / n;
}

ChiSquareResult ChiSquareFit(std::span<const double> edges, std::span<const int> counts, const Distribution& dist) {
  ChiSquareResult r;
  const std::size_t k = counts.size();
  // Sizes that do not match return the default result: statistic 0, df 0, not valid.
  if (k == 0 || edges.size() != k + 1) return r;
  long n = 0;
  for (int c : counts) n += c;

  // Neighbouring intervals are pooled until each class expects at least
  // kMinExpected values; a short remainder joins the last class.
  struct Class {
    double expected = 0;
    long observed = 0;
  };
  std::vector<Class> classes;
  Class open;
  double lowerF = 0.0;
  for (std::size_t i = 0; i < k; ++i) {
    // lowerF starts at 0 and the last upper bound is taken as 1, so the first and last intervals
    // take in the tails.
    double upperF = i + 1 == k ? 1.0 : dist.cdf(edges[i + 1]);
    // max(0, ...) keeps an interval's expected count from going negative.
    open.expected += n * std::max(0.0, upperF - lowerF);
    open.observed += counts[i];
    lowerF = upperF;
    // With n = 20 and interval probabilities 0.1, 0.2, 0.4, 0.2 and 0.1, the expected counts are
    // 2, 4, 8, 4 and 2. They pool into three classes of 6, 8 and 6.
    if (open.expected >= kMinExpected) {
      classes.push_back(open);
      open = Class{};
    }
  }
  // If no class reached kMinExpected, the remainder becomes the only class.
  if (open.expected > 0 || open.observed > 0) {
    if (classes.empty()) {
      classes.push_back(open);
    } else {
      classes.back().expected += open.expected;
      classes.back().observed += open.observed;
    }
  }

  int withData = 0;
  for (const Class& c : classes) {
    if (c.observed > 0) ++withData;
    double diff = c.observed - c.expected;
    // A class expecting nothing but holding values makes the statistic infinite, and the p-value
    // then becomes 0.
    if (c.expected > 0)
      r.statistic += diff * diff / c.expected;
    else if (c.observed > 0)
      r.statistic = std::numeric_limits<double>::infinity();
  }
  // A normal fit with three classes holding data gets df 3-1-2 = 0, so the result is not valid and
  // its p-value is NaN.
  r.df = withData - 1 - DistParameterCount(dist.kind);
  r.valid = r.df >= 1;
  r.pValue = r.valid ? (std::isinf(r.statistic) ? 0.0 : ChiSquarePValue(r.statistic, r.df)) : kNaN;
  return r;
}

Bins MakeBins(std::span<const double> values, int intervals, bool logScale) {
  Bins b;
  if (values.empty() || intervals < 1) return b;
  auto t = [&](double v) { return logScale ? std::log10(v) : v; };
  auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  double tlo = t(*lo), thi = t(*hi);
  if (!(thi > tlo)) {
    // When all values are equal the range is widened around them. A linear 4 gives [3.8, 4.2] and
    // a linear 0 gives [-0.5, 0.5]; on a log scale it is 0.05 decades each side.
    double half = logScale ? 0.05 : (tlo != 0 ? 0.05 * std::fabs(tlo) : 0.5);
    tlo -= half;
    thi += half;
  }
  const double width = (thi - tlo) / intervals;
  b.counts.assign(intervals, 0);
  for (int i = 0; i <= intervals; ++i) {
    // The last edge is set to thi itself, so rounding of tlo + intervals*width cannot leave it
    // below the maximum.
    double te = i == intervals ? thi : tlo + i * width;
    b.edges.push_back(logScale ? std::pow(10.0, te) : te);
  }
  for (double v : values) {
    // The maximum gives an index equal to intervals and is clamped into the last bin; a NaN index
    // is counted in bin 0.
    double i = std::floor((t(v) - tlo) / width);
    b.counts[static_cast<int>(std::clamp(std::isnan(i) ? 0.0 : i, 0.0, intervals - 1.0))]++;
  }
  return b;
}

}  // namespace korvel
