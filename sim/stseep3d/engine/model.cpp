// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stseep3d/engine/model.h"

#include "demo/lognormal.h"
#include "demo/soiltables.h"
#include "engine/seepage.h"
#include "stseep3d/gui/Mainform.h"

namespace korvel::stseep3d {

// Casts the base to the stseep3d form and fills the input grid, soil property and simulation
// settings from its record before building the engine setup.
std::unique_ptr<demo::Model> EngineModel(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<TForm1&>(base);  // the gstseep3d entry makes this form
  const SeepParams& p = form.params;
  // Computed once from the walls and used for both in.grid and setup.block, so the input grid and
  // the engine block have the same number of columns.
  const int nx = engine::ColumnsOf(p);
  in.grid = {.nx = nx, .ny = p.Nye, .nz = p.Nze, .dx = p.XDimen, .dy = p.YDimen, .dz = p.ZDimen, .threeD = true};
  in.soil.properties = {demo::LogConductivity(p.CondMean, p.CondSD)};
  demo::TakeSimulation(p.Sim, nullptr, in);
  in.uniformField = p.UniformFld != 0;
  const engine::SeepSetup setup{
      .block = {.nx = nx, .ny = p.Nye, .nz = p.Nze, .dx = p.XDimen, .dy = p.YDimen, .dz = p.ZDimen},
      .condMean = p.CondMean,
      .condSD = p.CondSD,
      .walls = engine::WallsOf(p),
      .outputFlow = p.OutputFlow != 0,
      .outputBlock = p.OutputBlock != 0,
      .outputAve = p.OutputAve != 0};
  return std::make_unique<engine::SeepEngine>(setup);
}

}  // namespace korvel::stseep3d
