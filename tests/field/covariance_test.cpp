// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Covariance functions and covariances of cell averages, checked against
// closed forms written out here, brute-force integrals over the two cells, the
// limits in the correlation length, and a Cholesky factorisation.
#include "field/covariance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel::field {
namespace {

using Model = CovarianceModel;
constexpr double kPi = std::numbers::pi;

std::vector<double> vec(std::initializer_list<double> v) { return v; }
std::vector<int> lags(std::initializer_list<int> v) { return v; }

double cellCov(Model m, std::vector<double> theta, std::vector<double> cell, std::vector<int> lag) {
  return Covariance(m, theta).cellAverage(cell, lag);
}

// Brute force: the product midpoint rule over both cells, n points per axis
// and cell, Richardson-extrapolated from n and 2n. Cell A is centred at the
// origin, cell B at lag * cell.
double bruteForce(const Covariance& c, const std::vector<double>& cell, const std::vector<int>& lag, int n) {
  const std::size_t d = cell.size();
  auto run = [&](int m) {
    const std::size_t perCell = static_cast<std::size_t>(std::pow(m, static_cast<double>(d)));
    std::vector<std::array<double, 3>> pa(perCell), pb(perCell);
    for (std::size_t p = 0; p < perCell; ++p) {
      std::size_t rest = p;
      for (std::size_t i = 0; i < d; ++i) {
        const double x = (-0.5 + (static_cast<double>(rest % static_cast<std::size_t>(m)) + 0.5) / m) * cell[i];
        rest /= static_cast<std::size_t>(m);
        pa[p][i] = x;
        pb[p][i] = x + lag[i] * cell[i];
      }
    }
    double sum = 0.0;
    std::array<double, 3> tau{};
    for (const auto& b : pb)
      for (const auto& a : pa) {
        for (std::size_t i = 0; i < d; ++i) tau[i] = b[i] - a[i];
        sum += c.point(std::span<const double>(tau.data(), d));
      }
    return sum / (static_cast<double>(perCell) * static_cast<double>(perCell));
  };
  const double coarse = run(n), fine = run(2 * n);
  return (4.0 * fine - coarse) / 3.0;
}

TEST(CovarianceNames, TableMapsEveryDataFileName) {
  struct Case {
    const char* name;
    Model model;
    int dims;
  };
  const Case cases[] = {{"dlavx2", Model::MarkovIsotropic, 2},  {"dlsep2", Model::MarkovSeparable, 2},
                        {"dlspx2", Model::Gaussian, 2},         {"dlafr2", Model::FractalIsotropic, 2},
                        {"dlsfr2", Model::FractalSeparable, 2}, {"dlavx3", Model::MarkovIsotropic, 3},
                        {"dlsep3", Model::MarkovSeparable, 3},  {"dlspx3", Model::Gaussian, 3},
                        {"dlafs3", Model::FractalIsotropic, 3}, {"dlsfr3", Model::FractalSeparable, 3}};
  for (const Case& c : cases) {
    const auto found = findCovarianceName(c.name);
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(found->model, c.model) << c.name;
    EXPECT_EQ(found->dimensions, c.dims) << c.name;
  }
  for (const char* bad : {"", "dlavx", "dlafr3", "dlafs2", "DLAVX2", "dlavx2 "})
    EXPECT_FALSE(findCovarianceName(bad)) << bad;
  EXPECT_THROW(Covariance::fromName("dlavx3", vec({1, 1})), std::invalid_argument);
  EXPECT_THROW(Covariance::fromName("dlxxx2", vec({1, 1})), std::invalid_argument);
  EXPECT_THROW(Covariance(Model::Gaussian, vec({1, -1})), std::invalid_argument);
  EXPECT_THROW(Covariance(Model::Gaussian, vec({1, std::nan("")})), std::invalid_argument);
}

// The lengths are scales of fluctuation: rho integrates to theta along each
// axis. The line integral is taken with tau = theta t / (1 - t), t in [0, 1).
TEST(CovarianceFunctions, LengthIsTheScaleOfFluctuationAlongEachAxis) {
  const std::vector<double> theta{1.5, 0.4, 3.0};
  for (Model m : {Model::MarkovIsotropic, Model::MarkovSeparable, Model::Gaussian, Model::FractalIsotropic,
                  Model::FractalSeparable}) {
    const Covariance c(m, theta);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const int n = 200000;  // midpoint rule in t
      double sum = 0.0;
      for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        std::vector<double> tau(3, 0.0);
        tau[axis] = theta[axis] * t / (1.0 - t);
        sum += c.point(tau) * theta[axis] / ((1.0 - t) * (1.0 - t));
      }
      EXPECT_NEAR(2.0 * sum / n, theta[axis], 1e-6 * theta[axis]) << static_cast<int>(m) << " axis " << axis;
    }
  }
}

