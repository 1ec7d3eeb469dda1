// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stseep2d/engine/model.h"

#include "demo/lognormal.h"
#include "demo/soiltables.h"
#include "engine/seepage.h"
#include "stseep2d/gui/Mainform.h"

namespace korvel::stseep2d {

// Builds the engine for one run from the form's record: it fills the shared input (grid, log
// conductivity, simulation settings, field plot) and then a SeepSetup that repeats the same block
// for SeepEngine.
std::unique_ptr<demo::Model> EngineModel(TForm1Base& base, demo::EngineInput& in) {
  // The cast is unchecked; it holds because the gstseep2d entry makes this form.
  auto& form = static_cast<TForm1&>(base);  // the gstseep2d entry makes this form
  const SeepParams& p = form.params;
  // Computed once so the input grid and the engine's block get the same column count.
  const int nx = engine::ColumnsOf(p);
  in.grid = {.nx = nx, .ny = p.Nye, .dx = p.XDimen, .dy = p.YDimen};
  in.soil.properties = {demo::LogConductivity(p.CondMean, p.CondSD)};
  demo::TakeSimulation(p.Sim, nullptr, in);
  in.uniformField = p.UniformFld != 0;
  // When on, the plot shows the first realisation of property 0, the one conductivity pushed
  // above.
  in.field = {.on = p.PltFld != 0, .realisation = 1, .property = 0};
  // Flags kept as bytes in the record become bools by comparing with zero.
  engine::SeepSetup setup{.block = {.nx = nx, .ny = p.Nye, .dx = p.XDimen, .dy = p.YDimen},
                        .condMean = p.CondMean,
                        .condSD = p.CondSD,
                        .walls = engine::WallsOf(p),
                        .exitColumns = engine::ExitColumnsOf(p),
                        .outputFlow = p.OutputFlow != 0,
                        .outputExit = p.OutputExit != 0,
                        .outputBlock = p.OutputBlock != 0,
                        .outputAve = p.OutputAve != 0,
                        .flownet = p.PltNet != 0,
                        .drops = p.NumEqDrops,
                        .flownetWidth = p.FlownetWidth,
                        .showLogK = p.ShowLogCnd != 0,
                        .showDimensions = p.ShowDimen != 0,
                        .showTitles = p.ShowTitles != 0,
                        .headFields = p.PltHead != 0};
  // The head files hold the values; the field viewer shades them with its
  // own levels.
  if (p.PltHead) setup.unusedFields = {"NumContoursMean", "NumContoursSD"};
  // The caller takes ownership of the engine.
  return std::make_unique<engine::SeepEngine>(setup);
}

}  // namespace korvel::stseep2d
