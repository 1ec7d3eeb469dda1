// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/pillar.h"

#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/averages.h"
#include "soil/properties.h"

namespace korvel::demo {

// Example: c 10, phi 30 degrees: tan(60) is about 1.732, so 2 * 10 * 1.732 is about 34.64, then
// times endFactor.
double PillarStrength(double cohesion, double phiDegrees, double endFactor) {
  return 2 * cohesion * std::tan((45.0 + phiDegrees / 2) * std::numbers::pi / 180.0) * endFactor;
}

void PillarCapacityModel::prepare(const EngineInput& in, std::vector<Block>& warnings) {
  in_ = &in;
  // The cohesion and friction columns are found by their codes.
  c_ = in.soil.indexOf(soil::kCohesion.code);
  phi_ = in.soil.indexOf(soil::kFriction.code);
  // cells_ holds every index 0..cells-1, so GeometricMean averages over the whole field.
  cells_.resize(static_cast<std::size_t>(in.grid.cells()));
  for (std::size_t k = 0; k < cells_.size(); ++k) cells_[k] = k;
  deterministic_ = PillarStrength(CentralValue(in.soil.properties[static_cast<std::size_t>(c_)].dist),
                                  CentralFrictionDegrees(in.soil), options_.endFactor);
  // A capacity that is zero, negative or NaN turns normalisation off, so realise never divides by
  // it; quantities() then gives the plain name, so it must follow prepare.
  if (options_.normPill && !(deterministic_ > 0)) {
    warnings.push_back(
        {strformat("Warning: the pillar capacity of the mean soil properties is %g; the samples are "
                   "not normalised.",
                   deterministic_)});
    options_.normPill = false;
  }
}

std::vector<std::string> PillarCapacityModel::quantities() const {
  return {options_.normPill ? "Pillar capacity/det" : "Pillar capacity", "Cohesion of the pillar",
          "Friction angle of the pillar"};
}

std::vector<SampleFile> PillarCapacityModel::sampleFiles() const {
  return {{".cap", options_.samples, {"pillar capacity"}}};
}

void PillarCapacityModel::realise(const Realisation& r, Results& out) {
  const double c = GeometricMean(r.soil[static_cast<std::size_t>(c_)], cells_);
  const double phi = GeometricMean(r.soil[static_cast<std::size_t>(phi_)], cells_);
  double q = PillarStrength(c, phi, options_.endFactor);
  if (options_.normPill) q /= deterministic_;
  // The three quantities are set in the order quantities() names them; row 0 is the .cap line.
  out.set(0, q);
  out.set(1, c);
  out.set(2, phi);
  out.row(0, {q});
  if (r.number == 1)
    out.debug(strformat("Debug: realization 1 over the %s: c = %g, phi = %g deg", options_.part, c, phi));
}

}  // namespace korvel::demo
