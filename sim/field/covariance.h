// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Covariance functions of a standard-normal random field and the exact
// covariance between the averages of that field over two equal cells of a
// regular grid. docs/random-fields.md gives the formulas and the accuracy.
//
//   auto c = field::Covariance::fromName("dlavx2", std::array{2.0, 1.0});  // theta_x, theta_y
//   double rho = c.point(std::array{0.5, 0.25});                            // point correlation
//   double var = c.cellAverage(std::array{0.5, 0.5}, std::array{0, 0});    // variance function
//   double cov = c.cellAverage(std::array{0.5, 0.5}, std::array{3, 1});    // cells 3 and 1 apart
//
// The lengths are scales of fluctuation, theta_i = integral of rho along axis i
// over the whole line. A length of 0 means no correlation along that axis: cells
// are independent along it, and the field is taken as constant within a cell
// along it (so theta = 0 on every axis gives independent cells of variance 1).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace korvel::field {

enum class CovarianceModel {
  MarkovIsotropic,   // exp(-2 r)
  MarkovSeparable,   // prod exp(-2 |xi_i|)
  Gaussian,          // exp(-pi r^2), separable and isotropic at once
  FractalIsotropic,  // (1 + 2 r)^-2, generalized Cauchy
  FractalSeparable,  // prod (1 + 2 |xi_i|)^-2
};
// r = |xi|, xi_i = tau_i / theta_i.

// The names a data file may hold, with the model and the number of axes.
struct CovarianceName {
  std::string_view name;
  CovarianceModel model;
  int dimensions;
};

inline constexpr std::array<CovarianceName, 10> kCovarianceNames{{
    {"dlavx2", CovarianceModel::MarkovIsotropic, 2},
    {"dlsep2", CovarianceModel::MarkovSeparable, 2},
    {"dlspx2", CovarianceModel::Gaussian, 2},
    {"dlafr2", CovarianceModel::FractalIsotropic, 2},
    {"dlsfr2", CovarianceModel::FractalSeparable, 2},
    {"dlavx3", CovarianceModel::MarkovIsotropic, 3},
    {"dlsep3", CovarianceModel::MarkovSeparable, 3},
    {"dlspx3", CovarianceModel::Gaussian, 3},
    {"dlafs3", CovarianceModel::FractalIsotropic, 3},
    {"dlsfr3", CovarianceModel::FractalSeparable, 3},
}};

// The entry of kCovarianceNames with this name (exact, lower case), if any.
std::optional<CovarianceName> findCovarianceName(std::string_view name);

class Covariance {
 public:
  // One to three axes; lengths.size() is the number of axes. Throws
  // std::invalid_argument for a length that is negative or NaN (+inf is
  // allowed: full correlation along that axis).
  Covariance(CovarianceModel model, std::span<const double> lengths);
  // Throws std::invalid_argument for an unknown name or when the number of
  // lengths differs from the name's dimensions.
  static Covariance fromName(std::string_view name, std::span<const double> lengths);

  CovarianceModel model() const { return model_; }
  int dimensions() const { return dims_; }
  double length(int axis) const { return theta_[static_cast<std::size_t>(axis)]; }
  bool separable() const;

  // Point correlation at the lag vector tau (dimensions() values).
  double point(std::span<const double> tau) const;

  // Covariance between the averages of the field over two cells of size
  // cell[i] (> 0) whose centres are lag[i] cells apart along each axis; the sign
  // of a lag does not matter. At lag 0 this is the variance function.
  double cellAverage(std::span<const double> cell, std::span<const int> lag) const;

  // The same by numerical integration over the difference vector, for the
  // isotropic models and the Gaussian (whose cellAverage uses the separable
  // closed form). Throws std::logic_error for the separable Markov and fractal
  // models. Meant for checks.
  double cellAverageByQuadrature(std::span<const double> cell, std::span<const int> lag) const;

 private:
  CovarianceModel model_;
  int dims_;
  std::array<double, 3> theta_{};
};

}  // namespace korvel::field
