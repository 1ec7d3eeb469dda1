// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Soil values that the front-ends give as the mean and standard deviation of
// a lognormal quantity, which the demo engines sample as its logarithm: a
// normal field of the matching mean and standard deviation,
//   var = ln(1 + (sd/mean)^2),  mean_ln = ln(mean) - var / 2,  sd_ln = sqrt(var).
// The seepage engines and the settlement engines each keep their own
// treatment of a missing spread or a mean that is not positive, and their
// own precision, so that their samples stay as they were.
#pragma once

#include <cmath>

#include "demo/engine.h"

namespace korvel::demo {

// The hydraulic conductivity of the seepage engines, ln(k). The ratio sd/mean
// is taken in single precision, as the record holds it; a mean that is not
// positive gives the empty property that the model's check refuses.
inline SoilProperty LogConductivity(float mean, float sd) {
  SoilProperty p{"ln(k)", "log-conductivity", {}};
  if (!(mean > 0)) return p;
  const double cov = sd / mean;
  const double s2 = std::log(1 + cov * cov);
  p.dist.mean = std::log(mean) - s2 / 2;
  p.dist.sd = std::sqrt(s2);
  p.dist.kind = sd > 0 ? PropKind::Normal : PropKind::Deterministic;
  return p;
}

// The elastic modulus of the settlement engines, lnE: deterministic at ln(mean)
// (0 for a mean that is not positive) without a positive spread.
inline SoilProperty LogModulus(double mean, double sd) {
  PropSpec d;
  if (mean > 0 && sd > 0) {
    const double variance = std::log(1 + (sd / mean) * (sd / mean));
    d.kind = PropKind::Normal;
    d.mean = std::log(mean) - variance / 2;
    d.sd = std::sqrt(variance);
  } else {
    d.kind = PropKind::Deterministic;
    d.mean = mean > 0 ? std::log(mean) : 0;
    d.sd = sd;
  }
  return {"lnE", "log-elastic modulus", d};
}

}  // namespace korvel::demo
