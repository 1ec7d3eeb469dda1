// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The plane of a grid that a random-field file shows.
#include "demo/grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel::demo {
namespace {

// Every cell holds its own number, so a plane shows where it was cut.
std::vector<double> Numbered(const Grid& g) {
  std::vector<double> v(static_cast<std::size_t>(g.cells()));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<double>(i);
  return v;
}

TEST(PlaneOf, A2DGridIsItsOwnPlane) {
  const Grid g{.nx = 3, .ny = 2, .dx = 0.5, .dy = 0.25};
  Field f = PlaneOf(g, Numbered(g), Axis::X, 7);
  EXPECT_EQ(f.nx, 3);
  EXPECT_EQ(f.ny, 2);
  EXPECT_EQ(f.dx, 0.5);
  EXPECT_EQ(f.dy, 0.25);
  EXPECT_EQ(f.values, Numbered(g));
}

TEST(PlaneOf, PlanesAcrossEachAxisOfA3DGrid) {
  // 4 x 3 cells across, 2 layers down; cell (x, y, z) is x + 4 y + 12 z.
  const Grid g{.nx = 4, .ny = 3, .nz = 2, .dx = 1, .dy = 2, .dz = 3, .threeD = true};
  struct Case {
    Axis axis;
    int layer;
    int nx, ny;
    double dx, dy;
    std::vector<double> values;  // top row first
  };
  const Case cases[] = {
      {Axis::X, 2, 3, 2, 2, 3, {1, 5, 9, 13, 17, 21}},                            // x = 1: y across, z down
      {Axis::Y, 3, 4, 2, 1, 3, {8, 9, 10, 11, 20, 21, 22, 23}},                   // y = 2: x across, z down
      {Axis::Z, 2, 4, 3, 1, 2, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}}, // z = 1: the lower layer
      {Axis::Z, 9, 4, 3, 1, 2, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}}, // kept within the grid
      {Axis::X, 0, 3, 2, 2, 3, {0, 4, 8, 12, 16, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << static_cast<int>(c.axis) << " layer " << c.layer);
    Field f = PlaneOf(g, Numbered(g), c.axis, c.layer);
    EXPECT_EQ(f.nx, c.nx);
    EXPECT_EQ(f.ny, c.ny);
    EXPECT_EQ(f.dx, c.dx);
    EXPECT_EQ(f.dy, c.dy);
    EXPECT_EQ(f.values, c.values);
  }
}

}  // namespace
}  // namespace korvel::demo
