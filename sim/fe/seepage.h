// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Steady Darcy flow, div(k grad h) = 0, under walls in a block of soil, by
// 4-node rectangles in 2D and 8-node bricks in 3D.
//
// The block is nx x ny (x nz) elements of dx x dy (x dz): x along the flow, y
// up from the impermeable base, z (3D) along the walls. A wall is a
// zero-thickness impermeable cut down from the top surface across the whole
// block at a column boundary x = column dx: the nodes on it above its tip are
// doubled, the elements on its left using one copy and those on its right the
// other. The top surface upstream of the first wall is at head dH, downstream
// of the last wall at 0; between two walls it is the impermeable floor of a
// structure. Without walls the block is a permeameter: the end x = 0 at dH,
// the end x = nx dx at 0, every other face impermeable. Every other boundary
// is impermeable.
//
//   fe::Seepage flow({.nx = 180, .ny = 20, .dx = 0.05, .dy = 0.05}, {{90, 10}});
//   fe::Seepage::Result r = flow.solve(conductivities);  // one per element
//   r.flow;  // per unit width in 2D, through the block in 3D
//
// The sparse pattern is made once, in the constructor. In 2D the ordering and
// symbolic factorisation of a sparse LDL^T are made there too and solve()
// only factorises the values; in 3D solve() runs conjugate gradients with an
// incomplete Cholesky preconditioner from the previous solution.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace korvel::fe {

struct Block {
  int nx = 1, ny = 1, nz = 0;  // nz = 0: a 2D layer
  double dx = 1.0, dy = 1.0, dz = 1.0;
  bool threeD() const { return nz > 0; }
  int elements() const { return nx * ny * (threeD() ? nz : 1); }
};

struct Wall {
  int column = 1;  // x = column * dx, 1 .. nx - 1
  int depth = 1;   // elements down from the top surface, 1 .. ny - 1
};

class Seepage {
 public:
  // Walls in increasing column order. Throws std::invalid_argument for a
  // block without elements, sizes that are not positive, walls outside the
  // block, out of order or reaching the base.
  Seepage(const Block& block, std::vector<Wall> walls);
  ~Seepage();
  Seepage(Seepage&&) noexcept;
  Seepage& operator=(Seepage&&) noexcept;

  struct Result {
    double flow = 0.0;  // into the upstream boundary
    // Upward gradient -dh/dy at each downstream surface node (x fastest,
    // then z), with walls; empty for a permeameter. And its largest value.
    std::vector<double> exitGradients;
    double exitGradient = 0.0;
    // The head at every node of the grid, node (i, j, l) at
    // i + (nx + 1) (j + (ny + 1) l), j up from the base; on a wall, the
    // upstream copy.
    std::vector<double> head;
    int iterations = 0;   // conjugate-gradient iterations (3D)
    bool solved = false;  // false: singular, or no convergence
  };

  // The heads and flows for element conductivities k[i + nx (j + ny l)]
  // (> 0, element (i, j, l) with j up from the base) and head difference dH.
  Result solve(std::span<const double> k, double dH = 1.0);

  int unknowns() const;  // nodes whose head is free
  int nodes() const;     // every node, the doubled ones twice

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvel::fe
