// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/sampling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::demo {

// Maps a standard normal z to the property's value.
double PropertyValue(const PropSpec& p, double z) {
  switch (p.kind) {
    case PropKind::Deterministic:
      return p.mean;
    case PropKind::Normal:
      return p.mean + p.sd * z;
    case PropKind::Lognormal: {
      // Lognormal converts the value's own mean and sd. Example mean 10, sd 5: v = ln 1.25 (about
      // 0.223), mu about 2.191, so z = 0 gives about 8.94, below the mean. A non-positive sd gives
      // the mean itself.
      if (!(p.sd > 0)) return p.mean;
      double v = std::log1p((p.sd / p.mean) * (p.sd / p.mean));
      double mu = std::log(p.mean) - 0.5 * v;
      return std::exp(mu + std::sqrt(v) * z);
    }
    case PropKind::Bounded:
      // With location 0, z = 0 gives the midpoint of lower and upper; the value stays strictly
      // between them.
      return p.lower + (p.upper - p.lower) * 0.5 * (1.0 + std::tanh((p.location + p.scale * z) / (2 * std::numbers::pi)));
    case PropKind::FPhi:
      // FPhi gives lower here; when the soil has a friction property, sample() overwrites these
      // cells from the clipped angle.
      return p.lower;
  }
  return p.mean;
}

double FPhiValue(const PropSpec& p, double phiDegrees) {
  double rad = phiDegrees * std::numbers::pi / 180.0;
  // f is the sine or tangent of the angle, or the degrees themselves. Example: lower 0, upper 1,
  // Tan, 45 degrees gives 1.
  double f = p.fphi == PhiFn::Sin ? std::sin(rad) : p.fphi == PhiFn::Tan ? std::tan(rad) : phiDegrees;
  return p.lower + p.upper * f;
}

// Returns row-major lower-triangular L with L L^T = a, reading only a's lower triangle. A pivot
// not above 1e-12, or NaN, gives nothing. Example [1 0.5; 0.5 1]: L = [1 0; 0.5 0.866].
std::optional<std::vector<double>> Cholesky(const std::vector<double>& a, int n) {
  std::vector<double> l(static_cast<std::size_t>(n) * n, 0.0);
  auto at = [n](std::vector<double>& m, int i, int j) -> double& { return m[static_cast<std::size_t>(i) * n + j]; };
  std::vector<double> m = a;
  for (int j = 0; j < n; ++j) {
    double d = at(m, j, j);
    for (int k = 0; k < j; ++k) d -= at(l, j, k) * at(l, j, k);
    if (!(d > 1e-12)) return std::nullopt;
    at(l, j, j) = std::sqrt(d);
    for (int i = j + 1; i < n; ++i) {
      double s = at(m, i, j);
      for (int k = 0; k < j; ++k) s -= at(l, i, k) * at(l, j, k);
      at(l, i, j) = s / at(l, j, j);
    }
  }
  return l;
}

// A linear search; the first match wins, and -1 means no property has the code.
int SoilSpec::indexOf(const std::string& code) const {
  for (int k = 0; k < size(); ++k)
    if (properties[static_cast<std::size_t>(k)].code == code) return k;
  return -1;
}

namespace {

std::vector<int> CountsOf(const Grid& g) {
  return g.threeD ? std::vector<int>{g.nx, g.ny, g.nz} : std::vector<int>{g.nx, g.ny};
}
std::vector<double> SizesOf(const Grid& g) {
  return g.threeD ? std::vector<double>{g.dx, g.dy, g.dz} : std::vector<double>{g.dx, g.dy};
}

}  // namespace

SoilSampler::SoilSampler(const Grid& grid, const SoilSpec& soil, const field::Covariance& covariance,
                         std::uint64_t seed, std::vector<std::string>& warning)
    : soil_(soil),
      cells_(static_cast<std::size_t>(grid.cells())),
      seed_(seed),
      generator_(CountsOf(grid), SizesOf(grid), covariance) {
  const int all = soil.size();
  for (int k = 0; k < all; ++k)
    if (soil.properties[static_cast<std::size_t>(k)].dist.random()) random_.push_back(k);
  const int n = static_cast<int>(random_.size());
  // The correlation is read as an all-by-all row-major matrix over every property; entries past
  // its end count as 0.
  auto given = [&](int i, int j) {
    const std::size_t at = static_cast<std::size_t>(i) * all + j;
    return at < soil.correlation.size() ? soil.correlation[at] : 0.0;
  };
  std::vector<double> r(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) r[static_cast<std::size_t>(i) * n + j] = i == j ? 1.0 : given(random_[i], random_[j]);
  if (auto l = Cholesky(r, n)) {
    mix_ = *l;
  } else {
    warning.push_back("Warning: the soil property correlation matrix is not positive definite;");
    warning.push_back("  the random properties were sampled independently.");
    mix_.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) mix_[static_cast<std::size_t>(i) * n + i] = 1.0;
  }
}

void SoilSampler::sample(int realisation, SoilValues& out) const {
  const auto& props = soil_.properties;
  std::vector<std::vector<double>> independent;
  // One independent field per random property, asked of the generator by seed, realisation and
  // property index.
  for (int k : random_)
    independent.push_back(generator_.generate(seed_, static_cast<std::uint64_t>(realisation),
                                              static_cast<std::uint64_t>(k)));
  out.values.resize(props.size());
  for (auto& v : out.values) v.assign(cells_, 0.0);
  out.clippedFriction = 0;
  // Correlated standard normals, then each property's own transform.
  const std::size_t n = random_.size();
  for (std::size_t c = 0; c < cells_; ++c) {
    for (std::size_t i = 0; i < n; ++i) {
      double z = 0;
      // z is row i of L times the independent normals at cell c, so the fields take the given
      // correlations. Example rho 0.5: z1 = 0.5 n0 + 0.866 n1.
      for (std::size_t j = 0; j <= i; ++j) z += mix_[i * n + j] * independent[j][c];
      out.values[random_[i]][c] = PropertyValue(props[random_[i]].dist, z);
    }
  }
  for (std::size_t k = 0; k < props.size(); ++k) {
    const PropSpec& p = props[k].dist;
    // Each non-random property is filled with its z = 0 value.
    if (!p.random()) std::fill(out.values[k].begin(), out.values[k].end(), PropertyValue(p, 0.0));
  }
  if (soil_.friction < 0) return;
  std::vector<double>& phi = out.values[static_cast<std::size_t>(soil_.friction)];
  for (double& v : phi) {
    double degrees = soil_.tanPhi ? std::atan(v) * 180.0 / std::numbers::pi : v;
    // Values stored as tan(phi) are turned to degrees first. A non-finite angle becomes 0, and any
    // value is held to 0..kMaxFrictionDegrees.
    double clipped = std::clamp(std::isfinite(degrees) ? degrees : 0.0, 0.0, kMaxFrictionDegrees);
    // NaN never compares equal, so a non-finite angle is counted as clipped too.
    if (clipped != degrees) ++out.clippedFriction;
    v = clipped;
  }
  // FPhi properties are computed last, from the clipped angles, so they match the friction
  // actually used.
  for (std::size_t k = 0; k < props.size(); ++k) {
    if (props[k].dist.kind != PropKind::FPhi) continue;
    for (std::size_t c = 0; c < cells_; ++c) out.values[k][c] = FPhiValue(props[k].dist, phi[c]);
  }
}

}  // namespace korvel::demo
