// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "field/covariance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel::field {

namespace {

// Below this a cell-to-length ratio counts as full correlation, above its
// inverse as no correlation: the covariance then differs from 1 (or 0) by less
// than about 1e-150, and the formulas below stay clear of overflow.
constexpr double kTinyRatio = 1e-150;
constexpr double kHugeRatio = 1e150;

// ---------------------------------------------------------------------------
// One axis, closed forms. A is the cell length over theta, k >= 0 the lag in
// cells, and 1e-150 <= A <= 1e150.

// exp(-2|xi|): with a = 2A the variance function is 2 (a + e^-a - 1) / a^2;
// two cells k >= 1 apart never overlap, which gives the product form.
double markovAxis(double A, int k) {
  const double a = 2.0 * A;
  if (k == 0) {
    if (a < 0.1) {  // the series of 2 sum (-a)^n / (n+2)!, free of cancellation
      double term = 0.5, sum = 0.0;
      for (int n = 0; n < 20; ++n) {
        sum += term;
        term *= -a / (n + 3);
      }
      return 2.0 * sum;
    }
    return 2.0 / a * (1.0 + std::expm1(-a) / a);
  }
  const double f = std::expm1(-a) / a;
  return (k > 1 ? std::exp(-(k - 1) * a) : 1.0) * f * f;
}

// (1 + 2|xi|)^-2: with l = 2A the variance function is 2 (l - ln(1 + l)) / l^2,
// and for k >= 1 the covariance is -ln(1 - q^2) / l^2 with q = l / (1 + k l).
double fractalAxis(double A, int k) {
  const double l = 2.0 * A;
  if (k == 0) {
    if (l < 0.1) {  // 2 sum (-l)^n / (n+2)
      double power = 1.0, sum = 0.0;
      for (int n = 0; n < 30; ++n) {
        sum += power / (n + 2);
        power *= -l;
      }
      return 2.0 * sum;
    }
    return 2.0 / l * (1.0 - std::log1p(l) / l);
  }
  const double q = l / (1.0 + k * l);
  if (q < 0.7) return -std::log1p(-q * q) / (l * l);
  // 1 - q^2 = (1 + q) (1 - q), with 1 - q formed without cancellation.
  const double oneMinusQ = (1.0 + (k - 1) * l) / (1.0 + k * l);
  return -(std::log1p(q) + std::log(oneMinusQ)) / (l * l);
}

// exp(-pi xi^2), variance function only: with u = sqrt(pi) A it is
// (sqrt(pi) u erf(u) + e^{-u^2} - 1) / u^2.
double gaussianVariance(double A) {
  const double u = std::sqrt(std::numbers::pi) * A;
  if (u < 1e-3) return 1.0 - u * u / 6.0 + u * u * u * u / 30.0;
  return (std::sqrt(std::numbers::pi) * u * std::erf(u) + std::expm1(-u * u)) / (u * u);
}

// ---------------------------------------------------------------------------
// Radial integration. In scaled coordinates xi_i = tau_i / theta_i the
// covariance is the integral of f(|xi|) against the product of the per-axis
// tent densities of the difference between a point of one cell and a point of
// the other. Each axis is split where its tent is linear, and each piece into
// sub-intervals that start at 0.25 scaled units and double away from the
// piece's end nearer the origin (capped at maxStep), so that every sub-interval
// is about as long as its distance from the singular point of f (the origin).
// The box touching the origin is mapped by Duffy's transformation, which
// removes the kink of f at r = 0. Every other box gets a tensor Gauss-Legendre
// rule.

struct Profile {
  double (*f)(double r);
  double maxStep;  // longest sub-interval, scaled units
  double cut;      // f(r) < kNegligible for r > cut
  // Boxes away from the origin may take fewer points (|f| <= 1 in the right
  // half plane); not the Gaussian, whose few 1D lags cost nothing anyway.
  bool lowOrders;
};

// Boxes whose bound f(r_min) * mass is below this are left out; the densities
// integrate to 1, so what is omitted is below this too (per box).
constexpr double kNegligible = 1e-18;
constexpr double kFirstStep = 0.25;
constexpr int kRegularOrder = 10;
constexpr int kCornerOrder = 12;
// Away from the origin a box may take fewer points per axis, down to this,
// when the error bound of orderFor stays under kRuleError (relative).
constexpr int kLowestOrder = 4;
constexpr double kRuleError = 1e-15;

double markovProfile(double r) { return std::exp(-2.0 * r); }
double fractalProfile(double r) {
  const double s = 1.0 + 2.0 * r;
  return 1.0 / (s * s);
}
double gaussianProfile(double r) { return std::exp(-std::numbers::pi * r * r); }

constexpr Profile kMarkovProfile{markovProfile, 2.0, 21.0, true};        // e^-42 < 1e-18
constexpr Profile kFractalProfile{fractalProfile, 1e300, 5.1e8, true};   // (1+2r)^-2 < 1e-18
constexpr Profile kGaussianProfile{gaussianProfile, 0.5, 3.7, false};    // e^-43 < 1e-18

// Gauss-Legendre nodes and weights on [0, 1].
struct Rule {
  std::vector<double> x, w;
};

Rule makeRule(int n) {
  Rule r;
  r.x.resize(static_cast<std::size_t>(n));
  r.w.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double z = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
    double dp = 0.0;
    for (int it = 0; it < 100; ++it) {
      double p0 = 1.0, p1 = z;
      for (int j = 2; j <= n; ++j) {
        const double p2 = ((2.0 * j - 1.0) * z * p1 - (j - 1.0) * p0) / j;
        p0 = p1;
        p1 = p2;
      }
      dp = n * (z * p1 - p0) / (z * z - 1.0);
      const double dz = p1 / dp;
      z -= dz;
      if (std::abs(dz) < 1e-16) break;
    }
    r.x[static_cast<std::size_t>(i)] = 0.5 * (1.0 - z);
    r.w[static_cast<std::size_t>(i)] = 1.0 / ((1.0 - z * z) * dp * dp);
  }
  return r;
}

