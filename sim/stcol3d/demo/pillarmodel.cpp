// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stcol3d/demo/pillarmodel.h"

#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/averages.h"
#include "soil/properties.h"

namespace korvel::stcol3d {

using demo::Block;

double PillarStrength(double cohesion, double phiDegrees) {
  return 2 * cohesion * std::tan((45.0 + phiDegrees / 2) * std::numbers::pi / 180.0);
}

void PillarModel::prepare(const demo::EngineInput& in, std::vector<Block>& warnings) {
  in_ = &in;
  c_ = in.soil.indexOf(soil::kCohesion.code);
  phi_ = in.soil.indexOf(soil::kFriction.code);
  cells_.resize(static_cast<std::size_t>(in.grid.cells()));
  for (std::size_t k = 0; k < cells_.size(); ++k) cells_[k] = k;
  deterministic_ = PillarStrength(demo::CentralValue(in.soil.properties[static_cast<std::size_t>(c_)].dist),
                                  demo::CentralFrictionDegrees(in.soil));
  if (setup_.normPill && !(deterministic_ > 0)) {
    warnings.push_back(
        {strformat("Warning: the pillar capacity of the mean soil properties is %g; the samples are "
                   "not normalised.",
                   deterministic_)});
    setup_.normPill = false;
  }
}

std::vector<std::string> PillarModel::quantities() const {
  return {setup_.normPill ? "Pillar capacity/det" : "Pillar capacity", "Cohesion of the pillar",
          "Friction angle of the pillar"};
}

std::vector<demo::SampleFile> PillarModel::sampleFiles() const {
  return {{".cap", setup_.samples, {"pillar capacity"}}};
}

void PillarModel::realise(const demo::Realisation& r, demo::Results& out) {
  const double c = demo::GeometricMean(r.soil[static_cast<std::size_t>(c_)], cells_);
  const double phi = demo::GeometricMean(r.soil[static_cast<std::size_t>(phi_)], cells_);
  double q = PillarStrength(c, phi);
  if (setup_.normPill) q /= deterministic_;
  out.set(0, q);
  out.set(1, c);
  out.set(2, phi);
  out.row(0, {q});
  if (r.number == 1) out.debug(strformat("Debug: realization 1 over the pillar block: c = %g, phi = %g deg", c, phi));
}

Block PillarModel::closingLines() const {
  const demo::Grid& g = in_->grid;
  return {
      strformat("Pillar block %g x %g wide and %g high in %s elements of %d nodes (not used by the closed form); "
                "capacity of the mean soil properties 2 c tan(45 + phi/2) = %g",
                g.nx * g.dx, g.ny * g.dy, g.nz * g.dz, g.countsText().c_str(), setup_.elementNodes, deterministic_)};
}

}  // namespace korvel::stcol3d
