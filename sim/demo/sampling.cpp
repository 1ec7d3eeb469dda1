// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/sampling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::demo {

double Rng::uniform() {
  // 32 random bits, kept off 0 and 1.
  return (static_cast<double>(g_()) + 0.5) / 4294967296.0;
}

double Rng::normal() {
  if (haveSpare_) {
    haveSpare_ = false;
    return spare_;
  }
  double r = std::sqrt(-2.0 * std::log(uniform()));
  double t = 2.0 * std::numbers::pi * uniform();
  spare_ = r * std::sin(t);
  haveSpare_ = true;
  return r * std::cos(t);
}

double PropertyValue(const PropSpec& p, double z) {
  switch (p.kind) {
    case PropKind::Deterministic:
      return p.mean;
    case PropKind::Normal:
      return p.mean + p.sd * z;
    case PropKind::Lognormal: {
      if (!(p.sd > 0)) return p.mean;
      double v = std::log1p((p.sd / p.mean) * (p.sd / p.mean));
      double mu = std::log(p.mean) - 0.5 * v;
      return std::exp(mu + std::sqrt(v) * z);
    }
    case PropKind::Bounded:
      return p.lower + (p.upper - p.lower) * 0.5 * (1.0 + std::tanh((p.location + p.scale * z) / (2 * std::numbers::pi)));
    case PropKind::FPhi:
      return p.lower;
  }
  return p.mean;
}

double FPhiValue(const PropSpec& p, double phiDegrees) {
  double rad = phiDegrees * std::numbers::pi / 180.0;
  double f = p.fphi == PhiFn::Sin ? std::sin(rad) : p.fphi == PhiFn::Tan ? std::tan(rad) : phiDegrees;
  return p.lower + p.upper * f;
}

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

namespace {

// Half-width of the smoothing window in cells; beyond the grid size the field
// is nearly uniform anyway, so the window is kept within it.
int HalfWidth(double scale, double cell, int n) {
  double h = std::round(scale / cell / 2.0);
  return static_cast<int>(std::clamp(std::isfinite(h) ? h : 0.0, 0.0, static_cast<double>(n)));
}

}  // namespace

SmoothedField::SmoothedField(const Grid& grid, double xScale, double yScale, double zScale)
    : nx_(grid.nx), ny_(grid.ny), nz_(grid.nz) {
  hx_ = HalfWidth(xScale, grid.dx, nx_);
  hy_ = HalfWidth(yScale, grid.dy, ny_);
  hz_ = grid.threeD ? HalfWidth(zScale, grid.dz, nz_) : 0;
}

SmoothedField::SmoothedField(int nx, int ny, double dx, double dy, double xScale, double yScale)
    : SmoothedField(Grid{.nx = nx, .ny = ny, .dx = dx, .dy = dy}, xScale, yScale, 0.0) {}

