// Random sampling of the demo engine: a reproducible generator, the soil
// property distributions as transforms of a standard normal variate,
// cross-correlation by Cholesky factors and smoothed white-noise fields.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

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

// Standard normal fields over an nx x ny grid of cells dx x dy (row 0 on
// top): white noise averaged over a moving window about one correlation
// length wide and rescaled to unit variance. Neighbouring cells are
// therefore correlated over about the correlation length.
class SmoothedField {
 public:
  SmoothedField(int nx, int ny, double dx, double dy, double xScale, double yScale);
  void generate(Rng& rng, std::vector<double>& out);
  int halfWidthX() const { return hx_; }
  int halfWidthY() const { return hy_; }

 private:
  int nx_, ny_, hx_, hy_;
  std::vector<double> noise_, rows_;
};

}  // namespace korvel::demo
