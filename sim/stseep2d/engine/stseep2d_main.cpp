// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stseep2d: steady seepage under zero, one or two walls in a plane block of
// soil with a random conductivity, by finite elements (docs/engines/stseep2d.md).
// Reads the data file with gstseep2d's own reader.
#include <memory>

#include "demo/enginemain.h"
#include "kit/registry.h"
#include "stseep2d/engine/model.h"

KORVEL_DECLARE_FRONTEND(gstseep2d)

int main(int argc, char** argv) {
  const korvel::kit::FrontEnd& gstseep2d = korvel::registry::gstseep2d();
  const korvel::demo::EngineName engine{gstseep2d.info.engine,
                                "Steady seepage by finite elements (4-node quadrilaterals, sparse LDL^T)", false};
  return korvel::demo::EngineMain(argc, argv, engine, gstseep2d.make, korvel::stseep2d::EngineModel);
}