// The rules of kLowestOrder..kRegularOrder points, and kCornerOrder.
const Rule& rule(int n) {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r(kCornerOrder + 1);
    for (int k = kLowestOrder; k <= kRegularOrder; ++k) r[static_cast<std::size_t>(k)] = makeRule(k);
    r[kCornerOrder] = makeRule(kCornerOrder);
    return r;
  }();
  return rules[static_cast<std::size_t>(n)];
}

// A sub-interval of one axis: scaled coordinates lo..hi, the tent density
// there as (alpha + beta t) / A with t = (xi - pieceStart) / A, and its nodes
// for every order from kLowestOrder to kRegularOrder.
struct Span {
  struct Nodes {
    std::vector<double> x2, w;  // squared node coordinates; weights times density
  };
  double lo = 0.0, hi = 0.0;
  bool atOrigin = false;
  double mass = 0.0;
  double A = 1.0, alpha = 0.0, beta = 0.0, pieceStart = 0.0;
  std::array<Nodes, kRegularOrder + 1> nodes;
  double density(double xi) const { return (alpha + beta * ((xi - pieceStart) / A)) / A; }
};

// The fewest Gauss-Legendre points on the span [lo, hi] of one axis for which
// the error bound stays below kRuleError times the box's largest value
// f(rMin), when the other axes of the box start at distance c from the origin.
// In this variable the integrand f(sqrt(x^2 + c'^2)), c' >= c, is analytic
// except at x = +-i c': inside the Bernstein ellipse of the interval through
// i c the square root keeps Re >= 0, so |f| <= 1 there for the Markov and the
// fractal-type profiles, and the tent density grows at most like rho + 1.
// The error of n points is then at most about
// (64/15) (rho + 1) rho^-2n / (rho^2 - 1) (Trefethen, Approximation Theory and
// Approximation Practice, ch. 19).
int orderFor(double lo, double hi, double c, double rMin, const Profile& p) {
  if (!p.lowOrders) return kRegularOrder;
  const double h = 0.5 * (hi - lo);
  const double s = 0.5 * (std::hypot(hi, c) + std::hypot(lo, c)) / h;
  if (!(s > 1.0 + 1e-9)) return kRegularOrder;
  const double rho = s + std::sqrt(s * s - 1.0);
  const double target = kRuleError * p.f(rMin);
  for (int n = kLowestOrder; n < kRegularOrder; ++n)
    if (64.0 / 15.0 * (rho + 1.0) * std::pow(rho, -2.0 * n) / (rho * rho - 1.0) <= target) return n;
  return kRegularOrder;
}

