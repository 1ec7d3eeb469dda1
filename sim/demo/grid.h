// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The mesh of a demo engine as a grid of cells, and the plane of a 3D grid
// that a random-field file shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "demo/formats.h"

namespace korvel::demo {

enum class Axis { X, Y, Z };

// The axis of a front-end's plot-plane code (core/plotplane.h); x for a code
// it does not know.
Axis AxisOfPlane(int32_t plane);

// nx x ny cells of dx x dy in 2D, nx x ny x nz cells of dx x dy x dz in 3D.
// Cells are numbered x fastest, then y, then z. The vertical runs down from
// the top: y in 2D (row 0 is the top row), z in 3D (the y of a 3D grid is
// the second horizontal direction). A 2D grid has nz = 1.
struct Grid {
  int nx = 1, ny = 1, nz = 1;
  double dx = 1.0, dy = 1.0, dz = 1.0;
  bool threeD = false;

  int64_t cells() const { return int64_t{nx} * ny * nz; }
  std::size_t cell(int x, int y, int z = 0) const {
    return (static_cast<std::size_t>(z) * ny + y) * nx + x;
  }
  int count(Axis a) const { return a == Axis::X ? nx : a == Axis::Y ? ny : nz; }
  // "32 x 32" or "16 x 16 x 20", for messages.
  std::string countsText() const;
};

// The cells of one plane as a random field (title and property left empty):
// a 2D grid whole; of a 3D grid the cells of element layer `layer` (1-based,
// kept within the grid) across `axis`. A plane across x or y stands upright
// (its rows are the z layers, top first); a plane across z is horizontal
// (its rows run along y).
Field PlaneOf(const Grid& grid, const std::vector<double>& values, Axis axis, int layer);

}  // namespace korvel::demo
