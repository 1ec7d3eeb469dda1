// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Circulant embedding: the covariance of the grid, a (block-)Toeplitz matrix
// with symmetric blocks, is the top-left corner of a (block-)circulant matrix
// on a periodic grid of m_i >= 2(n_i - 1) cells per axis, diagonalised by the
// discrete Fourier transform. docs/random-fields.md derives the scaling.
#include "field/generator.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace korvel::field {
namespace {

// FFTW's planner (plan creation and destruction) is not thread-safe; only
// fftw_execute and its new-array forms are.
std::mutex& plannerMutex() {
  static std::mutex m;
  return m;
}

constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;

// The SplitMix64 output function: a bijection on 64-bit words with good
// avalanche (Steele, Lea & Flood, OOPSLA 2014).
std::uint64_t splitMix(std::uint64_t z) {
  z += kGolden;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Smallest 2^a 3^b 5^c 7^d >= x (sizes FFTW transforms fastest).
int nextFftSize(int x) {
  if (x <= 1) return 1;
  for (int m = x;; ++m) {
    int r = m;
    for (int p : {2, 3, 5, 7})
      while (r % p == 0) r /= p;
    if (r == 1) return m;
  }
}

struct FftwFree {
  void operator()(void* p) const { fftw_free(p); }
};
using RealBuffer = std::unique_ptr<double[], FftwFree>;
using ComplexBuffer = std::unique_ptr<fftw_complex[], FftwFree>;

RealBuffer allocReal(std::size_t n) {
  RealBuffer b(fftw_alloc_real(n));
  if (!b) throw std::bad_alloc();
  return b;
}
ComplexBuffer allocComplex(std::size_t n) {
  ComplexBuffer b(fftw_alloc_complex(n));
  if (!b) throw std::bad_alloc();
  return b;
}

// Eigenvalues below this fraction of the largest count as rounding.
constexpr double kNegativeTolerance = 1e-12;
// The covariance across the grid within this of the variance: one value.
constexpr double kConstantTolerance = 1e-12;

}  // namespace

NormalStream::NormalStream(std::uint64_t seed, std::uint64_t realisation, std::uint64_t property) {
  // Key: each input passes through a SplitMix64 finaliser before the next is
  // mixed in, so nearby (seed, realisation, property) give unrelated keys.
  std::uint64_t key = splitMix(splitMix(splitMix(seed) ^ realisation) ^ rotl(property, 32));
  // State: the SplitMix64 sequence from the key, as xoshiro's authors advise.
  for (auto& w : s_) {
    w = splitMix(key);
    key += kGolden;
  }
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = kGolden;  // the one forbidden state
}

std::uint64_t NormalStream::nextBits() {
  // xoshiro256** (Blackman & Vigna, ACM TOMS 47(4), 2021).
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double NormalStream::nextUniform() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

double NormalStream::nextNormal() {
  // Marsaglia's polar method: a point uniform in the unit disc gives two
  // independent normals.
  if (hasSpare_) {
    hasSpare_ = false;
    return spare_;
  }
  double u, v, s;
  do {
    u = 2.0 * nextUniform() - 1.0;
    v = 2.0 * nextUniform() - 1.0;
    s = u * u + v * v;
  } while (s >= 1.0 || s == 0.0);
  const double f = std::sqrt(-2.0 * std::log(s) / s);
  spare_ = v * f;
  hasSpare_ = true;
  return u * f;
}

struct FieldGenerator::Impl {
  int dims = 0;
  std::array<int, 3> n{1, 1, 1};
  std::array<int, 3> m{1, 1, 1};
  std::size_t cells = 0;
  std::size_t embedded = 0;   // prod m_i
  std::size_t halfSpectrum = 0;  // prod m_i over axes 1.., times m_0/2 + 1
  Method method = Method::Embedding;
  double variance = 1.0;
  double varianceError = 0.0;
  std::vector<double> scale;  // sqrt(max(lambda, 0)) / M per half-spectrum entry
  fftw_plan forward = nullptr;
  fftw_plan backward = nullptr;

  ~Impl() {
    std::lock_guard lock(plannerMutex());
    if (forward) fftw_destroy_plan(forward);
    if (backward) fftw_destroy_plan(backward);
  }

  // FFTW's row-major sizes: our x (fastest) is FFTW's last dimension.
  std::array<int, 3> fftwSizes() const {
    std::array<int, 3> s{};
    for (int i = 0; i < dims; ++i) s[static_cast<std::size_t>(dims - 1 - i)] = m[static_cast<std::size_t>(i)];
    return s;
  }
};

namespace {

// Covariance of cell averages by lag, computed once per distinct lag. For the
// separable models it is the product of one-axis factors, which is how
// Covariance::cellAverage computes it too.
class LagTable {
 public:
  LagTable(const Covariance& c, std::span<const double> cell) : c_(c), dims_(c.dimensions()) {
    for (int i = 0; i < dims_; ++i) cell_[static_cast<std::size_t>(i)] = cell[static_cast<std::size_t>(i)];
    if (c.separable()) {
      for (int i = 0; i < dims_; ++i) {
        const double len = c.length(i);
        axis_.emplace_back(c.model(), std::span<const double>(&len, 1));
        factors_.emplace_back();
      }
    }
  }

  double operator()(const std::array<int, 3>& lag) {
    if (!axis_.empty()) {
      double product = 1.0;
      for (int i = 0; i < dims_; ++i) product *= factor(i, lag[static_cast<std::size_t>(i)]);
      return product;
    }
    const auto [it, fresh] = memo_.try_emplace(lag, 0.0);
    if (fresh) it->second = c_.cellAverage(std::span<const double>(cell_.data(), static_cast<std::size_t>(dims_)),
                                           std::span<const int>(lag.data(), static_cast<std::size_t>(dims_)));
    return it->second;
  }

 private:
  double factor(int axis, int k) {
    auto& f = factors_[static_cast<std::size_t>(axis)];
    while (static_cast<int>(f.size()) <= k) {
      const int kk = static_cast<int>(f.size());
      f.push_back(axis_[static_cast<std::size_t>(axis)].cellAverage(
          std::span<const double>(&cell_[static_cast<std::size_t>(axis)], 1), std::span<const int>(&kk, 1)));
    }
    return f[static_cast<std::size_t>(k)];
  }

  const Covariance& c_;
  int dims_;
  std::array<double, 3> cell_{};
  std::vector<Covariance> axis_;
  std::vector<std::vector<double>> factors_;
  std::map<std::array<int, 3>, double> memo_;
};

}  // namespace

FieldGenerator::FieldGenerator(std::span<const int> counts, std::span<const double> cell,
                               const Covariance& covariance)
    : FieldGenerator(counts, cell, covariance, Options{}) {}

FieldGenerator::FieldGenerator(std::span<const int> counts, std::span<const double> cell,
                               const Covariance& covariance, Options options)
    : impl_(std::make_unique<Impl>()) {
  Impl& g = *impl_;
  g.dims = covariance.dimensions();
  if (static_cast<int>(counts.size()) != g.dims || static_cast<int>(cell.size()) != g.dims)
    throw std::invalid_argument("the grid needs one cell count and one cell size per axis of the covariance");
  g.cells = 1;
  for (int i = 0; i < g.dims; ++i) {
    const int c = counts[static_cast<std::size_t>(i)];
    const double d = cell[static_cast<std::size_t>(i)];
    if (c < 1) throw std::invalid_argument("cell counts must be 1 or more");
    if (!(d > 0.0) || !std::isfinite(d)) throw std::invalid_argument("cell sizes must be positive and finite");
    g.n[static_cast<std::size_t>(i)] = c;
    g.cells *= static_cast<std::size_t>(c);
  }

  LagTable table(covariance, cell);
  g.variance = table({0, 0, 0});

  bool allZero = true;
  for (int i = 0; i < g.dims; ++i) allZero = allZero && covariance.length(i) == 0.0;
  if (allZero) {
    g.method = Method::Independent;
    g.m = g.n;
    return;
  }
  // Every model is non-increasing in each |lag|, so the far corner of the
  // grid holds the smallest covariance.
  std::array<int, 3> corner{0, 0, 0};
  for (int i = 0; i < g.dims; ++i) corner[static_cast<std::size_t>(i)] = g.n[static_cast<std::size_t>(i)] - 1;
  const double cornerCov = table(corner);
  if (cornerCov >= 1.0 - kConstantTolerance) {
    g.method = Method::Constant;
    g.m = g.n;
    g.varianceError = g.variance - cornerCov;
    return;
  }

  // Axes that padding can help: more than one cell and a finite positive
  // length (a length of 0 or +inf gives a covariance the minimal embedding
  // already represents with eigenvalues >= 0 along that axis).
  std::array<bool, 3> grows{false, false, false};
  for (int i = 0; i < g.dims; ++i) {
    const double len = covariance.length(i);
    grows[static_cast<std::size_t>(i)] = g.n[static_cast<std::size_t>(i)] > 1 && len > 0.0 && std::isfinite(len);
    g.m[static_cast<std::size_t>(i)] = nextFftSize(2 * (g.n[static_cast<std::size_t>(i)] - 1));
  }

  std::vector<double> lambda;
  for (;;) {
    g.embedded = static_cast<std::size_t>(g.m[0]) * static_cast<std::size_t>(g.m[1]) * static_cast<std::size_t>(g.m[2]);
    g.halfSpectrum = g.embedded / static_cast<std::size_t>(g.m[0]) * static_cast<std::size_t>(g.m[0] / 2 + 1);

    // The first row of the circulant: the covariance at the periodic lag
    // min(j, m - j) along each axis.
    RealBuffer row = allocReal(g.embedded);
    for (int z = 0; z < g.m[2]; ++z)
      for (int y = 0; y < g.m[1]; ++y)
        for (int x = 0; x < g.m[0]; ++x) {
          const std::array<int, 3> lag{std::min(x, g.m[0] - x), std::min(y, g.m[1] - y), std::min(z, g.m[2] - z)};
          row[static_cast<std::size_t>(x) + static_cast<std::size_t>(g.m[0]) *
                                                (static_cast<std::size_t>(y) + static_cast<std::size_t>(g.m[1]) * z)] =
              table(lag);
        }
    ComplexBuffer spectrum = allocComplex(g.halfSpectrum);
    const auto sizes = g.fftwSizes();
    {
      std::lock_guard lock(plannerMutex());
      fftw_plan p = fftw_plan_dft_r2c(g.dims, sizes.data(), row.get(), spectrum.get(), FFTW_ESTIMATE);
      if (!p) throw std::runtime_error("FFTW could not plan the eigenvalue transform");
      fftw_execute(p);
      fftw_destroy_plan(p);
    }
    // The row is real and even along every axis, so its transform is real:
    // the eigenvalues.
    lambda.resize(g.halfSpectrum);
    double lo = 0.0, hi = 0.0;
    for (std::size_t k = 0; k < g.halfSpectrum; ++k) {
      lambda[k] = spectrum[k][0];
      lo = std::min(lo, lambda[k]);
      hi = std::max(hi, lambda[k]);
    }
    if (lo >= -kNegativeTolerance * hi) break;

    std::array<int, 3> next = g.m;
    std::size_t nextSize = 1;
    bool any = false;
    for (int i = 0; i < 3; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      if (grows[ui]) {
        next[ui] = nextFftSize(2 * g.m[ui]);
        any = true;
      }
      nextSize *= static_cast<std::size_t>(next[ui]);
    }
    if (!any || nextSize > options.maxEmbeddingDoubles) break;  // clip below
    g.m = next;
  }

  // Clip what is negative. The covariance of the clipped embedding differs
  // from the exact one by the inverse transform of the clipped eigenvalues, whose
  // largest value is at lag 0: sum |lambda_-| / M over the whole spectrum.
  const int half0 = g.m[0] / 2 + 1;
  const double M = static_cast<double>(g.embedded);
  double clipped = 0.0;
  g.scale.resize(g.halfSpectrum);
  for (std::size_t k = 0; k < g.halfSpectrum; ++k) {
    const int kx = static_cast<int>(k % static_cast<std::size_t>(half0));
    // Entries 0 < kx < m0/2 stand for themselves and their mirror image.
    const double weight = (kx == 0 || 2 * kx == g.m[0]) ? 1.0 : 2.0;
    if (lambda[k] < 0.0) clipped += weight * -lambda[k];
    g.scale[k] = std::sqrt(std::max(lambda[k], 0.0)) / M;
  }
  g.varianceError = clipped / M;

  RealBuffer real = allocReal(g.embedded);
  ComplexBuffer complex = allocComplex(g.halfSpectrum);
  const auto sizes = g.fftwSizes();
  std::lock_guard lock(plannerMutex());
  g.forward = fftw_plan_dft_r2c(g.dims, sizes.data(), real.get(), complex.get(), FFTW_ESTIMATE);
  g.backward = fftw_plan_dft_c2r(g.dims, sizes.data(), complex.get(), real.get(), FFTW_ESTIMATE);
  if (!g.forward || !g.backward) throw std::runtime_error("FFTW could not plan the field transforms");
}

FieldGenerator::~FieldGenerator() = default;
FieldGenerator::FieldGenerator(FieldGenerator&&) noexcept = default;
FieldGenerator& FieldGenerator::operator=(FieldGenerator&&) noexcept = default;

int FieldGenerator::dimensions() const { return impl_->dims; }
std::size_t FieldGenerator::cellCount() const { return impl_->cells; }
FieldGenerator::Method FieldGenerator::method() const { return impl_->method; }
std::array<int, 3> FieldGenerator::embeddingSize() const { return impl_->m; }
double FieldGenerator::varianceError() const { return impl_->varianceError; }
double FieldGenerator::cellVariance() const { return impl_->variance; }

std::vector<double> FieldGenerator::generate(std::uint64_t seed, std::uint64_t realisation,
                                             std::uint64_t property) const {
  std::vector<double> out(impl_->cells);
  generate(seed, realisation, property, out);
  return out;
}

void FieldGenerator::generate(std::uint64_t seed, std::uint64_t realisation, std::uint64_t property,
                              std::span<double> out) const {
  const Impl& g = *impl_;
  if (out.size() != g.cells)
    throw std::invalid_argument("the field needs " + std::to_string(g.cells) + " values, not " +
                                std::to_string(out.size()));
  NormalStream normals(seed, realisation, property);
  switch (g.method) {
    case Method::Independent:
      for (double& v : out) v = normals.nextNormal();
      return;
    case Method::Constant: {
      const double v = std::sqrt(g.variance) * normals.nextNormal();
      std::fill(out.begin(), out.end(), v);
      return;
    }
    case Method::Embedding:
      break;
  }
  // X = F^-1 diag(sqrt(lambda)) F W for white noise W on the periodic grid;
  // FFTW's c2r is M F^-1, hence the 1/M folded into scale.
  RealBuffer real = allocReal(g.embedded);
  ComplexBuffer complex = allocComplex(g.halfSpectrum);
  for (std::size_t i = 0; i < g.embedded; ++i) real[i] = normals.nextNormal();
  fftw_execute_dft_r2c(g.forward, real.get(), complex.get());
  for (std::size_t k = 0; k < g.halfSpectrum; ++k) {
    complex[k][0] *= g.scale[k];
    complex[k][1] *= g.scale[k];
  }
  fftw_execute_dft_c2r(g.backward, complex.get(), real.get());
  std::size_t o = 0;
  for (int z = 0; z < g.n[2]; ++z)
    for (int y = 0; y < g.n[1]; ++y) {
      const std::size_t base = static_cast<std::size_t>(g.m[0]) *
                               (static_cast<std::size_t>(y) + static_cast<std::size_t>(g.m[1]) * static_cast<std::size_t>(z));
      for (int x = 0; x < g.n[0]; ++x) out[o++] = real[base + static_cast<std::size_t>(x)];
    }
}

}  // namespace korvel::field