void addPiece(std::vector<Span>& out, double A, double start, double alpha, double beta, const Profile& p) {
  const double end = start + A;
  double x = start;
  while (x < end && x <= p.cut) {
    double next = x == start ? start + kFirstStep : start + 2.0 * (x - start);
    next = std::min({next, x + p.maxStep, end});
    if (!(next > x)) next = end;
    Span s;
    s.lo = x;
    s.hi = next;
    s.atOrigin = x == 0.0;
    s.A = A;
    s.alpha = alpha;
    s.beta = beta;
    s.pieceStart = start;
    const double t0 = (x - start) / A, t1 = (next - start) / A;
    s.mass = alpha * (t1 - t0) + beta * 0.5 * (t1 * t1 - t0 * t0);
    for (int n = kLowestOrder; n <= kRegularOrder; ++n) {
      const Rule& g = rule(n);
      Span::Nodes& nodes = s.nodes[static_cast<std::size_t>(n)];
      for (std::size_t i = 0; i < g.x.size(); ++i) {
        const double xi = x + (next - x) * g.x[i];
        nodes.x2.push_back(xi * xi);
        nodes.w.push_back((next - x) * g.w[i] * s.density(xi));
      }
    }
    out.push_back(std::move(s));
    x = next;
  }
}

std::vector<Span> axisSpans(double A, int k, const Profile& p) {
  std::vector<Span> spans;
  if (k == 0) {
    addPiece(spans, A, 0.0, 2.0, -2.0, p);  // both halves of the even tent
  } else {
    addPiece(spans, A, (k - 1) * A, 0.0, 1.0, p);
    addPiece(spans, A, k * A, 1.0, -1.0, p);
  }
  return spans;
}

// The box [0, h_0] x ... at the origin, split into one pyramid per axis j
// (the one where xi_j / h_j is largest) and each mapped to the unit cube by
// xi_j = h_j u, xi_i = h_i u v_i. The Jacobian u^(d-1) cancels the kink.
double cornerBox(const std::vector<const Span*>& box, const Profile& p) {
  const int d = static_cast<int>(box.size());
  const Rule& g = rule(kCornerOrder);
  const int n = static_cast<int>(g.x.size());
  double hprod = 1.0;
  for (const Span* s : box) hprod *= s->hi;
  double total = 0.0;
  for (int j = 0; j < d; ++j) {
    int others = 1;
    for (int i = 1; i < d; ++i) others *= n;
    for (int iu = 0; iu < n; ++iu) {
      const double u = g.x[static_cast<std::size_t>(iu)];
      const double uw = g.w[static_cast<std::size_t>(iu)] * std::pow(u, d - 1);
      for (int m = 0; m < others; ++m) {
        double r2 = 0.0, w = uw;
        int rest = m;
        for (int i = 0; i < d; ++i) {
          double xi;
          if (i == j) {
            xi = box[static_cast<std::size_t>(i)]->hi * u;
          } else {
            const std::size_t iv = static_cast<std::size_t>(rest % n);
            rest /= n;
            xi = box[static_cast<std::size_t>(i)]->hi * u * g.x[iv];
            w *= g.w[iv];
          }
          r2 += xi * xi;
          w *= box[static_cast<std::size_t>(i)]->density(xi);
        }
        total += w * p.f(std::sqrt(r2));
      }
    }
  }
  return total * hprod;
}

