// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Linear elasticity of a soil layer on a rigid base, by 4-node rectangles in
// plane strain and 8-node bricks in 3D, with a modulus per element and one
// Poisson's ratio.
//
// The layer is nx x ny elements of dx x dy in plane strain (x across, y up
// from the base), nx x ny x nz of dx x dy x dz in 3D (x, y across, z up
// from the base). The base is fixed; the sides are on rollers (no movement
// across them). Loads act downwards on the top surface: pressures over
// patches of surface elements (consistent nodal forces), forces at surface
// nodes, and rigid footings: the surface nodes of a footing's patch move
// down as one body carrying the footing's load (a rough footing also ties
// their horizontal movement), so its settlement is one number.
//
//   fe::Elastic layer({.nx = 40, .ny = 20, .dx = 0.1, .dy = 0.1}, 0.3,
//                     fe::Integration::Full, {{.patch = {18, 22}, .rough = true}});
//   fe::Elastic::Loads loads{.footing = {100.0}};
//   fe::Elastic::Result r = layer.solve(moduli, loads);
//   r.footingSettlement[0];  // downwards positive
//
// The sparse pattern is made once (fe/system.h): a sparse LDL^T in plane
// strain, conjugate gradients with a diagonal preconditioner in 3D.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace korvel::fe {

struct Layer {
  int nx = 1, ny = 1, nz = 0;  // nz = 0: plane strain, y vertical; else z vertical
  double dx = 1.0, dy = 1.0, dz = 1.0;
  bool threeD() const { return nz > 0; }
  int elements() const { return nx * ny * (threeD() ? nz : 1); }
};

// Surface nodes x0..x1 (and y0..y1 in 3D), inclusive; in plane strain y0
// and y1 are unused.
struct Patch {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

struct FootingPatch {
  Patch patch;
  bool rough = false;
};

enum class Integration {
  Full,              // 2 x 2 (x 2) Gauss points
  SelectiveReduced,  // the volumetric part at the element's centre
};

class Elastic {
 public:
  // Throws std::invalid_argument with whyNot's reason.
  Elastic(const Layer& layer, double poisson, Integration integration, std::vector<FootingPatch> footings);
  static std::string whyNot(const Layer& layer, double poisson, const std::vector<FootingPatch>& footings);
  ~Elastic();
  Elastic(Elastic&&) noexcept;
  Elastic& operator=(Elastic&&) noexcept;

  struct Pressure {
    Patch patch;  // the surface elements between its nodes
    double q = 0.0;
  };
  struct NodeForce {
    int x = 0, y = 0;  // surface node
    double force = 0.0;
  };
  struct Loads {
    std::vector<double> footing;  // per footing: its load (per unit length in plane strain)
    std::vector<Pressure> pressures;
    std::vector<NodeForce> forces;
  };

  struct Result {
    // Per node (i + (nx + 1) (j + ...), the vertical index last, from the
    // base), its displacement components in axis order.
    std::vector<double> displacement;
    std::vector<double> footingSettlement;  // downwards positive
    int iterations = 0;
    bool solved = false;
  };

  // Conjugate gradients (3D) stop at this residual, or after maxIterations.
  void setTolerance(double relative, int maxIterations);
  // The moduli per element (x fastest, the vertical index last, from the base).
  Result solve(std::span<const double> modulus, const Loads& loads);

  int unknowns() const;
  // The settlement of surface node (x, y): downwards positive.
  double surfaceSettlement(const Result& r, int x, int y = 0) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvel::fe
