// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stcol2d/demo/pillarmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/meshplot.h"

namespace korvel::stcol2d {

using demo::Block;

std::vector<demo::PictureFile> PillarModel::pictures() const { return {demo::DisplacedMeshFile(setup_.mesh)}; }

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
  demo::MeshPicture pic(g, setup_.mesh.plotWidth, in_->jobTitle, caption);
  pic.drawCells(node, demo::BackgroundShading(*in_, r), setup_.mesh.showMesh);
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
