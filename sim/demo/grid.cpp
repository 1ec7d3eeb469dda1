// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/grid.h"

#include <algorithm>

#include "core/dataline.h"
#include "core/plotplane.h"

namespace korvel::demo {

// Any code other than the y and z ones, unknown codes included, maps to X.
Axis AxisOfPlane(int32_t plane) { return plane == kYAxis ? Axis::Y : plane == kZAxis ? Axis::Z : Axis::X; }

std::string Grid::countsText() const {
  return threeD ? strformat("%d x %d x %d", nx, ny, nz) : strformat("%d x %d", nx, ny);
}

Field PlaneOf(const Grid& grid, const std::vector<double>& values, Axis axis, int layer) {
  Field f;
  // A 2D grid is copied whole, and axis and layer are ignored.
  if (!grid.threeD) {
    f.nx = grid.nx;
    f.ny = grid.ny;
    f.dx = grid.dx;
    f.dy = grid.dy;
    f.values = values;
    return f;
  }
  // The layer is 1-based and clamped. On a 4 x 3 x 5 grid, layer 9 across x becomes k = 3, the
  // last x layer, and layer 0 becomes k = 0.
  const int k = std::clamp(layer, 1, grid.count(axis)) - 1;
  // The plane's own columns (u) and rows (v), and the cell at (u, v).
  auto cellAt = [&](int u, int v) {
    switch (axis) {
      case Axis::X: return grid.cell(k, u, v);
      case Axis::Y: return grid.cell(u, k, v);
      case Axis::Z: break;
    }
    return grid.cell(u, v, k);
  };
  // Across x the plane's columns run along y and its rows along z, so 4 x 3 x 5 cells give a plane
  // 3 wide and 5 high. Across z the plane is nx by ny.
  f.nx = axis == Axis::X ? grid.ny : grid.nx;
  f.dx = axis == Axis::X ? grid.dy : grid.dx;
  f.ny = axis == Axis::Z ? grid.ny : grid.nz;
  f.dy = axis == Axis::Z ? grid.dy : grid.dz;
  f.values.reserve(static_cast<std::size_t>(f.nx) * f.ny);
  for (int v = 0; v < f.ny; ++v)
    for (int u = 0; u < f.nx; ++u) f.values.push_back(values[cellAt(u, v)]);
  return f;
}

}  // namespace korvel::demo