TEST(CovarianceFunctions, PointValuesByHand) {
  // tau = (1, 2) with theta = (2, 4): xi = (0.5, 0.5), r = sqrt(0.5), sum |xi| = 1.
  const std::vector<double> tau{1.0, -2.0}, theta{2.0, 4.0};
  const double r = std::sqrt(0.5);
  EXPECT_NEAR(Covariance(Model::MarkovIsotropic, theta).point(tau), std::exp(-2.0 * r), 1e-15);
  EXPECT_NEAR(Covariance(Model::MarkovSeparable, theta).point(tau), std::exp(-2.0), 1e-15);
  EXPECT_NEAR(Covariance(Model::Gaussian, theta).point(tau), std::exp(-kPi * 0.5), 1e-15);
  EXPECT_NEAR(Covariance(Model::FractalIsotropic, theta).point(tau), 1.0 / std::pow(1.0 + 2.0 * r, 2), 1e-15);
  EXPECT_NEAR(Covariance(Model::FractalSeparable, theta).point(tau), 1.0 / 16.0, 1e-15);
  // A length of 0: correlated only at zero lag along that axis.
  const Covariance zero(Model::MarkovIsotropic, vec({0.0, 4.0}));
  EXPECT_EQ(zero.point(vec({1e-9, 0.0})), 0.0);
  EXPECT_NEAR(zero.point(vec({0.0, 2.0})), std::exp(-1.0), 1e-15);
}

// One axis, against Vanmarcke's variance function gamma(T) = 2 (a + e^-a - 1) / a^2,
// a = 2 T / theta, and the covariance of two intervals k apart from it:
// [(k+1)^2 g((k+1)T) - 2 k^2 g(kT) + (k-1)^2 g((k-1)T)] / 2.
TEST(CellAverage, MarkovOneAxisMatchesVanmarcke) {
  auto gamma = [](double T, double theta) {
    if (T == 0.0) return 1.0;
    const double a = 2.0 * T / theta;
    return 2.0 * (a + std::exp(-a) - 1.0) / (a * a);
  };
  EXPECT_NEAR(cellCov(Model::MarkovSeparable, vec({1.0}), vec({1.0}), lags({0})), 0.5 * (1.0 + std::exp(-2.0)), 1e-15);
  EXPECT_NEAR(cellCov(Model::MarkovSeparable, vec({1.0}), vec({1.0}), lags({0})), 0.567667641618306, 1e-14);
  for (double ratio : {0.01, 0.2, 1.0, 3.0, 25.0}) {  // T / theta
    const double theta = 2.0, T = ratio * theta;
    for (int k : {0, 1, 2, 5, 8, 20}) {  // far lags take fewer quadrature points
      const double expected = 0.5 * ((k + 1) * (k + 1) * gamma((k + 1) * T, theta) - 2.0 * k * k * gamma(k * T, theta) +
                                     (k - 1) * (k - 1) * gamma(std::abs(k - 1) * T, theta));
      for (Model m : {Model::MarkovSeparable, Model::MarkovIsotropic})  // the same on one axis
        EXPECT_NEAR(cellCov(m, vec({theta}), vec({T}), lags({k})), expected, 2e-12)
            << "T/theta " << ratio << " k " << k << " model " << static_cast<int>(m);
    }
  }
  // Small and huge ratios, where the closed form needs care: gamma -> 1 - a/3 and gamma -> 2/a.
  EXPECT_NEAR(cellCov(Model::MarkovSeparable, vec({1.0}), vec({1e-6}), lags({0})), 1.0 - 2e-6 / 3.0 + 4e-12 / 12.0,
              1e-15);
  EXPECT_NEAR(cellCov(Model::MarkovSeparable, vec({1.0}), vec({1e6}), lags({0})), 1e-6 - 0.5e-12, 1e-18);
}

