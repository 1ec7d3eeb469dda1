// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Circulant embedding: the covariance of the grid, a (block-)Toeplitz matrix
// with symmetric blocks, is the top-left corner of a (block-)circulant matrix
// on a periodic grid of m_i >= 2(n_i - 1) cells per axis, diagonalised by the
// discrete Fourier transform. docs/random-fields.md derives the scaling.
#include "field/generator.h"

#include <fftw3.h>

#include <Eigen/Cholesky>
#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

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

// One step of xoshiro256** (Blackman & Vigna, ACM TOMS 47(4), 2021).
inline std::uint64_t xoshiro(std::array<std::uint64_t, 4>& s) {
  const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
  return result;
}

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

// FFTW-aligned buffers of a thread, grown when a field needs more.
struct Workspace {
  RealBuffer real;
  ComplexBuffer complex;
  std::size_t realSize = 0, complexSize = 0;
  void reserve(std::size_t reals, std::size_t complexes) {
    if (reals > realSize) {
      real.reset();
      real = allocReal(reals);
      realSize = reals;
    }
    if (complexes > complexSize) {
      complex.reset();
      complex = allocComplex(complexes);
      complexSize = complexes;
    }
  }
};

// Eigenvalues below this fraction of the largest count as rounding.
constexpr double kNegativeTolerance = 1e-12;

// What setting the negative eigenvalues of the half spectrum to 0 changes in
// the embedded covariance: the inverse transform of the removed part, whose
// largest value is at lag 0, sum |lambda_-| / M over the whole spectrum.
double ClippedError(const std::vector<double>& lambda, const std::array<int, 3>& m, std::size_t embedded) {
  const auto half0 = static_cast<std::size_t>(m[0] / 2 + 1);
  double clipped = 0.0;
  for (std::size_t k = 0; k < lambda.size(); ++k) {
    if (!(lambda[k] < 0.0)) continue;
    const auto kx = static_cast<int>(k % half0);
    // Entries 0 < kx < m0/2 stand for themselves and their mirror image.
    clipped += ((kx == 0 || 2 * kx == m[0]) ? 1.0 : 2.0) * -lambda[k];
  }
  return clipped / static_cast<double>(embedded);
}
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

std::uint64_t NormalStream::nextBits() { return xoshiro(s_); }

double NormalStream::nextUniform() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

// The ziggurat of Marsaglia & Tsang (J. Stat. Software 5(8), 2000) for
// f(x) = exp(-x^2 / 2), with 256 layers of equal area v: layer 0 is the
// rectangle [0, r] x [0, f(r)] with the tail beyond r, of width v / f(r);
// layer i >= 1 is [0, x_i] x [f(x_i), f(x_i+1)], with x_1 = r and x_256 = 0.
// As Doornik (2005) advises, the position within the layer comes from 53
// bits of the word and the layer from 8 others, so the two are independent.
struct NormalStream::Ziggurat {
  static constexpr int kLayers = 256;
  static constexpr double kR = 3.6541528853610088;
  static constexpr double kV = 4.92867323399e-3;
  std::array<double, kLayers + 1> x{};  // widths: x[0] = v / f(r), x[1] = r, ..., x[256] = 0
  std::array<double, kLayers + 1> f{};  // f(x[i]) for i >= 1

  Ziggurat() {
    x[0] = kV / std::exp(-0.5 * kR * kR);
    x[1] = kR;
    for (int i = 1; i < kLayers - 1; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      x[ui + 1] = std::sqrt(-2.0 * std::log(std::exp(-0.5 * x[ui] * x[ui]) + kV / x[ui]));
    }
    x[kLayers] = 0.0;
    for (std::size_t i = 0; i <= kLayers; ++i) f[i] = std::exp(-0.5 * x[i] * x[i]);
  }
};

namespace {
// The layer (the low 8 bits) and the position in [-1, 1) across it (the top
// 53 bits as a signed fraction) of one ziggurat draw.
struct Draw {
  std::size_t layer;
  double u;
};
inline Draw zigguratDraw(std::uint64_t bits) {
  return {static_cast<std::size_t>(bits & 0xff), static_cast<double>(static_cast<std::int64_t>(bits) >> 11) * 0x1.0p-52};
}

const NormalStream::Ziggurat& ziggurat() {
  static const NormalStream::Ziggurat z;
  return z;
}
}  // namespace