// A box away from the origin: a tensor Gauss-Legendre rule, with per axis
// the order that orderFor finds enough.
double regularBox(const std::vector<const Span*>& box, const Profile& p) {
  const std::size_t d = box.size();
  double lo2 = 0.0;
  for (const Span* s : box) lo2 += s->lo * s->lo;
  auto nodesOf = [&](std::size_t axis) -> const Span::Nodes& {
    const Span& s = *box[axis];
    const double c = std::sqrt(std::max(0.0, lo2 - s.lo * s.lo));
    return s.nodes[static_cast<std::size_t>(orderFor(s.lo, s.hi, c, std::sqrt(lo2), p))];
  };
  const Span::Nodes& a = nodesOf(0);
  double total = 0.0;
  if (d == 1) {
    for (std::size_t i = 0; i < a.w.size(); ++i) total += a.w[i] * p.f(std::sqrt(a.x2[i]));
  } else if (d == 2) {
    const Span::Nodes& b = nodesOf(1);
    for (std::size_t i = 0; i < a.w.size(); ++i) {
      double inner = 0.0;
      for (std::size_t j = 0; j < b.w.size(); ++j) inner += b.w[j] * p.f(std::sqrt(a.x2[i] + b.x2[j]));
      total += a.w[i] * inner;
    }
  } else {
    const Span::Nodes& b = nodesOf(1);
    const Span::Nodes& c = nodesOf(2);
    for (std::size_t i = 0; i < a.w.size(); ++i) {
      double middle = 0.0;
      for (std::size_t j = 0; j < b.w.size(); ++j) {
        double inner = 0.0;
        const double ab = a.x2[i] + b.x2[j];
        for (std::size_t l = 0; l < c.w.size(); ++l) inner += c.w[l] * p.f(std::sqrt(ab + c.x2[l]));
        middle += b.w[j] * inner;
      }
      total += a.w[i] * middle;
    }
  }
  return total;
}

// A[i] in [1e-150, 1e150], k[i] >= 0, one to three axes.
double radialAverage(const std::vector<double>& A, const std::vector<int>& k, const Profile& p) {
  const std::size_t d = A.size();
  if (d == 0) return 1.0;
  std::vector<std::vector<Span>> axes;
  for (std::size_t i = 0; i < d; ++i) {
    axes.push_back(axisSpans(A[i], k[i], p));
    if (axes.back().empty()) return 0.0;  // every point pair beyond the cut
  }
  std::vector<std::size_t> index(d, 0);
  std::vector<const Span*> box(d);
  double total = 0.0;
  for (;;) {
    double r2 = 0.0, mass = 1.0;
    bool corner = true;
    for (std::size_t i = 0; i < d; ++i) {
      const Span& s = axes[i][index[i]];
      box[i] = &s;
      r2 += s.lo * s.lo;
      mass *= s.mass;
      corner = corner && s.atOrigin;
    }
    if (p.f(std::sqrt(r2)) * mass >= kNegligible) total += corner ? cornerBox(box, p) : regularBox(box, p);
    std::size_t i = 0;
    while (i < d && ++index[i] == axes[i].size()) index[i++] = 0;
    if (i == d) break;
  }
  return total;
}

// The axes that enter an integral or product, after the lengths 0 and
// the extreme ratios are dealt with.
struct Axes {
  std::vector<double> A;
  std::vector<int> k;
  bool zero = false;  // the covariance is 0 outright
};

Axes reduceAxes(const std::array<double, 3>& theta, int dims, std::span<const double> cell, std::span<const int> lag) {
  if (static_cast<int>(cell.size()) != dims || static_cast<int>(lag.size()) != dims)
    throw std::invalid_argument("cell size and lag need one value per axis");
  Axes out;
  for (int i = 0; i < dims; ++i) {
    const double c = cell[static_cast<std::size_t>(i)];
    if (!(c > 0.0) || !std::isfinite(c)) throw std::invalid_argument("cell sizes must be positive and finite");
    const int k = std::abs(lag[static_cast<std::size_t>(i)]);
    const double t = theta[static_cast<std::size_t>(i)];
    if (t == 0.0) {  // independent cells, the field constant within one along this axis
      if (k != 0) out.zero = true;
      continue;
    }
    const double A = c / t;
    if (A > kHugeRatio) {  // theta -> 0: every covariance, the variance too, goes to 0
      out.zero = true;
      continue;
    }
    if (A < kTinyRatio) continue;  // full correlation along this axis
    out.A.push_back(A);
    out.k.push_back(k);
  }
  return out;
}

}  // namespace

std::optional<CovarianceName> findCovarianceName(std::string_view name) {
  for (const CovarianceName& n : kCovarianceNames)
    if (n.name == name) return n;
  return std::nullopt;
}