// The fractal-type function on one axis: the integral of (L - |tau|) rho over
// [-L, L] is Gamma(L) = 2 (theta/2)^2 (l - ln(1 + l)), l = 2 L / theta, and two
// intervals T long and k apart have Cov = [Gamma((k+1)T) - 2 Gamma(kT) + Gamma((k-1)T)] / (2 T^2).
TEST(CellAverage, FractalOneAxisMatchesSecondDifference) {
  auto Gamma = [](double L, double theta) {
    const double l = 2.0 * L / theta;
    return 2.0 * (theta / 2) * (theta / 2) * (l - std::log1p(l));
  };
  for (double ratio : {0.05, 0.3, 1.0, 4.0}) {  // T / theta
    const double theta = 1.5, T = ratio * theta;
    for (int k : {0, 1, 3, 8, 20}) {
      const double expected =
          (Gamma((k + 1) * T, theta) - 2.0 * Gamma(k * T, theta) + Gamma(std::abs(k - 1) * T, theta)) / (2.0 * T * T);
      for (Model m : {Model::FractalSeparable, Model::FractalIsotropic})  // the same on one axis
        EXPECT_NEAR(cellCov(m, vec({theta}), vec({T}), lags({k})), expected, 1e-11 * (k + 1) * (k + 1))
            << "T/theta " << ratio << " k " << k << " model " << static_cast<int>(m);
    }
  }
}

// The Gaussian: gamma = (sqrt(pi) u erf(u) + e^{-u^2} - 1) / u^2, u = sqrt(pi) T / theta, and
// lags from the integral G(L) = L theta erf(sqrt(pi) L / theta) - theta^2 / pi (1 - e^{-pi L^2 / theta^2}) of
// (L - |tau|) rho over [-L, L]: Cov = [G((k+1)T) - 2 G(kT) + G((k-1)T)] / (2 T^2).
TEST(CellAverage, GaussianMatchesErfClosedForm) {
  auto G = [](double L, double theta) {
    L = std::abs(L);
    return L * theta * std::erf(std::sqrt(kPi) * L / theta) -
           theta * theta / kPi * (1.0 - std::exp(-kPi * L * L / theta / theta));
  };
  for (double ratio : {0.05, 0.5, 1.0, 2.0}) {
    const double theta = 1.7, T = ratio * theta;
    const double u = std::sqrt(kPi) * ratio;
    const double gamma = (std::sqrt(kPi) * u * std::erf(u) + std::exp(-u * u) - 1.0) / (u * u);
    EXPECT_NEAR(cellCov(Model::Gaussian, vec({theta}), vec({T}), lags({0})), gamma, 1e-13) << ratio;
    for (int k : {1, 2, 3}) {
      const double expected = (G((k + 1) * T, theta) - 2.0 * G(k * T, theta) + G((k - 1) * T, theta)) / (2.0 * T * T);
      EXPECT_NEAR(cellCov(Model::Gaussian, vec({theta}), vec({T}), lags({k})), expected, 1e-11) << ratio << " k " << k;
    }
  }
}

// The Gaussian is both separable and isotropic: the radial quadrature over the
// difference vector must give the product of the one-axis closed forms.
TEST(CellAverage, IsotropicQuadratureOfGaussianEqualsSeparableProduct) {
  struct Case {
    std::vector<double> theta, cell;
    std::vector<int> lag;
  };
  const Case cases[] = {{{1.0, 2.0}, {0.5, 0.5}, {0, 0}},
                        {{1.0, 2.0}, {0.5, 0.5}, {1, 3}},
                        {{0.2, 5.0}, {1.0, 0.3}, {2, 0}},
                        {{1.0, 0.7, 2.0}, {1.0, 0.5, 0.25}, {0, 0, 0}},
                        {{1.0, 0.7, 2.0}, {1.0, 0.5, 0.25}, {1, 2, 1}},
                        {{3.0, 3.0, 0.5}, {1.0, 1.0, 1.0}, {0, 1, 0}}};
  for (const Case& c : cases) {
    const Covariance g(Model::Gaussian, c.theta);
    const double product = g.cellAverage(c.cell, c.lag);
    EXPECT_NEAR(g.cellAverageByQuadrature(c.cell, c.lag), product, 1e-12 * product + 1e-16);
  }
  EXPECT_THROW(Covariance(Model::MarkovSeparable, vec({1, 1})).cellAverageByQuadrature(vec({1, 1}), lags({0, 0})),
               std::logic_error);
}

