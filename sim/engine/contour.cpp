// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "engine/contour.h"

namespace korvel::engine {

namespace {

// The segment of the level through triangle (a, b, c), if it crosses it.
// A corner exactly at the level counts as above, so that a contour through
// a node is drawn once and not as a point.
void TriangleSegment(const Point* p, const double* v, double level, std::vector<Segment>& out) {
  Point ends[2];
  int found = 0;
  for (int e = 0; e < 3 && found < 2; ++e) {
    const int a = e, b = (e + 1) % 3;
    const bool aboveA = v[a] >= level, aboveB = v[b] >= level;
    if (aboveA == aboveB) continue;
    const double t = (level - v[a]) / (v[b] - v[a]);
    ends[found++] = {p[a].first + t * (p[b].first - p[a].first), p[a].second + t * (p[b].second - p[a].second)};
  }
  if (found == 2) out.push_back({ends[0], ends[1]});
}

}  // namespace

void ContourSegments(const Quad& quad, double level, std::vector<Segment>& out) {
  Point centre{0.0, 0.0};
  double mean = 0.0;
  for (int c = 0; c < 4; ++c) {
    centre.first += quad.at[c].first / 4;
    centre.second += quad.at[c].second / 4;
    mean += quad.value[c] / 4;
  }
  for (int c = 0; c < 4; ++c) {
    const int d = (c + 1) % 4;
    const Point p[3] = {quad.at[c], quad.at[d], centre};
    const double v[3] = {quad.value[c], quad.value[d], mean};
    TriangleSegment(p, v, level, out);
  }
}

}  // namespace korvel::engine
