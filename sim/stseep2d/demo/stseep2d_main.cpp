// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stseep2d: the demo steady seepage engine (see sim/demo/README.md). Reads
// the data file with gstseep2d's own reader and runs the closed-form model
// of seepmodel.h. Its numbers are a demo, never analysis results.
#include <memory>

#include "demo/enginemain.h"
#include "demo/lognormal.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "demo/seepmodel.h"
#include "stseep2d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstseep2d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> SeepOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stseep2d::TForm1&>(base);  // the gstseep2d entry makes this form
  const stseep2d::SeepParams& p = form.params;
  in.grid = {.nx = demo::WallColumns(p), .ny = p.Nye, .dx = p.XDimen, .dy = p.YDimen};
  in.soil.properties = {demo::LogConductivity(p.CondMean, p.CondSD)};
  demo::TakeSimulation(p.Sim, nullptr, in);
  in.uniformField = p.UniformFld != 0;
  in.field = {.on = p.PltFld != 0, .realisation = 1, .property = 0};
  demo::SeepSetup setup = demo::SeepSetupOf(p);
  setup.outputExit = p.OutputExit != 0;
  setup.flownet = p.PltNet != 0;
  setup.flownetWidth = p.FlownetWidth;
  setup.showTitles = p.ShowTitles != 0;
  return std::make_unique<demo::SeepModel>(setup);
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstseep2d = registry::gstseep2d();
  const demo::EngineName engine{gstseep2d.info.engine, "Closed-form Darcy estimate under walls"};
  return demo::EngineMain(argc, argv, engine, gstseep2d.make, SeepOf);
}
