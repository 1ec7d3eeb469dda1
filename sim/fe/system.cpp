// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "fe/system.h"

#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <stdexcept>

namespace korvel::fe {

namespace {
using Matrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
constexpr double kDefaultTolerance = 1e-10;
}  // namespace

// Each element's equation list, the place of each of its matrix values, the matrix and its
// vectors, and both solvers, of which solve() uses only the one chosen in the constructor.
struct System::Impl {
  int dofs = 0, elements = 0;
  Solver solver = Solver::Direct;
  std::vector<int> equations;  // elements x dofs
  // For each element pair (p, q) of free degrees of freedom, the index of its value in the
  // compressed matrix's value array; -1 where either is given, so add() sends that column to the
  // right-hand side.
  std::vector<int> slots;      // elements x dofs x dofs: value index, or -1
  Matrix matrix;
  Eigen::VectorXd rhs, x, start;
  Eigen::SimplicialLDLT<Matrix, Eigen::Lower> direct;
  // Diagonal (Jacobi) preconditioning: on the meshes measured it needs about
  // twice the iterations of an incomplete Cholesky factor but nothing to
  // set up, and is several times faster per solve in all
  // (docs/engines/stseep3d.md).
  Eigen::ConjugateGradient<Matrix, Eigen::Lower | Eigen::Upper, Eigen::DiagonalPreconditioner<double>> iterative;
  int iterations = 0;
};

System::System(int unknowns, int dofs, std::vector<int> elementEquations, Solver solver)
    : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  if (unknowns < 0 || dofs < 1 || elementEquations.size() % static_cast<std::size_t>(dofs) != 0)
    throw std::invalid_argument("element equation lists of the wrong size");
  m.dofs = dofs;
  m.elements = static_cast<int>(elementEquations.size() / static_cast<std::size_t>(dofs));
  m.solver = solver;
  m.equations = std::move(elementEquations);
  for (int eq : m.equations)
    if (eq >= unknowns) throw std::invalid_argument("an equation beyond the unknowns");

  // The pattern: every pair of free degrees of freedom of an element, and
  // where each pair's value lies in the compressed matrix.
  std::vector<Eigen::Triplet<double>> entries;
  // Pairs that several elements share give duplicate triplets, which setFromTriplets merges into
  // one stored entry.
  for (int e = 0; e < m.elements; ++e) {
    const int* eq = &m.equations[static_cast<std::size_t>(e) * dofs];
    for (int p = 0; p < dofs; ++p)
      for (int q = 0; q < dofs; ++q)
        if (eq[p] >= 0 && eq[q] >= 0) entries.emplace_back(eq[p], eq[q], 0.0);
  }
  m.matrix.resize(unknowns, unknowns);
  m.matrix.setFromTriplets(entries.begin(), entries.end());
  // Compression makes the outer and inner index arrays contiguous, which the slot lookup below and
  // add() rely on; the pattern never changes after this.
  m.matrix.makeCompressed();
  const int* outer = m.matrix.outerIndexPtr();
  const int* inner = m.matrix.innerIndexPtr();
  m.slots.assign(static_cast<std::size_t>(m.elements) * dofs * dofs, -1);
  // Column-major storage keeps the rows of column eq[q] sorted between outer[eq[q]] and
  // outer[eq[q] + 1], so lower_bound finds row eq[p] there; the pattern above holds every such
  // pair.
  for (int e = 0; e < m.elements; ++e) {
    const int* eq = &m.equations[static_cast<std::size_t>(e) * dofs];
    int* slot = &m.slots[static_cast<std::size_t>(e) * dofs * dofs];
    for (int p = 0; p < dofs; ++p)
      for (int q = 0; q < dofs; ++q)
        if (eq[p] >= 0 && eq[q] >= 0)
          slot[p * dofs + q] =
              static_cast<int>(std::lower_bound(inner + outer[eq[q]], inner + outer[eq[q] + 1], eq[p]) - inner);
  }
  // The ordering and symbolic analysis are made once here; solve() only factorises the values.
  if (unknowns > 0 && solver == Solver::Direct) m.direct.analyzePattern(m.matrix);
  m.iterative.setTolerance(kDefaultTolerance);
  // The start stays zero until keepAsStart() replaces it.
  m.rhs = m.x = m.start = Eigen::VectorXd::Zero(unknowns);
}

System::~System() = default;
System::System(System&&) noexcept = default;
System& System::operator=(System&&) noexcept = default;

int System::unknowns() const { return static_cast<int>(impl_->matrix.rows()); }
int System::elements() const { return impl_->elements; }

// A maxIterations of 0 or less leaves the solver's iteration limit as it is.
void System::setTolerance(double relative, int maxIterations) {
  impl_->iterative.setTolerance(relative);
  if (maxIterations > 0) impl_->iterative.setMaxIterations(maxIterations);
}

void System::clear() {
  Impl& m = *impl_;
  // Only the values are zeroed, so the pattern and every slot stay valid.
  std::fill(m.matrix.valuePtr(), m.matrix.valuePtr() + m.matrix.nonZeros(), 0.0);
  m.rhs.setZero();
}

// Given rows are skipped; a given column of a free row adds -scale * ke * given to that row's
// right-hand side, e.g. scale 2, ke -1, given 1 adds 2.
void System::add(int e, const double* ke, double scale, const double* given) {
  Impl& m = *impl_;
  const int dofs = m.dofs;
  const int* eq = &m.equations[static_cast<std::size_t>(e) * dofs];
  const int* slot = &m.slots[static_cast<std::size_t>(e) * dofs * dofs];
  double* values = m.matrix.valuePtr();
  for (int p = 0; p < dofs; ++p) {
    if (eq[p] < 0) continue;
    for (int q = 0; q < dofs; ++q) {
      const double v = scale * ke[p * dofs + q];
      if (slot[p * dofs + q] >= 0)
        values[slot[p * dofs + q]] += v;
      else if (given)
        m.rhs[eq[p]] -= v * given[q];
    }
  }
}

Eigen::VectorXd& System::rhs() { return impl_->rhs; }
const Eigen::VectorXd& System::solution() const { return impl_->x; }
int System::iterations() const { return impl_->iterations; }

bool System::solve() {
  Impl& m = *impl_;
  m.iterations = 0;
  // A failed factorisation returns with this zero solution; an iterative failure leaves its
  // unconverged result.
  m.x.setZero();
  // With no unknowns there is nothing to solve and the empty solution counts as solved.
  if (unknowns() == 0) return true;
  if (m.solver == Solver::Direct) {
    m.direct.factorize(m.matrix);
    if (m.direct.info() != Eigen::Success) return false;
    m.x = m.direct.solve(m.rhs);
  } else {
    // The diagonal preconditioner is rebuilt because the values change between solves.
    m.iterative.compute(m.matrix);
    if (m.iterative.info() != Eigen::Success) return false;
    // Starting from the kept start, not the last x, makes each solution independent of the order
    // of the solves.
    m.x = m.iterative.solveWithGuess(m.rhs, m.start);
    m.iterations = static_cast<int>(m.iterative.iterations());
    if (m.iterative.info() != Eigen::Success) return false;
  }
  return m.x.allFinite();
}

void System::keepAsStart() {
  Impl& m = *impl_;
  // A non-finite solution is ignored, so the previous start stays.
  if (m.x.allFinite()) m.start = m.x;
}

}  // namespace korvel::fe