// Every model against the brute-force integral over the two cells.
TEST(CellAverage, MatchesBruteForceOverBothCells) {
  struct Case {
    std::vector<double> theta, cell;
    std::vector<int> lag;
    int n;
  };
  const Case cases[] = {{{1.0, 2.0}, {1.0, 0.5}, {0, 0}, 16},
                        {{1.0, 2.0}, {1.0, 0.5}, {1, 0}, 16},
                        {{0.5, 0.8}, {1.0, 1.0}, {1, 2}, 16},
                        {{4.0, 1.0}, {0.5, 2.0}, {3, -1}, 16},
                        {{1.0, 1.0, 2.0}, {1.0, 1.0, 1.0}, {1, 0, 1}, 6},
                        {{2.0, 0.5, 1.0}, {1.0, 0.5, 1.0}, {2, 1, 1}, 6}};
  for (Model m : {Model::MarkovIsotropic, Model::MarkovSeparable, Model::Gaussian, Model::FractalIsotropic,
                  Model::FractalSeparable}) {
    for (const Case& c : cases) {
      const Covariance cov(m, c.theta);
      const double exact = cov.cellAverage(c.cell, c.lag), brute = bruteForce(cov, c.cell, c.lag, c.n);
      EXPECT_NEAR(exact, brute, 1e-4) << "model " << static_cast<int>(m) << " case " << (&c - cases);
    }
  }
}

// theta -> 0 takes covariances and the variance to 0 (averages of an
// uncorrelated continuous field); theta = 0 exactly means independent cells of
// variance 1; theta -> infinity takes everything to 1. Nothing is NaN, every
// value lies in [0, 1] and no covariance exceeds the variance.
TEST(CellAverage, LimitsAndSweepOverLengths) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> lengths{0.0, 1e-300, 1e-12, 1e-3, 0.1, 1.0, 10.0, 1e9, 1e300, inf};
  for (const CovarianceName& name : kCovarianceNames) {
    const int d = name.dimensions;
    const std::vector<double> cell(static_cast<std::size_t>(d), 0.5);
    const std::vector<int> zero(static_cast<std::size_t>(d), 0);
    std::vector<int> far(static_cast<std::size_t>(d), 0);
    far[0] = 3;
    std::vector<int> near(static_cast<std::size_t>(d), 1);

    const Covariance white = Covariance::fromName(name.name, std::vector<double>(static_cast<std::size_t>(d), 0.0));
    EXPECT_EQ(white.cellAverage(cell, zero), 1.0) << name.name;
    EXPECT_EQ(white.cellAverage(cell, near), 0.0) << name.name;

    const Covariance huge = Covariance::fromName(name.name, std::vector<double>(static_cast<std::size_t>(d), 1e9));
    for (const auto& lag : {zero, near, far}) EXPECT_NEAR(huge.cellAverage(cell, lag), 1.0, 1e-8) << name.name;

    const Covariance tiny = Covariance::fromName(name.name, std::vector<double>(static_cast<std::size_t>(d), 1e-6));
    EXPECT_LT(tiny.cellAverage(cell, zero), 1e-5) << name.name;
    EXPECT_LT(tiny.cellAverage(cell, near), 1e-5) << name.name;

    for (double t : lengths) {
      std::vector<double> theta(static_cast<std::size_t>(d), t);
      theta[0] = 1.0;  // one axis fixed, so that mixes of extremes occur
      const Covariance c = Covariance::fromName(name.name, theta);
      const double var = c.cellAverage(cell, zero);
      ASSERT_TRUE(var >= 0.0 && var <= 1.0) << name.name << " theta " << t << " var " << var;
      for (const auto& lag : {near, far}) {
        const double cov = c.cellAverage(cell, lag);
        ASSERT_TRUE(cov >= 0.0 && cov <= var * (1.0 + 1e-14)) << name.name << " theta " << t << " cov " << cov;
      }
    }
  }
}