double NormalStream::nextNormal() { return zigguratNormal(ziggurat()); }

void NormalStream::fill(std::span<double> out) {
  // The rectangle test of zigguratNormal, which settles about 99 % of the
  // draws, with the generator state held in locals; the rest is left to it.
  const Ziggurat& z = ziggurat();
  std::array<std::uint64_t, 4> state = s_;
  for (double& out_v : out) {
    const std::uint64_t bits = xoshiro(state);
    const auto [i, u] = zigguratDraw(bits);
    const double v = u * z.x[i];
    if (std::abs(v) < z.x[i + 1]) {
      out_v = v;
      continue;
    }
    s_ = state;
    out_v = zigguratDecide(z, bits);
    state = s_;
  }
  s_ = state;
}

double NormalStream::zigguratNormal(const Ziggurat& z) { return zigguratDecide(z, nextBits()); }

// One draw of the ziggurat from the word `bits`, and more words as needed.
double NormalStream::zigguratDecide(const Ziggurat& z, std::uint64_t bits) {
  for (;; bits = nextBits()) {
    const auto [i, u] = zigguratDraw(bits);
    const double v = u * z.x[i];
    if (std::abs(v) < z.x[i + 1]) return v;  // inside the part of the layer under the curve
    if (i == 0) {
      // The tail beyond r (Marsaglia 1964): r + a with a exponential, accepted
      // with probability exp(-a^2 / 2).
      double a, b;
      do {
        a = -std::log1p(-nextUniform()) / Ziggurat::kR;
        b = -std::log1p(-nextUniform());
      } while (b + b < a * a);
      return u < 0.0 ? -(Ziggurat::kR + a) : Ziggurat::kR + a;
    }
    // The wedge: accept when a uniform height in the layer lies under f.
    const double y = z.f[i] + nextUniform() * (z.f[i + 1] - z.f[i]);
    if (y < std::exp(-0.5 * v * v)) return v;
  }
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
  Eigen::MatrixXd factor;     // Dense: the lower Cholesky factor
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
// Covariance::cellAverage computes it too. For the isotropic ones, axes whose
// cells are the same fraction of their lengths are interchangeable, so a lag
// and its permutations among such axes share one value.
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
    for (int i = 0; i < dims_; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      scaled_[ui] = c.length(i) > 0.0 ? cell_[ui] / c.length(i) : -1.0;  // -1: length 0
    }
  }

  double operator()(std::array<int, 3> lag) {
    if (!axis_.empty()) {
      double product = 1.0;
      for (int i = 0; i < dims_; ++i) product *= factor(i, lag[static_cast<std::size_t>(i)]);
      return product;
    }
    // Sort the lags of interchangeable axes (a tiny bubble sort over <= 3).
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i + 1 < dims_; ++i)
        for (int j = i + 1; j < dims_; ++j) {
          const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
          if (scaled_[ui] == scaled_[uj] && lag[ui] > lag[uj]) std::swap(lag[ui], lag[uj]);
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
  std::array<double, 3> scaled_{};
  std::vector<Covariance> axis_;
  std::vector<std::vector<double>> factors_;
  // Lags of one axis reach half the periodic grid, up to 2^26: the key is
  // the whole triple.
  struct LagHash {
    std::size_t operator()(const std::array<int, 3>& k) const {
      std::uint64_t h = static_cast<std::uint32_t>(k[0]);
      h = h * 0x9e3779b97f4a7c15ULL + static_cast<std::uint32_t>(k[1]);
      h = h * 0x9e3779b97f4a7c15ULL + static_cast<std::uint32_t>(k[2]);
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };
  std::unordered_map<std::array<int, 3>, double, LagHash> memo_;
};

// The first row of the circulant on an m[0] x m[1] x m[2] periodic grid: the
// covariance at the periodic lag min(j, m - j) along each axis. Each distinct
// lag is looked up once, then copied to its mirror images.
void FillCirculantRow(LagTable& table, const std::array<int, 3>& m, double* row) {
  std::array<int, 3> h{};
  for (std::size_t i = 0; i < 3; ++i) h[i] = m[i] / 2 + 1;
  std::vector<double> lags(static_cast<std::size_t>(h[0]) * h[1] * h[2]);
  for (int z = 0; z < h[2]; ++z)
    for (int y = 0; y < h[1]; ++y)
      for (int x = 0; x < h[0]; ++x)
        lags[static_cast<std::size_t>(x) + static_cast<std::size_t>(h[0]) * (y + static_cast<std::size_t>(h[1]) * z)] =
            table({x, y, z});
  std::size_t at = 0;
  for (int z = 0; z < m[2]; ++z) {
    const std::size_t lz = static_cast<std::size_t>(std::min(z, m[2] - z));
    for (int y = 0; y < m[1]; ++y) {
      const std::size_t ly = static_cast<std::size_t>(std::min(y, m[1] - y));
      const double* line = &lags[static_cast<std::size_t>(h[0]) * (ly + static_cast<std::size_t>(h[1]) * lz)];
      for (int x = 0; x < m[0]; ++x) row[at++] = line[std::min(x, m[0] - x)];
    }
  }
}

// The Cholesky factor of the cells' covariance matrix, with the smallest
// diagonal shift eps (from 1e-12 of the variance up to the tolerance) that
// lets it through rounding: the covariance of the fields is then exact up to
// eps on the diagonal, which is their variance error. False when even the
// tolerance does not.
struct DenseFactor {
  Eigen::MatrixXd lower;
  double shift = 0.0;
};

std::optional<DenseFactor> MakeDenseFactor(LagTable& table, const std::array<int, 3>& counts, std::size_t cells,
                                           double variance, double tolerance) {
  const auto n = static_cast<Eigen::Index>(cells);
  Eigen::MatrixXd c(n, n);
  auto index = [&](Eigen::Index a) {
    const auto u = static_cast<int>(a);
    return std::array<int, 3>{u % counts[0], (u / counts[0]) % counts[1], u / (counts[0] * counts[1])};
  };
  for (Eigen::Index b = 0; b < n; ++b) {
    const auto pb = index(b);
    for (Eigen::Index a = b; a < n; ++a) {
      const auto pa = index(a);
      c(a, b) = table({std::abs(pa[0] - pb[0]), std::abs(pa[1] - pb[1]), std::abs(pa[2] - pb[2])});
    }
  }
  for (double eps = 1e-12 * variance; eps <= tolerance * variance * (1.0 + 1e-9); eps *= 10.0) {
    Eigen::MatrixXd shifted = c;
    shifted.diagonal().array() += eps;
    Eigen::LLT<Eigen::MatrixXd, Eigen::Lower> llt(shifted);
    if (llt.info() != Eigen::Success) continue;
    return DenseFactor{llt.matrixL(), eps};
  }
  return std::nullopt;
}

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

  // The eigenvalues of the embedding of size m: the transform of its first
  // row, which is real and even along every axis, so the transform is real.
  auto eigenvalues = [&](const std::array<int, 3>& m) {
    g.m = m;
    g.embedded = static_cast<std::size_t>(m[0]) * static_cast<std::size_t>(m[1]) * static_cast<std::size_t>(m[2]);
    g.halfSpectrum = g.embedded / static_cast<std::size_t>(m[0]) * static_cast<std::size_t>(m[0] / 2 + 1);
    RealBuffer row = allocReal(g.embedded);
    FillCirculantRow(table, m, row.get());
    ComplexBuffer spectrum = allocComplex(g.halfSpectrum);
    const auto sizes = g.fftwSizes();
    {
      std::lock_guard lock(plannerMutex());
      fftw_plan p = fftw_plan_dft_r2c(g.dims, sizes.data(), row.get(), spectrum.get(), FFTW_ESTIMATE);
      if (!p) throw std::runtime_error("FFTW could not plan the eigenvalue transform");
      fftw_execute(p);
      fftw_destroy_plan(p);
    }
    std::vector<double> lambda(g.halfSpectrum);
    for (std::size_t k = 0; k < g.halfSpectrum; ++k) lambda[k] = spectrum[k][0];
    return lambda;
  };

  std::vector<double> lambda = eigenvalues(g.m);
  const auto minimal = static_cast<double>(g.embedded);
  // The size with the smallest clipping error so far: padding does not always
  // reduce it, so when the memory limit stops the padding, the best one tried
  // is used.
  std::array<int, 3> best = g.m;
  double bestError = std::numeric_limits<double>::infinity();
  for (;;) {
    const auto [lo, hi] = std::minmax_element(lambda.begin(), lambda.end());
    const double error = *lo >= -kNegativeTolerance * *hi ? 0.0 : ClippedError(lambda, g.m, g.embedded);
    if (error < bestError) {
      best = g.m;
      bestError = error;
    }
    if (error <= options.varianceTolerance * g.variance) break;

    std::array<int, 3> next = g.m;
    std::size_t nextSize = 1;
    bool any = false;
    for (int i = 0; i < 3; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      if (grows[ui]) {
        next[ui] = nextFftSize(g.m[ui] + g.m[ui] / 2);
        any = true;
      }
      nextSize *= static_cast<std::size_t>(next[ui]);
    }
    if (!any || nextSize > options.maxEmbeddingDoubles || static_cast<double>(nextSize) > options.maxPadding * minimal) {
      // clip below
      if (best != g.m) lambda = eigenvalues(best);
      break;
    }
    lambda = eigenvalues(next);
  }

  if (bestError > options.varianceTolerance * g.variance && g.cells <= options.maxDenseCells) {
    if (auto dense = MakeDenseFactor(table, g.n, g.cells, g.variance, options.varianceTolerance)) {
      g.factor = std::move(dense->lower);
      g.method = Method::Dense;
      g.m = g.n;
      g.varianceError = dense->shift;
      return;
    }
  }

  // Clip what is negative. The covariance of the clipped embedding differs
  // from the exact one by the inverse transform of the clipped eigenvalues, whose
  // largest value is at lag 0: sum |lambda_-| / M over the whole spectrum.
  const double M = static_cast<double>(g.embedded);
  g.scale.resize(g.halfSpectrum);
  for (std::size_t k = 0; k < g.halfSpectrum; ++k) g.scale[k] = std::sqrt(std::max(lambda[k], 0.0)) / M;
  g.varianceError = ClippedError(lambda, g.m, g.embedded);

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
    case Method::Dense: {
      Eigen::VectorXd w(static_cast<Eigen::Index>(g.cells));
      normals.fill(std::span<double>(w.data(), g.cells));
      Eigen::Map<Eigen::VectorXd>(out.data(), static_cast<Eigen::Index>(g.cells)) =
          g.factor.triangularView<Eigen::Lower>() * w;
      return;
    }
    case Method::Embedding:
      break;
  }
  // X = F^-1 diag(sqrt(lambda)) F W for white noise W on the periodic grid;
  // FFTW's c2r is M F^-1, hence the 1/M folded into scale. The buffers are
  // the thread's own and kept for its next field: allocating and touching a
  // fresh embedding each time costs as much as the transforms.
  thread_local Workspace work;
  work.reserve(g.embedded, g.halfSpectrum);
  double* real = work.real.get();
  fftw_complex* complex = work.complex.get();
  normals.fill(std::span<double>(real, g.embedded));
  fftw_execute_dft_r2c(g.forward, real, complex);
  for (std::size_t k = 0; k < g.halfSpectrum; ++k) {
    complex[k][0] *= g.scale[k];
    complex[k][1] *= g.scale[k];
  }
  fftw_execute_dft_c2r(g.backward, complex, real);
  std::size_t o = 0;
  for (int z = 0; z < g.n[2]; ++z)
    for (int y = 0; y < g.n[1]; ++y) {
      const std::size_t base = static_cast<std::size_t>(g.m[0]) *
                               (static_cast<std::size_t>(y) + static_cast<std::size_t>(g.m[1]) * static_cast<std::size_t>(z));
      for (int x = 0; x < g.n[0]; ++x) out[o++] = real[base + static_cast<std::size_t>(x)];
    }
}

}  // namespace korvel::field
