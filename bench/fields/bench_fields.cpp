// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Random fields per second from FieldGenerator against its floor, the two
// FFTW transforms (real-to-complex and back) of the same periodic grid alone,
// for a 2D 128 x 128 and a 3D 64 x 64 x 64 grid of unit cells with Markov
// covariance and lengths a quarter of the grid. Each run times a batch of
// fields and a batch of transform pairs in turns (alternating which goes
// first); the figures are medians over the runs with their ranges. The time
// to build the generator (covariance table, eigenvalues, plans) is printed
// too: it is paid once per grid.
//
//   bench_fields [runs]     (default 9, at least 3)
//   bench_fields range      the method, embedding and variance error of
//                           every function over lengths from 0 to infinity

#include <fftw3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "field/generator.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace field = korvel::field;

double Seconds(const std::function<void()>& f) {
  const auto t0 = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct Range {
  double median, min, max;
};

Range RangeOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front(), v.back()};
}

struct Case {
  const char* name;
  std::vector<int> counts;
  double length;
  int batch;  // fields per timed batch
};

void Run(const Case& c, int runs) {
  const std::vector<double> cell(c.counts.size(), 1.0);
  const std::vector<double> lengths(c.counts.size(), c.length);
  const field::Covariance cov = field::Covariance::fromName(c.name, lengths);
  field::FieldGenerator* gen = nullptr;
  const double build = Seconds([&] { gen = new field::FieldGenerator(c.counts, cell, cov); });
  const auto m = gen->embeddingSize();
  const int dims = static_cast<int>(c.counts.size());

  // The floor: the generator's own transforms on buffers of the same sizes,
  // planned the same way.
  std::array<int, 3> sizes{};
  std::size_t total = 1;
  for (int i = 0; i < dims; ++i) {
    sizes[static_cast<std::size_t>(dims - 1 - i)] = m[static_cast<std::size_t>(i)];
    total *= static_cast<std::size_t>(m[static_cast<std::size_t>(i)]);
  }
  const std::size_t half = total / static_cast<std::size_t>(m[0]) * static_cast<std::size_t>(m[0] / 2 + 1);
  double* real = fftw_alloc_real(total);
  fftw_complex* spectrum = fftw_alloc_complex(half);
  fftw_plan forward = fftw_plan_dft_r2c(dims, sizes.data(), real, spectrum, FFTW_ESTIMATE);
  fftw_plan backward = fftw_plan_dft_c2r(dims, sizes.data(), spectrum, real, FFTW_ESTIMATE);
  std::fill(real, real + total, 0.5);

  std::vector<double> out(gen->cellCount());
  std::uint64_t realisation = 0;
  auto fields = [&] {
    for (int i = 0; i < c.batch; ++i) gen->generate(1, ++realisation, 0, out);
  };
  auto transforms = [&] {
    for (int i = 0; i < c.batch; ++i) {
      fftw_execute(forward);
      fftw_execute(backward);
    }
  };
  fields();  // warm both up
  transforms();
  std::vector<double> tField, tFloor, ratio;
  for (int r = 0; r < runs; ++r) {
    double a, b;
    if (r % 2 == 0) {
      a = Seconds(fields);
      b = Seconds(transforms);
    } else {
      b = Seconds(transforms);
      a = Seconds(fields);
    }
    tField.push_back(c.batch / a);
    tFloor.push_back(c.batch / b);
    ratio.push_back(a / b);
  }
  const Range f = RangeOf(tField), fl = RangeOf(tFloor), q = RangeOf(ratio);
  std::string grid = std::to_string(c.counts[0]);
  for (int i = 1; i < dims; ++i) grid += " x " + std::to_string(c.counts[static_cast<std::size_t>(i)]);
  std::string emb = std::to_string(m[0]);
  for (int i = 1; i < dims; ++i) emb += " x " + std::to_string(m[static_cast<std::size_t>(i)]);
  std::printf("%s, %s cells, lengths %g, embedding %s (built in %.2f s)\n", c.name, grid.c_str(), c.length,
              emb.c_str(), build);
  std::printf("  fields/s     %9.1f  (%.1f .. %.1f)\n", f.median, f.min, f.max);
  std::printf("  FFT pairs/s  %9.1f  (%.1f .. %.1f)\n", fl.median, fl.min, fl.max);
  std::printf("  time ratio field / FFT pair: %.2f  (%.2f .. %.2f; target <= 1.5)\n", q.median, q.min, q.max);
  std::fflush(stdout);
  fftw_destroy_plan(forward);
  fftw_destroy_plan(backward);
  fftw_free(real);
  fftw_free(spectrum);
  delete gen;
}

// Lengths from 0 to infinity on a 2D 64 x 64 and a 3D 16 x 16 x 16 grid of
// unit cells, default options: how each field is made and how exactly.
void Range() {
  const double inf = std::numeric_limits<double>::infinity();
  std::printf("%-7s %10s  %-11s %-15s %10s %9s %8s\n", "name", "length", "method", "embedding", "var. error",
              "variance", "build s");
  for (const auto& entry : field::kCovarianceNames) {
    const int d = entry.dimensions;
    const std::vector<int> counts(static_cast<std::size_t>(d), d == 2 ? 64 : 16);
    const std::vector<double> cell(static_cast<std::size_t>(d), 1.0);
    for (double length : {0.0, 1e-3, 0.3, 1.0, 4.0, 16.0, 64.0, 1e3, 1e5, 1e9, inf}) {
      const field::Covariance cov =
          field::Covariance::fromName(entry.name, std::vector<double>(static_cast<std::size_t>(d), length));
      field::FieldGenerator* gen = nullptr;
      const double build = Seconds([&] { gen = new field::FieldGenerator(counts, cell, cov); });
      const auto m = gen->embeddingSize();
      const char* method = gen->method() == field::FieldGenerator::Method::Independent ? "independent"
                           : gen->method() == field::FieldGenerator::Method::Constant  ? "constant"
                           : gen->method() == field::FieldGenerator::Method::Dense     ? "dense"
                                                                                        : "embedding";
      std::string emb = std::to_string(m[0]);
      for (int i = 1; i < d; ++i) emb += "x" + std::to_string(m[static_cast<std::size_t>(i)]);
      std::printf("%-7s %10g  %-11s %-15s %10.2g %9.6f %8.2f\n", std::string(entry.name).c_str(), length, method,
                  emb.c_str(), gen->varianceError(), gen->cellVariance(), build);
      std::fflush(stdout);
      delete gen;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "range") {
    Range();
    return 0;
  }
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
  std::printf("bench_fields: %d runs, medians (min .. max)\n", runs);
  Run({"dlavx2", {128, 128}, 32.0, 200}, runs);
  Run({"dlavx3", {64, 64, 64}, 16.0, 4}, runs);
  return 0;
}
