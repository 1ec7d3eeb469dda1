// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Contour lines of a field given at the corners of quadrilaterals, as line
// segments. Each quadrilateral is cut into four triangles about its centre
// (value: the mean of the corners), and a contour crosses each triangle as
// a straight segment between the points of its sides where the linear
// interpolant takes the level. There is no ambiguous case to resolve, and
// the segments of neighbouring cells meet on the shared side.
#pragma once

#include <array>
#include <utility>
#include <vector>

namespace korvel::engine {

using Point = std::pair<double, double>;
using Segment = std::array<Point, 2>;

// Corners in order around the quadrilateral, and their values.
struct Quad {
  std::array<Point, 4> at;
  std::array<double, 4> value;
};

// Appends the segments of the contour at `level` through the quadrilateral.
void ContourSegments(const Quad& quad, double level, std::vector<Segment>& out);

}  // namespace korvel::engine
