// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Fields by circulant embedding: sample covariances over many fields against
// the exact covariance of cell averages (Covariance::cellAverage, computed
// apart from the generator), reproducibility of the streams, and the limits.
#include "field/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace korvel::field {
namespace {

using Model = CovarianceModel;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Mean over fields of the average product x_a x_{a+lag} over all pairs of
// cells of one field: an unbiased estimate of Cov(lag), since the fields have
// mean 0. The fields are independent, so the standard error follows from the
// spread of the per-field averages.
struct Estimate {
  double mean = 0.0;
  double standardError = 0.0;
};

std::array<int, 3> pad(const std::vector<int>& v) {
  std::array<int, 3> a{0, 0, 0};
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}

std::vector<Estimate> sampleCovariances(const FieldGenerator& gen, const std::vector<int>& counts,
                                        const std::vector<std::vector<int>>& lags, int fields, std::uint64_t seed) {
  const std::array<int, 3> n = [&] {
    std::array<int, 3> a{1, 1, 1};
    std::copy(counts.begin(), counts.end(), a.begin());
    return a;
  }();
  std::vector<double> sum(lags.size(), 0.0), sumSq(lags.size(), 0.0);
  for (int r = 0; r < fields; ++r) {
    const std::vector<double> f = gen.generate(seed, static_cast<std::uint64_t>(r), 0);
    for (std::size_t l = 0; l < lags.size(); ++l) {
      const std::array<int, 3> k = pad(lags[l]);
      double s = 0.0;
      std::size_t pairs = 0;
      for (int z = 0; z + k[2] < n[2]; ++z)
        for (int y = 0; y + k[1] < n[1]; ++y)
          for (int x = 0; x + k[0] < n[0]; ++x) {
            const auto a = static_cast<std::size_t>(x + n[0] * (y + n[1] * z));
            const auto b = static_cast<std::size_t>(x + k[0] + n[0] * (y + k[1] + n[1] * (z + k[2])));
            s += f[a] * f[b];
            ++pairs;
          }
      s /= static_cast<double>(pairs);
      sum[l] += s;
      sumSq[l] += s * s;
    }
  }
  std::vector<Estimate> out(lags.size());
  for (std::size_t l = 0; l < lags.size(); ++l) {
    const double mean = sum[l] / fields;
    const double var = (sumSq[l] - fields * mean * mean) / (fields - 1);
    out[l] = {mean, std::sqrt(std::max(var, 0.0) / fields)};
  }
  return out;
}

// Lags 0, 1..3 along each axis, the diagonal (1,1[,1]) and the far end of
// each axis (where wrapping around the periodic grid would show).
std::vector<std::vector<int>> testLags(const std::vector<int>& counts) {
  const std::size_t d = counts.size();
  std::vector<std::vector<int>> lags{std::vector<int>(d, 0), std::vector<int>(d, 1)};
  for (std::size_t i = 0; i < d; ++i)
    for (int k : {1, 2, 3, counts[i] - 1}) {
      if (k < 1 || k >= counts[i]) continue;
      std::vector<int> lag(d, 0);
      lag[i] = k;
      lags.push_back(lag);
    }
  return lags;
}

std::string show(const std::vector<int>& v) {
  std::string s = "(";
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + ")";
}

// Sample covariances within 4 standard errors (plus any reported clipping
// error) of the exact ones; the standard error must be small enough for the
// check to mean something.
void expectCovariances(const FieldGenerator& gen, const Covariance& cov, const std::vector<int>& counts,
                       const std::vector<double>& cell, int fields, std::uint64_t seed, const std::string& label,
                       double largestStandardError = 0.02) {
  const auto lags = testLags(counts);
  const auto est = sampleCovariances(gen, counts, lags, fields, seed);
  for (std::size_t l = 0; l < lags.size(); ++l) {
    const double exact = cov.cellAverage(cell, lags[l]);
    EXPECT_LT(est[l].standardError, largestStandardError) << label << " lag " << show(lags[l]);
    EXPECT_NEAR(est[l].mean, exact, 4.0 * est[l].standardError + gen.varianceError() + 1e-12)
        << label << " lag " << show(lags[l]) << " SE " << est[l].standardError;
  }
}

struct Case {
  const char* label;
  Model model;
  std::vector<int> counts;
  std::vector<double> cell;
  std::vector<double> lengths;
  int fields;
};

TEST(FieldGenerator, SampleCovarianceMatchesCellAverages) {
  const std::vector<Case> cases{
      {"separable Markov 2D", Model::MarkovSeparable, {16, 12}, {1.0, 1.0}, {3.0, 2.0}, 3000},
      {"isotropic Markov 2D", Model::MarkovIsotropic, {16, 12}, {0.5, 1.0}, {2.0, 3.0}, 3000},
      {"isotropic fractal 2D", Model::FractalIsotropic, {16, 12}, {1.0, 1.0}, {2.0, 2.0}, 3000},
      {"separable fractal 2D", Model::FractalSeparable, {16, 12}, {1.0, 1.0}, {4.0, 1.0}, 3000},
      {"Gaussian 2D", Model::Gaussian, {16, 12}, {1.0, 1.0}, {3.0, 2.0}, 3000},
      {"separable Markov 3D", Model::MarkovSeparable, {8, 8, 6}, {1.0, 1.0, 0.5}, {2.0, 3.0, 1.0}, 1500},
      {"isotropic Markov 3D", Model::MarkovIsotropic, {8, 8, 6}, {1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}, 1500},
      {"Gaussian 3D", Model::Gaussian, {8, 8, 6}, {1.0, 1.0, 1.0}, {2.0, 2.0, 1.5}, 1500},
  };
  std::uint64_t seed = 20260;
  for (const Case& c : cases) {
    const Covariance cov(c.model, c.lengths);
    const FieldGenerator gen(c.counts, c.cell, cov);
    EXPECT_EQ(gen.method(), FieldGenerator::Method::Embedding) << c.label;
    EXPECT_LE(gen.varianceError(), 1e-6 * gen.cellVariance()) << c.label;
    EXPECT_NEAR(gen.cellVariance(), cov.cellAverage(c.cell, std::vector<int>(c.counts.size(), 0)), 1e-15);
    expectCovariances(gen, cov, c.counts, c.cell, c.fields, ++seed, c.label);
  }
}

TEST(FieldGenerator, PaddingRemovesNegativeEigenvaluesForALongGaussianLength) {
  // The minimal embedding of a Gaussian covariance this long has negative
  // eigenvalues; padding must grow it until none is left, or by default
  // until what is left changes covariances by at most 1e-6 of the variance.
  const std::vector<int> counts{16, 12};
  const std::vector<double> cell{1.0, 1.0};
  const Covariance cov(Model::Gaussian, std::vector<double>{8.0, 8.0});
  const FieldGenerator exact(counts, cell, cov, {.varianceTolerance = 0.0});
  const auto m = exact.embeddingSize();
  EXPECT_GT(m[0] * m[1], 30 * 24) << "no padding happened";
  EXPECT_LT(exact.varianceError(), 1e-10);
  expectCovariances(exact, cov, counts, cell, 2000, 77, "long Gaussian");
  const FieldGenerator gen(counts, cell, cov);
  EXPECT_GT(gen.embeddingSize()[0] * gen.embeddingSize()[1], 30 * 24);
  EXPECT_LE(gen.embeddingSize()[0] * gen.embeddingSize()[1], m[0] * m[1]);
  EXPECT_LE(gen.varianceError(), 1e-6 * gen.cellVariance());

  // The same with the padding capped at the minimal size: a grid this small
  // takes the Cholesky factor of its covariance matrix instead, exact to the
  // tolerance; without that, the negative eigenvalues are clipped and the
  // error is reported.
  const FieldGenerator dense(counts, cell, cov, {.maxEmbeddingDoubles = 30 * 24});
  EXPECT_EQ(dense.method(), FieldGenerator::Method::Dense);
  EXPECT_LE(dense.varianceError(), 1e-6 * dense.cellVariance());
  expectCovariances(dense, cov, counts, cell, 2000, 78, "long Gaussian, dense");
  const FieldGenerator capped(counts, cell, cov, {.maxEmbeddingDoubles = 30 * 24, .maxDenseCells = 0});
  EXPECT_EQ(capped.method(), FieldGenerator::Method::Embedding);
  EXPECT_GT(capped.varianceError(), 1e-6);
  EXPECT_LT(capped.varianceError(), 0.5);
}

TEST(FieldGenerator, LimitsOfTheLengths) {
  struct Limit {
    const char* label;
    Model model;
    std::vector<int> counts;
    std::vector<double> lengths;
    FieldGenerator::Method method;
  };
  const std::vector<Limit> limits{
      {"uncorrelated 2D", Model::MarkovIsotropic, {16, 12}, {0.0, 0.0}, FieldGenerator::Method::Independent},
      {"uncorrelated 3D", Model::Gaussian, {8, 8, 6}, {0.0, 0.0, 0.0}, FieldGenerator::Method::Independent},
      {"fully correlated 2D", Model::MarkovSeparable, {16, 12}, {kInf, kInf}, FieldGenerator::Method::Constant},
      {"very long 3D", Model::Gaussian, {8, 8, 6}, {1e9, 1e9, 1e9}, FieldGenerator::Method::Constant},
      {"independent along x, constant along y", Model::MarkovIsotropic, {16, 12}, {0.0, kInf},
       FieldGenerator::Method::Embedding},
  };
  std::uint64_t seed = 99;
  for (const Limit& c : limits) {
    const std::vector<double> cell(c.counts.size(), 1.0);
    const Covariance cov(c.model, c.lengths);
    const FieldGenerator gen(c.counts, cell, cov);
    EXPECT_EQ(gen.method(), c.method) << c.label;
    EXPECT_LT(gen.varianceError(), 1e-12) << c.label;
    if (c.method == FieldGenerator::Method::Constant) {
      const auto f = gen.generate(1, 2, 3);
      EXPECT_TRUE(std::all_of(f.begin(), f.end(), [&](double v) { return v == f[0]; })) << c.label;
    }
    // A constant field gives one product per field, of variance 2: SE = sqrt(2/4000).
    expectCovariances(gen, cov, c.counts, cell, 4000, ++seed, c.label, 0.025);
  }
}

TEST(FieldGenerator, LengthsBetweenTheLimitsDoNotFail) {
  // Lengths far beyond the grid but short of the constant limit: padding runs
  // into the cap, clipping takes over, and the fields stay finite with the
  // error reported.
  const std::vector<int> counts{16, 12};
  const std::vector<double> cell{1.0, 1.0};
  for (Model model : {Model::Gaussian, Model::MarkovIsotropic, Model::FractalSeparable}) {
    for (double length : {50.0, 1e3, 1e5}) {
      const Covariance cov(model, std::vector<double>{length, length});
      const FieldGenerator gen(counts, cell, cov, {.maxEmbeddingDoubles = std::size_t{1} << 16});
      const auto f = gen.generate(5, 0, 0);
      EXPECT_TRUE(std::all_of(f.begin(), f.end(), [](double v) { return std::isfinite(v); }));
      EXPECT_GE(gen.varianceError(), 0.0);
      EXPECT_LT(gen.varianceError(), 0.05) << static_cast<int>(model) << " " << length;
    }
  }
}

TEST(FieldGenerator, StreamsDependOnlyOnSeedRealisationAndProperty) {
  const std::vector<int> counts{16, 12};
  const std::vector<double> cell{1.0, 1.0};
  const Covariance cov(Model::MarkovIsotropic, std::vector<double>{3.0, 2.0});
  const FieldGenerator a(counts, cell, cov);
  const FieldGenerator b(counts, cell, cov);
  auto same = [](const std::vector<double>& x, const std::vector<double>& y) {
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0;
  };
  const auto ref = a.generate(42, 7, 1);
  EXPECT_TRUE(same(ref, b.generate(42, 7, 1)));  // another generator, nothing before it
  for (std::uint64_t r = 0; r < 7; ++r) a.generate(42, r, 1);
  EXPECT_TRUE(same(ref, a.generate(42, 7, 1)));  // after other fields
  EXPECT_FALSE(same(ref, a.generate(42, 8, 1)));
  EXPECT_FALSE(same(ref, a.generate(42, 7, 0)));
  EXPECT_FALSE(same(ref, a.generate(43, 7, 1)));
  EXPECT_FALSE(same(a.generate(42, 1, 0), a.generate(42, 0, 1)));  // realisation and property do not commute

  // From several threads at once.
  std::vector<std::vector<double>> fromThreads(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < fromThreads.size(); ++t)
    threads.emplace_back([&, t] { fromThreads[t] = a.generate(42, 7, 1); });
  for (auto& t : threads) t.join();
  for (const auto& f : fromThreads) EXPECT_TRUE(same(ref, f));
}

TEST(NormalStream, MomentsAndTailsOfTheNormals) {
  // Mean 0, variance 1, third moment 0, fourth moment 3, and P(x < t) =
  // Phi(t) at points in the rectangles, the wedges and the tails beyond
  // 3.654 that the ziggurat draws from separately; standard errors from the
  // normal moments and the binomial. Normals from fill() and nextNormal() alike.
  NormalStream s(1, 2, 3);
  const int n = 2000000;
  std::vector<double> x(n);
  s.fill(std::span<double>(x).first(n / 2));
  for (int i = n / 2; i < n; ++i) x[static_cast<std::size_t>(i)] = s.nextNormal();
  double m1 = 0, m2 = 0, m3 = 0, m4 = 0;
  for (double v : x) {
    m1 += v;
    m2 += v * v;
    m3 += v * v * v;
    m4 += v * v * v * v;
  }
  const double sn = std::sqrt(static_cast<double>(n));
  EXPECT_NEAR(m1 / n, 0.0, 4.0 / sn);
  EXPECT_NEAR(m2 / n, 1.0, 4.0 * std::sqrt(2.0) / sn);
  EXPECT_NEAR(m3 / n, 0.0, 4.0 * std::sqrt(15.0) / sn);
  EXPECT_NEAR(m4 / n, 3.0, 4.0 * std::sqrt(96.0) / sn);
  for (double t : {-4.2, -3.7, -3.0, -1.0, -0.2, 0.0, 0.5, 1.9, 2.8, 3.6, 3.9}) {
    const double p = 0.5 * std::erfc(-t / std::sqrt(2.0));
    const double below = static_cast<double>(std::count_if(x.begin(), x.end(), [t](double v) { return v < t; }));
    EXPECT_NEAR(below / n, p, 4.5 * std::sqrt(p * (1 - p)) / sn) << "P(x < " << t << ")";
  }
}

TEST(FieldGenerator, RejectsBadGrids) {
  const Covariance cov(Model::MarkovIsotropic, std::vector<double>{1.0, 1.0});
  EXPECT_THROW(FieldGenerator(std::vector<int>{4}, std::vector<double>{1.0}, cov), std::invalid_argument);
  EXPECT_THROW(FieldGenerator(std::vector<int>{4, 0}, std::vector<double>{1.0, 1.0}, cov), std::invalid_argument);
  EXPECT_THROW(FieldGenerator(std::vector<int>{4, 4}, std::vector<double>{1.0, -1.0}, cov), std::invalid_argument);
  const FieldGenerator gen(std::vector<int>{4, 3}, std::vector<double>{1.0, 1.0}, cov);
  std::vector<double> wrong(11);
  EXPECT_THROW(gen.generate(1, 0, 0, wrong), std::invalid_argument);
}

}  // namespace
}  // namespace korvel::field
