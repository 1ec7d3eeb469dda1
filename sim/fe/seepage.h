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
// only factorises the values; in 3D solve() runs conjugate gradients with a
// diagonal preconditioner, from zero or from the solution keepAsStart()
// kept, never from whatever was solved last: a solution depends on its own
// conductivities only, not on the order of the solves.
#pragma once

#include <memory>
#include <span>
#include <string>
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
  // Walls in increasing column order. Throws std::invalid_argument, with
  // whyNot's reason, for a block without elements, sizes that are not
  // positive, walls outside the block, out of order or reaching the base.
  Seepage(const Block& block, std::vector<Wall> walls);
  // Why the block and walls cannot be solved, or empty when they can.
  static std::string whyNot(const Block& block, const std::vector<Wall>& walls);
  ~Seepage();
  Seepage(Seepage&&) noexcept;
  Seepage& operator=(Seepage&&) noexcept;

  struct Result {
    double flow = 0.0;  // into the upstream boundary
    // Upward gradient -dh/dy at each downstream surface node (x fastest,
    // then z), with walls; empty for a permeameter. And its largest value.
    std::vector<double> exitGradients;
    double exitGradient = 0.0;
    // The head at every node: node (i, j, l) of the grid at
    // i + (nx + 1) (j + (ny + 1) l), j up from the base (on a wall, the
    // upstream copy), then the downstream copies of the wall nodes
    // (corners() tells which node an element uses).
    std::vector<double> head;
    // With two walls: the integral of the head over the floor between them
    // (per unit width in 2D, over its area in 3D); the head is linear along
    // each element side, so the trapezoidal rule is exact.
    double floorHead = 0.0;
    int iterations = 0;   // conjugate-gradient iterations (3D)
    bool solved = false;  // false: singular, or no convergence
  };

  // The heads and flows for element conductivities k[i + nx (j + ny l)]
  // (> 0, element (i, j, l) with j up from the base) and head difference dH.
  Result solve(std::span<const double> k, double dH = 1.0);

  // solve() in its three steps, to measure them apart: the matrix values and
  // right-hand side; the linear solve alone (false: singular, or no
  // convergence); the heads, flow and gradients of its solution.
  // The last solution becomes where every later conjugate-gradient solve
  // starts (3D; a direct solve needs no start).
  void keepAsStart();

  void assemble(std::span<const double> k, double dH = 1.0);
  bool solveSystem();
  Result solution(std::span<const double> k, double dH = 1.0) const;

  // The stream function of a 2D solution at every node, from the dual
  // problem div((1/k) grad psi) = 0: psi = 0 on the walls, the floor between
  // them and (without walls) the top; psi = flow on the base and the ends
  // that carry no given head; no flux of psi across the surfaces of given
  // head. Its contours are the streamlines. Empty in 3D or when unsolved.
  std::vector<double> streamFunction(std::span<const double> k, const Result& solution);

  int unknowns() const;  // nodes whose head is free
  int nodes() const;     // every node, the doubled ones twice
  int gridNodes() const;  // nodes of the grid, without the doubled copies
  // The nodes of element e (corner c at offsets (c & 1, (c >> 1) & 1,
  // (c >> 2) & 1) along x, y, z), as indices into Result::head.
  std::span<const int> corners(int e) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvel::fe