Covariance::Covariance(CovarianceModel model, std::span<const double> lengths)
    : model_(model), dims_(static_cast<int>(lengths.size())) {
  if (dims_ < 1 || dims_ > 3) throw std::invalid_argument("a covariance function has one to three axes");
  for (int i = 0; i < dims_; ++i) {
    const double t = lengths[static_cast<std::size_t>(i)];
    if (!(t >= 0.0)) throw std::invalid_argument("correlation lengths must be 0 or positive");
    theta_[static_cast<std::size_t>(i)] = t;
  }
}

Covariance Covariance::fromName(std::string_view name, std::span<const double> lengths) {
  const auto entry = findCovarianceName(name);
  if (!entry) throw std::invalid_argument("unknown covariance function '" + std::string(name) + "'");
  if (static_cast<int>(lengths.size()) != entry->dimensions)
    throw std::invalid_argument("covariance function '" + std::string(name) + "' takes " +
                                std::to_string(entry->dimensions) + " correlation lengths");
  return Covariance(entry->model, lengths);
}

bool Covariance::separable() const {
  return model_ == CovarianceModel::MarkovSeparable || model_ == CovarianceModel::Gaussian ||
         model_ == CovarianceModel::FractalSeparable;
}

double Covariance::point(std::span<const double> tau) const {
  if (static_cast<int>(tau.size()) != dims_) throw std::invalid_argument("the lag needs one value per axis");
  double r2 = 0.0, l1 = 0.0, fractal = 1.0;
  for (int i = 0; i < dims_; ++i) {
    const double t = theta_[static_cast<std::size_t>(i)];
    const double x = std::abs(tau[static_cast<std::size_t>(i)]);
    if (t == 0.0) {
      if (x != 0.0) return 0.0;
      continue;
    }
    const double xi = x / t;
    r2 += xi * xi;
    l1 += xi;
    fractal *= fractalProfile(xi);
  }
  switch (model_) {
    case CovarianceModel::MarkovIsotropic:
      return markovProfile(std::sqrt(r2));
    case CovarianceModel::MarkovSeparable:
      return std::exp(-2.0 * l1);
    case CovarianceModel::Gaussian:
      return std::exp(-std::numbers::pi * r2);
    case CovarianceModel::FractalIsotropic:
      return fractalProfile(std::sqrt(r2));
    case CovarianceModel::FractalSeparable:
      return fractal;
  }
  return 0.0;
}

double Covariance::cellAverage(std::span<const double> cell, std::span<const int> lag) const {
  const Axes axes = reduceAxes(theta_, dims_, cell, lag);
  if (axes.zero) return 0.0;
  switch (model_) {
    case CovarianceModel::MarkovIsotropic:
      return radialAverage(axes.A, axes.k, kMarkovProfile);
    case CovarianceModel::FractalIsotropic:
      return radialAverage(axes.A, axes.k, kFractalProfile);
    case CovarianceModel::MarkovSeparable:
    case CovarianceModel::FractalSeparable:
    case CovarianceModel::Gaussian: {
      double product = 1.0;
      for (std::size_t i = 0; i < axes.A.size(); ++i) {
        const double A = axes.A[i];
        const int k = axes.k[i];
        if (model_ == CovarianceModel::MarkovSeparable) {
          product *= markovAxis(A, k);
        } else if (model_ == CovarianceModel::FractalSeparable) {
          product *= fractalAxis(A, k);
        } else {
          product *= k == 0 ? gaussianVariance(A) : radialAverage({A}, {k}, kGaussianProfile);
        }
      }
      return product;
    }
  }
  return 0.0;
}

double Covariance::cellAverageByQuadrature(std::span<const double> cell, std::span<const int> lag) const {
  const Profile* p = nullptr;
  switch (model_) {
    case CovarianceModel::MarkovIsotropic:
      p = &kMarkovProfile;
      break;
    case CovarianceModel::FractalIsotropic:
      p = &kFractalProfile;
      break;
    case CovarianceModel::Gaussian:
      p = &kGaussianProfile;
      break;
    default:
      throw std::logic_error("no radial quadrature for a separable Markov or fractal model");
  }
  const Axes axes = reduceAxes(theta_, dims_, cell, lag);
  if (axes.zero) return 0.0;
  return radialAverage(axes.A, axes.k, *p);
}

}  // namespace korvel::field
