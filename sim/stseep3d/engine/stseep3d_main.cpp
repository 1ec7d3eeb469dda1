// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stseep3d: steady seepage under zero, one or two walls in a block of soil
// with a random conductivity, by finite elements in three dimensions
// (docs/engines/stseep3d.md). Reads the data file with gstseep3d's own
// reader. y is vertical and z runs along the walls.
#include <memory>

#include "demo/enginemain.h"
#include "kit/registry.h"
#include "stseep3d/engine/model.h"

KORVEL_DECLARE_FRONTEND(gstseep3d)

int main(int argc, char** argv) {
  const korvel::kit::FrontEnd& gstseep3d = korvel::registry::gstseep3d();
  const korvel::demo::EngineName engine{
      gstseep3d.info.engine,
      "Steady seepage by finite elements (8-node bricks, preconditioned conjugate gradients)", false};
  return korvel::demo::EngineMain(argc, argv, engine, gstseep3d.make, korvel::stseep3d::EngineModel);
}
