// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Random sampling of the demo engines: a reproducible generator, the soil
// property distributions as transforms of a standard normal variate,
// cross-correlation by Cholesky factors, smoothed white-noise fields and the
// sampler that turns them into every property's value in every cell.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "demo/grid.h"

namespace korvel::demo {

// Mersenne twister (a sequence fixed by the C++ standard) with Box-Muller
// normals, so a seed gives the same numbers with every standard library.
class Rng {
 public:
  explicit Rng(uint32_t seed) : g_(seed) {}
  double uniform();  // in (0, 1)
  double normal();   // standard normal

 private:
  std::mt19937 g_;
  bool haveSpare_ = false;
  double spare_ = 0;
};

enum class PropKind { Deterministic, Normal, Lognormal, Bounded, FPhi };
enum class PhiFn { Phi, Sin, Tan };

// One soil property's distribution. Bounded: lower, upper, location m and
// scale s of X = lower + (upper - lower) (1 + tanh((m + s Z) / (2 pi))) / 2.
// FPhi: a + b f(phi) with a in lower, b in upper.
struct PropSpec {
  PropKind kind = PropKind::Deterministic;
  double mean = 0, sd = 0, lower = 0, upper = 0, location = 0, scale = 1;
  PhiFn fphi = PhiFn::Phi;

  bool random() const {
    return kind == PropKind::Normal || kind == PropKind::Lognormal || kind == PropKind::Bounded;
  }
};

// The property's value for the standard normal variate z (deterministic:
// the mean; lognormal: the mean and sd are those of the property itself;
// FPhi is not a transform of z and gives the intercept a).
double PropertyValue(const PropSpec& p, double z);

// a + b f(phi) for a friction angle in degrees: f is phi in degrees, or the
// sine or tangent of the angle.
double FPhiValue(const PropSpec& p, double phiDegrees);

// Lower-triangular Cholesky factor of a symmetric n x n matrix (row-major);
// nothing when the matrix is not positive definite.
std::optional<std::vector<double>> Cholesky(const std::vector<double>& a, int n);

// Standard normal fields over a grid (row 0 on top): white noise averaged
// over a moving window about one correlation length wide each way and
// rescaled to unit variance. Neighbouring cells are therefore correlated
// over about the correlation length.
class SmoothedField {
 public:
  SmoothedField(const Grid& grid, double xScale, double yScale, double zScale);
  // A 2D grid of nx x ny cells dx x dy.
  SmoothedField(int nx, int ny, double dx, double dy, double xScale, double yScale);
  void generate(Rng& rng, std::vector<double>& out);
  int halfWidthX() const { return hx_; }
  int halfWidthY() const { return hy_; }
  int halfWidthZ() const { return hz_; }

 private:
  int nx_, ny_, nz_, hx_, hy_, hz_;
  std::vector<double> noise_, rows_, columns_;
};

// Friction angles are kept within 0 and this many degrees.
inline constexpr double kMaxFrictionDegrees = 89.0;

// One property as an engine samples it: its code (in .fld files), its name
// (in messages and legends) and its distribution.
struct SoilProperty {
  std::string code, name;
  PropSpec dist;
};

// The soil an engine samples, in the program's property order.
struct SoilSpec {
  std::vector<SoilProperty> properties;
  // n x n correlation coefficients row by row (the diagonal is taken as 1);
  // empty: independent properties.
  std::vector<double> correlation;
  // Index of the friction angle, or -1. Its values are degrees within 0 and
  // kMaxFrictionDegrees (clipped values are counted), and the f(phi)
  // properties are functions of it. tanPhi: its distribution is that of
  // tan(phi).
  int friction = -1;
  bool tanPhi = false;

  int size() const { return static_cast<int>(properties.size()); }
  // Index of the property with this code, or -1.
  int indexOf(const std::string& code) const;
};

// Every property's value in every cell of one realisation.
struct SoilValues {
  std::vector<std::vector<double>> values;  // by property, then by cell
  long clippedFriction = 0;                 // friction angles clipped in this realisation

  const std::vector<double>& operator[](int property) const { return values[static_cast<std::size_t>(property)]; }
};

// Samples the soil realisation by realisation: one smoothed field per random
// property, mixed by the Cholesky factor of the random properties'
// correlations, each then turned into values by its distribution.
class SoilSampler {
 public:
  // When the correlations are not positive definite the random properties
  // are sampled independently and warning says so.
  SoilSampler(const Grid& grid, const SoilSpec& soil, double xScale, double yScale, double zScale, Rng& rng,
              std::vector<std::string>& warning);
  void sample(SoilValues& out);
  const SmoothedField& field() const { return field_; }

 private:
  const SoilSpec& soil_;
  std::size_t cells_;
  Rng& rng_;
  SmoothedField field_;
  std::vector<int> random_;
  std::vector<double> mix_;
  std::vector<std::vector<double>> independent_;
};

}  // namespace korvel::demo