// A length of 0 on one axis: independent along it, and the other axes keep
// their one-axis covariance (the field is constant within a cell along it).
TEST(CellAverage, ZeroLengthOnOneAxisLeavesTheOthers) {
  for (Model m : {Model::MarkovIsotropic, Model::MarkovSeparable, Model::Gaussian, Model::FractalIsotropic,
                  Model::FractalSeparable}) {
    const double oneAxis = cellCov(m, vec({2.0}), vec({0.5}), lags({1}));
    EXPECT_NEAR(cellCov(m, vec({0.0, 2.0}), vec({1.0, 0.5}), lags({0, 1})), oneAxis, 1e-14);
    EXPECT_EQ(cellCov(m, vec({0.0, 2.0}), vec({1.0, 0.5}), lags({1, 1})), 0.0);
  }
}

TEST(CellAverage, SymmetricInLagSignAndAxisOrder) {
  for (Model m : {Model::MarkovIsotropic, Model::FractalIsotropic, Model::MarkovSeparable}) {
    const double base = cellCov(m, vec({1.0, 0.4, 2.0}), vec({0.5, 1.0, 0.3}), lags({2, 1, 0}));
    EXPECT_NEAR(cellCov(m, vec({1.0, 0.4, 2.0}), vec({0.5, 1.0, 0.3}), lags({-2, 1, 0})), base, 1e-15);
    EXPECT_NEAR(cellCov(m, vec({2.0, 1.0, 0.4}), vec({0.3, 0.5, 1.0}), lags({0, 2, 1})), base, 1e-13 * base);
  }
}

// The covariance matrix of all cells of a small grid is positive definite.
TEST(CellAverage, SmallGridMatrixHasCholeskyFactor) {
  for (const CovarianceName& name : kCovarianceNames) {
    const int d = name.dimensions;
    const std::array<int, 3> n = d == 2 ? std::array{5, 4, 1} : std::array{3, 3, 3};
    const std::vector<double> theta = d == 2 ? vec({2.0, 0.7}) : vec({2.0, 0.7, 1.3});
    const std::vector<double> cell = d == 2 ? vec({0.5, 0.5}) : vec({0.5, 0.5, 0.5});
    const Covariance c = Covariance::fromName(name.name, theta);
    const int cells = n[0] * n[1] * n[2];
    auto at = [&](int i) { return std::array{i % n[0], (i / n[0]) % n[1], i / (n[0] * n[1])}; };
    std::vector<double> a(static_cast<std::size_t>(cells * cells));
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < cells; ++j) {
        const auto p = at(i), q = at(j);
        const std::vector<int> lag{p[0] - q[0], p[1] - q[1], p[2] - q[2]};
        a[static_cast<std::size_t>(i * cells + j)] =
            c.cellAverage(cell, std::span<const int>(lag.data(), static_cast<std::size_t>(d)));
      }
    for (int j = 0; j < cells; ++j) {
      for (int k = 0; k < j; ++k) {
        const double l = a[static_cast<std::size_t>(j * cells + k)];
        a[static_cast<std::size_t>(j * cells + j)] -= l * l;
      }
      const double pivot = a[static_cast<std::size_t>(j * cells + j)];
      ASSERT_GT(pivot, 1e-10) << name.name << " pivot " << j;
      const double root = std::sqrt(pivot);
      a[static_cast<std::size_t>(j * cells + j)] = root;
      for (int i = j + 1; i < cells; ++i) {
        double s = a[static_cast<std::size_t>(i * cells + j)];
        for (int k = 0; k < j; ++k)
          s -= a[static_cast<std::size_t>(i * cells + k)] * a[static_cast<std::size_t>(j * cells + k)];
        a[static_cast<std::size_t>(i * cells + j)] = s / root;
      }
    }
  }
}

}  // namespace
}  // namespace korvel::field
