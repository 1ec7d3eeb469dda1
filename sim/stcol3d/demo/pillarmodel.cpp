// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stcol3d/demo/pillarmodel.h"

#include "core/dataline.h"

namespace korvel::stcol3d {

using demo::Block;

Block PillarModel::closingLines() const {
  const demo::Grid& g = in_->grid;
  // Each size is the element count times the element size on that axis; for example nx 10 with dx
  // 0.5 prints a width of 5.
  return {
      strformat("Pillar block %g x %g wide and %g high in %s elements of %d nodes (not used by the closed form); "
                "capacity of the mean soil properties 2 c tan(45 + phi/2) = %g",
                g.nx * g.dx, g.ny * g.dy, g.nz * g.dz, g.countsText().c_str(), elementNodes_, deterministic_)};
}

}  // namespace korvel::stcol3d
