// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// A symmetric sparse system whose pattern is fixed once for a mesh: element
// matrices are added into it through each element's list of equations, and
// it is solved either directly (a sparse LDL^T whose ordering and symbolic
// analysis are made once, so that each new set of values is only factorised)
// or by conjugate gradients with a diagonal preconditioner from a start
// that the caller keeps (never from whatever was solved last, so that a
// solution depends on its own values only).
//
//   fe::System system(unknowns, 4, equations, fe::System::Solver::Direct);
//   system.clear();
//   for (int e = 0; e < elements; ++e) system.add(e, ke, k[e], given);
//   system.rhs()[i] += load;
//   if (system.solve()) use(system.solution());
#pragma once

#include <Eigen/SparseCore>

#include <memory>
#include <vector>

namespace korvel::fe {

class System {
 public:
  enum class Solver { Direct, ConjugateGradients };

  // elementEquations holds, element after element, the equation of each of
  // its `dofs` degrees of freedom, or -1 for one whose value is given.
  System(int unknowns, int dofs, std::vector<int> elementEquations, Solver solver);
  ~System();
  System(System&&) noexcept;
  System& operator=(System&&) noexcept;

  int unknowns() const;
  int elements() const;
  // Conjugate gradients stop at this residual relative to the right-hand
  // side, or after maxIterations (default 1e-10 and twice the unknowns).
  void setTolerance(double relative, int maxIterations);

  // Starts an assembly: every matrix value and the right-hand side to 0.
  void clear();
  // Adds scale * ke (dofs x dofs, row-major) of element e. The columns of
  // degrees of freedom with given values move to the right-hand side, times
  // given[j] (the element's j-th value; null: every given value is 0).
  void add(int e, const double* ke, double scale, const double* given);
  Eigen::VectorXd& rhs();

  // Solves the assembled system: false when it is singular, the conjugate
  // gradients do not converge, or the solution is not finite.
  bool solve();
  const Eigen::VectorXd& solution() const;
  int iterations() const;  // of the last conjugate-gradient solve
  // The last solution becomes the start of every later conjugate-gradient
  // solve (zero until then).
  void keepAsStart();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvel::fe