void SmoothedField::generate(Rng& rng, std::vector<double>& out) {
  const int w = nx_ + 2 * hx_, h = ny_ + 2 * hy_, d = nz_ + 2 * hz_;
  const int wx = 2 * hx_ + 1, wy = 2 * hy_ + 1, wz = 2 * hz_ + 1;
  auto at = [](std::vector<double>& v, int x, int y, int z, int nx, int ny) -> double& {
    return v[(static_cast<std::size_t>(z) * ny + y) * nx + x];
  };
  noise_.resize(static_cast<std::size_t>(w) * h * d);
  for (double& e : noise_) e = rng.normal();
  // Running sums along x, then along y, then along z.
  rows_.assign(static_cast<std::size_t>(nx_) * h * d, 0.0);
  for (int z = 0; z < d; ++z) {
    for (int y = 0; y < h; ++y) {
      const double* row = &at(noise_, 0, y, z, w, h);
      double s = 0;
      for (int x = 0; x < wx; ++x) s += row[x];
      for (int x = 0; x < nx_; ++x) {
        at(rows_, x, y, z, nx_, h) = s;
        if (x + 1 < nx_) s += row[x + wx] - row[x];
      }
    }
  }
  columns_.assign(static_cast<std::size_t>(nx_) * ny_ * d, 0.0);
  for (int z = 0; z < d; ++z) {
    for (int x = 0; x < nx_; ++x) {
      double s = 0;
      for (int y = 0; y < wy; ++y) s += at(rows_, x, y, z, nx_, h);
      for (int y = 0; y < ny_; ++y) {
        at(columns_, x, y, z, nx_, ny_) = s;
        if (y + 1 < ny_) s += at(rows_, x, y + wy, z, nx_, h) - at(rows_, x, y, z, nx_, h);
      }
    }
  }
  out.assign(static_cast<std::size_t>(nx_) * ny_ * nz_, 0.0);
  const double norm = 1.0 / std::sqrt(static_cast<double>(wx) * wy * wz);
  for (int y = 0; y < ny_; ++y) {
    for (int x = 0; x < nx_; ++x) {
      double s = 0;
      for (int z = 0; z < wz; ++z) s += at(columns_, x, y, z, nx_, ny_);
      for (int z = 0; z < nz_; ++z) {
        at(out, x, y, z, nx_, ny_) = s * norm;
        if (z + 1 < nz_) s += at(columns_, x, y, z + wz, nx_, ny_) - at(columns_, x, y, z, nx_, ny_);
      }
    }
  }
}

int SoilSpec::indexOf(const std::string& code) const {
  for (int k = 0; k < size(); ++k)
    if (properties[static_cast<std::size_t>(k)].code == code) return k;
  return -1;
}

SoilSampler::SoilSampler(const Grid& grid, const SoilSpec& soil, double xScale, double yScale, double zScale,
                         Rng& rng, std::vector<std::string>& warning)
    : soil_(soil), cells_(static_cast<std::size_t>(grid.cells())), rng_(rng), field_(grid, xScale, yScale, zScale) {
  const int all = soil.size();
  for (int k = 0; k < all; ++k)
    if (soil.properties[static_cast<std::size_t>(k)].dist.random()) random_.push_back(k);
  const int n = static_cast<int>(random_.size());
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
  independent_.resize(random_.size());
}

void SoilSampler::sample(SoilValues& out) {
  const auto& props = soil_.properties;
  for (auto& f : independent_) field_.generate(rng_, f);
  out.values.resize(props.size());
  for (auto& v : out.values) v.assign(cells_, 0.0);
  out.clippedFriction = 0;
  // Correlated standard normals, then each property's own transform.
  const std::size_t n = random_.size();
  for (std::size_t c = 0; c < cells_; ++c) {
    for (std::size_t i = 0; i < n; ++i) {
      double z = 0;
      for (std::size_t j = 0; j <= i; ++j) z += mix_[i * n + j] * independent_[j][c];
      out.values[random_[i]][c] = PropertyValue(props[random_[i]].dist, z);
    }
  }
  for (std::size_t k = 0; k < props.size(); ++k) {
    const PropSpec& p = props[k].dist;
    if (!p.random()) std::fill(out.values[k].begin(), out.values[k].end(), PropertyValue(p, 0.0));
  }
  if (soil_.friction < 0) return;
  std::vector<double>& phi = out.values[static_cast<std::size_t>(soil_.friction)];
  for (double& v : phi) {
    double degrees = soil_.tanPhi ? std::atan(v) * 180.0 / std::numbers::pi : v;
    double clipped = std::clamp(std::isfinite(degrees) ? degrees : 0.0, 0.0, kMaxFrictionDegrees);
    if (clipped != degrees) ++out.clippedFriction;
    v = clipped;
  }
  for (std::size_t k = 0; k < props.size(); ++k) {
    if (props[k].dist.kind != PropKind::FPhi) continue;
    for (std::size_t c = 0; c < cells_; ++c) out.values[k][c] = FPhiValue(props[k].dist, phi[c]);
  }
}

}  // namespace korvel::demo
