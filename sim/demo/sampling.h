// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Random sampling of the demo engines: the soil property distributions as
// transforms of a standard normal variate, cross-correlation by Cholesky
// factors, and the sampler that turns random fields of the named covariance
// into every property's value in every cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "demo/grid.h"
#include "field/generator.h"

namespace korvel::demo {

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

// Samples the soil realisation by realisation: one random field of cell
// averages per random property (field/generator.h), mixed by the Cholesky
// factor of the random properties' correlations, each then turned into
// values by its distribution. Realisation r depends only on the seed and r:
// property k's field is the generator's field (seed, r, k).
class SoilSampler {
 public:
  // When the correlations are not positive definite the random properties
  // are sampled independently and warning says so. Throws what the field
  // generator throws for a grid it cannot embed.
  SoilSampler(const Grid& grid, const SoilSpec& soil, const field::Covariance& covariance, std::uint64_t seed,
              std::vector<std::string>& warning);
  void sample(int realisation, SoilValues& out) const;
  const field::FieldGenerator& generator() const { return generator_; }

 private:
  const SoilSpec& soil_;
  std::size_t cells_;
  std::uint64_t seed_;
  field::FieldGenerator generator_;
  std::vector<int> random_;
  std::vector<double> mix_;
};

}  // namespace korvel::demo
