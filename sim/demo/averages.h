// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Averages the capacity demo engines (stfoot2d, stcol2d) take of the sampled
// soil: the geometric mean of a property over a zone of cells, and the
// value of a property for its mean parameters, for the deterministic
// capacity a normalised sample is divided by.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "demo/sampling.h"

namespace korvel::demo {

// The geometric mean of values over cells when every one is positive,
// otherwise (a zero friction angle, a normal cohesion below zero) the
// arithmetic mean. No cells: 0.
inline double GeometricMean(const std::vector<double>& values, const std::vector<std::size_t>& cells) {
  if (cells.empty()) return 0;
  double logs = 0, sum = 0;
  bool positive = true;
  for (std::size_t c : cells) {
    const double v = values[c];
    sum += v;
    if (v > 0)
      logs += std::log(v);
    else
      positive = false;
  }
  const double n = static_cast<double>(cells.size());
  return positive ? std::exp(logs / n) : sum / n;
}

// The value of a property for its mean parameters: the mean, and for a
// bounded property the value at the centre of its distribution.
inline double CentralValue(const PropSpec& p) { return p.kind == PropKind::Bounded ? PropertyValue(p, 0.0) : p.mean; }

// The friction angle of the soil's central values, in degrees within 0 and
// kMaxFrictionDegrees (0 when the soil has none).
inline double CentralFrictionDegrees(const SoilSpec& soil) {
  if (soil.friction < 0) return 0;
  const double v = CentralValue(soil.properties[static_cast<std::size_t>(soil.friction)].dist);
  const double degrees = soil.tanPhi ? std::atan(v) * 180.0 / std::numbers::pi : v;
  return std::clamp(std::isfinite(degrees) ? degrees : 0.0, 0.0, kMaxFrictionDegrees);
}

}  // namespace korvel::demo
