// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The linear solvers the seepage engines could use, on the systems of the
// engine benchmark's large meshes: a 2D block of 500 x 200 bilinear
// elements and a 3D block of 61 x 40 x 40 trilinear bricks, k lognormal per
// element (sigma_ln 0.5), head given on the two ends. Per solve, median of
// the runs, the symbolic analysis left out:
//   2D  Eigen SimplicialLDLT (AMD), CHOLMOD supernodal LL^T
//   3D  conjugate gradients (to 1e-10) with Jacobi and with incomplete
//       Cholesky preconditioning (Eigen), CHOLMOD supernodal LL^T
// Built only where CHOLMOD (Debian's libsuitesparse-dev) is installed.
//
//   bench_solvers [runs]     (default 3)
#include <Eigen/CholmodSupport>
#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

namespace {

using Matrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using Clock = std::chrono::steady_clock;

// The system of an nx x ny (x nz, 0 in 2D) block of unit elements: head 1 on
// x = 0, 0 on x = nx, every other face impermeable.
void Build(int nx, int ny, int nz, Matrix& a, Eigen::VectorXd& b) {
  const bool threeD = nz > 0;
  const int layers = threeD ? nz + 1 : 1, corners = threeD ? 8 : 4, dims = threeD ? 3 : 2;
  auto node = [&](int i, int j, int l) { return i + (nx + 1) * (j + (ny + 1) * l); };
  const int nodes = (nx + 1) * (ny + 1) * layers;
  std::vector<int> equation(static_cast<std::size_t>(nodes), -1);
  std::vector<double> given(static_cast<std::size_t>(nodes), 0.0);
  int n = 0;
  for (int l = 0; l < layers; ++l)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        if (i == 0) given[static_cast<std::size_t>(node(i, j, l))] = 1.0;
        if (i > 0 && i < nx) equation[static_cast<std::size_t>(node(i, j, l))] = n++;
      }
  // The unit conductance of a unit box: 1D stiffness along one axis, 1D
  // masses along the others.
  double unit[8][8] = {};
  for (int p = 0; p < corners; ++p)
    for (int q = 0; q < corners; ++q)
      for (int axis = 0; axis < dims; ++axis) {
        double t = 1.0;
        for (int e = 0; e < dims; ++e) {
          const bool same = ((p >> e) & 1) == ((q >> e) & 1);
          t *= e == axis ? (same ? 1.0 : -1.0) : (same ? 2.0 / 6 : 1.0 / 6);
        }
        unit[p][q] += t;
      }
  std::mt19937_64 random(1);
  std::lognormal_distribution<double> conductivity(0.0, 0.5);
  std::vector<Eigen::Triplet<double>> entries;
  b = Eigen::VectorXd::Zero(n);
  for (int l = 0; l < (threeD ? nz : 1); ++l)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const double k = conductivity(random);
        int c[8];
        for (int p = 0; p < corners; ++p) c[p] = node(i + (p & 1), j + ((p >> 1) & 1), threeD ? l + ((p >> 2) & 1) : 0);
        for (int p = 0; p < corners; ++p) {
          const int row = equation[static_cast<std::size_t>(c[p])];
          if (row < 0) continue;
          for (int q = 0; q < corners; ++q) {
            const int column = equation[static_cast<std::size_t>(c[q])];
            if (column >= 0)
              entries.emplace_back(row, column, k * unit[p][q]);
            else
              b[row] -= k * unit[p][q] * given[static_cast<std::size_t>(c[q])];
          }
        }
      }
  a.resize(n, n);
  a.setFromTriplets(entries.begin(), entries.end());
  a.makeCompressed();
}

// The median seconds of `runs` calls of solve, and the relative residual
// of the last solution.
void Time(const char* name, int runs, const Matrix& a, const Eigen::VectorXd& b,
          const std::function<Eigen::VectorXd()>& solve, const std::function<long()>& iterations = {}) {
  std::vector<double> t;
  Eigen::VectorXd x;
  for (int r = 0; r < runs; ++r) {
    const auto t0 = Clock::now();
    x = solve();
    t.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  std::sort(t.begin(), t.end());
  std::printf("  %-40s %8.3f s  (%.3f to %.3f)  residual %.1e", name, t[t.size() / 2], t.front(), t.back(),
              (a * x - b).norm() / b.norm());
  if (iterations) std::printf("  %ld iterations", iterations());
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  {
    Matrix a;
    Eigen::VectorXd b;
    Build(500, 200, 0, a, b);
    std::printf("2D, 500 x 200 elements: %ld unknowns, %ld nonzeros\n", static_cast<long>(a.rows()),
                static_cast<long>(a.nonZeros()));
    Eigen::SimplicialLDLT<Matrix> ldlt;
    ldlt.analyzePattern(a);
    Time("Eigen SimplicialLDLT, factorise + solve", runs, a, b, [&] {
      ldlt.factorize(a);
      return Eigen::VectorXd(ldlt.solve(b));
    });
    Eigen::CholmodSupernodalLLT<Matrix> cholmod;
    cholmod.analyzePattern(a);
    Time("CHOLMOD supernodal, factorise + solve", runs, a, b, [&] {
      cholmod.factorize(a);
      return Eigen::VectorXd(cholmod.solve(b));
    });
  }
  {
    Matrix a;
    Eigen::VectorXd b;
    Build(61, 40, 40, a, b);
    std::printf("3D, 61 x 40 x 40 elements: %ld unknowns, %ld nonzeros\n", static_cast<long>(a.rows()),
                static_cast<long>(a.nonZeros()));
    Eigen::ConjugateGradient<Matrix, Eigen::Lower | Eigen::Upper, Eigen::DiagonalPreconditioner<double>> jacobi;
    jacobi.setTolerance(1e-10);
    Time("CG + Jacobi, from zero", runs, a, b, [&] { return Eigen::VectorXd(jacobi.compute(a).solve(b)); },
         [&] { return static_cast<long>(jacobi.iterations()); });
    Eigen::ConjugateGradient<Matrix, Eigen::Lower | Eigen::Upper, Eigen::IncompleteCholesky<double>> ic;
    ic.setTolerance(1e-10);
    Time("CG + incomplete Cholesky, from zero", runs, a, b, [&] { return Eigen::VectorXd(ic.compute(a).solve(b)); },
         [&] { return static_cast<long>(ic.iterations()); });
    Eigen::CholmodSupernodalLLT<Matrix> cholmod;
    cholmod.analyzePattern(a);
    Time("CHOLMOD supernodal, factorise + solve", 1, a, b, [&] {
      cholmod.factorize(a);
      return Eigen::VectorXd(cholmod.solve(b));
    });
  }
  return 0;
}
