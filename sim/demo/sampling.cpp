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

SmoothedField::SmoothedField(int nx, int ny, double dx, double dy, double xScale, double yScale)
    : nx_(nx), ny_(ny) {
  // Half-widths in cells; beyond the mesh size the field is nearly uniform
  // anyway, so the window is kept within it.
  auto half = [](double scale, double cell, int n) {
    double h = std::round(scale / cell / 2.0);
    return static_cast<int>(std::clamp(std::isfinite(h) ? h : 0.0, 0.0, static_cast<double>(n)));
  };
  hx_ = half(xScale, dx, nx);
  hy_ = half(yScale, dy, ny);
}

void SmoothedField::generate(Rng& rng, std::vector<double>& out) {
  const int w = nx_ + 2 * hx_, h = ny_ + 2 * hy_;
  const int wx = 2 * hx_ + 1, wy = 2 * hy_ + 1;
  noise_.resize(static_cast<std::size_t>(w) * h);
  for (double& e : noise_) e = rng.normal();
  // Running sums along each row, then down each column.
  rows_.assign(static_cast<std::size_t>(nx_) * h, 0.0);
  for (int y = 0; y < h; ++y) {
    const double* row = &noise_[static_cast<std::size_t>(y) * w];
    double s = 0;
    for (int x = 0; x < wx; ++x) s += row[x];
    for (int x = 0; x < nx_; ++x) {
      rows_[static_cast<std::size_t>(y) * nx_ + x] = s;
      if (x + 1 < nx_) s += row[x + wx] - row[x];
    }
  }
  out.assign(static_cast<std::size_t>(nx_) * ny_, 0.0);
  const double norm = 1.0 / std::sqrt(static_cast<double>(wx) * wy);
  for (int x = 0; x < nx_; ++x) {
    double s = 0;
    for (int y = 0; y < wy; ++y) s += rows_[static_cast<std::size_t>(y) * nx_ + x];
    for (int y = 0; y < ny_; ++y) {
      out[static_cast<std::size_t>(y) * nx_ + x] = s * norm;
      if (y + 1 < ny_) s += rows_[static_cast<std::size_t>(y + wy) * nx_ + x] - rows_[static_cast<std::size_t>(y) * nx_ + x];
    }
  }
}

}  // namespace korvel::demo
