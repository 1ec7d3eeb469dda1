// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stcol2d/demo/pillarmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/averages.h"
#include "demo/meshplot.h"
#include "soil/properties.h"

namespace korvel::stcol2d {

using demo::Block;

double PillarStrength(double cohesion, double phiDegrees, bool rough) {
  const double q = 2 * cohesion * std::tan((45.0 + phiDegrees / 2) * std::numbers::pi / 180.0);
  return rough ? q * kRoughEndFactor : q;
}

void PillarModel::prepare(const demo::EngineInput& in, std::vector<Block>& warnings) {
  in_ = &in;
  const demo::Grid& g = in.grid;
  c_ = in.soil.indexOf(soil::kCohesion.code);
  phi_ = in.soil.indexOf(soil::kFriction.code);
  for (int y = 0; y < g.ny; ++y)
    for (int x = 0; x < g.nx; ++x) cells_.push_back(g.cell(x, y));
  deterministic_ = PillarStrength(demo::CentralValue(in.soil.properties[static_cast<std::size_t>(c_)].dist),
                                  demo::CentralFrictionDegrees(in.soil), setup_.rough);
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

std::vector<demo::PictureFile> PillarModel::pictures() const {
  return {{".dis", "displaced mesh plot", setup_.pltMesh, setup_.pltMeshRealization}};
}

void PillarModel::realise(const demo::Realisation& r, demo::Results& out) {
  const double c = demo::GeometricMean(r.soil[c_], cells_);
  const double phi = demo::GeometricMean(r.soil[phi_], cells_);
  double q = PillarStrength(c, phi, setup_.rough);
  if (setup_.normPill) q /= deterministic_;
  out.set(0, q);
  out.set(1, c);
  out.set(2, phi);
  out.row(0, {q});
  if (r.number == 1) out.debug(strformat("Debug: realization 1 over the pillar: c = %g, phi = %g deg", c, phi));
}

// The pillar drawn shortened and bulging: barrel-shaped between rough
// platens that hold its ends, evenly widened between smooth ones. A
// schematic, not computed displacements.
std::string PillarModel::picture(int, const demo::Realisation& r) {
  const demo::Grid& g = in_->grid;
  const double width = g.nx * g.dx, height = g.ny * g.dy;
  const double shorten = 0.8 * std::min(g.dx, g.dy);  // the top's movement, in mesh units
  const double spread = 0.4 * std::min(g.dx, g.dy);   // the sides' largest movement
  auto node = [&](int i, int j) {
    const double x = i * g.dx, d = j * g.dy;
    const double shape = setup_.rough ? std::sin(std::numbers::pi * d / height) : 1.0;
    return demo::MeshPoint{x + spread * shape * (2 * x / width - 1), d + shorten * (1 - d / height)};
  };
  const std::string caption =
      strformat("Displaced mesh of realization %d: schematic %s pillar compression, not a finite-element solution",
                r.number, setup_.rough ? "rough" : "smooth");
  demo::MeshPicture pic(g, setup_.plotWidth, in_->jobTitle, caption);
  const demo::Background& bg = in_->background;
  const demo::Shading shading{bg.on ? &r.soil[bg.property] : nullptr, bg.log,
                              in_->soil.properties[static_cast<std::size_t>(bg.property)].name};
  pic.drawCells(node, shading, setup_.showMesh);
  // The loading platen on top.
  auto left = pic.toPage(node(0, 0)), right = pic.toPage(node(g.nx, 0));
  pic.page().box(left.first, left.second, right.first, left.second + 0.12, true, 0.2, true);
  return pic.finish();
}

Block PillarModel::closingLines() const {
  return {
      strformat("Pillar %g wide and %g high, %s loading; capacity of the mean soil properties 2 c tan(45 + "
                "phi/2)%s = %g",
                in_->grid.nx * in_->grid.dx, in_->grid.ny * in_->grid.dy, setup_.rough ? "rough" : "smooth",
                setup_.rough ? " x 1.1" : "", deterministic_)};
}

}  // namespace korvel::stcol2d
