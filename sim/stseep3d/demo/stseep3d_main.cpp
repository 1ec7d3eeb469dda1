// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stseep3d: the demo three-dimensional seepage engine (see sim/demo/README.md).
// Reads the data file with gstseep3d's own reader and runs the plane
// closed-form model times the depth of the block in z. Its numbers are a
// demo, never analysis results.
#include <memory>

#include "demo/enginemain.h"
#include "demo/lognormal.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "demo/seepmodel.h"
#include "stseep3d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstseep3d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> SeepOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stseep3d::TForm1&>(base);  // the gstseep3d entry makes this form
  const stseep3d::SeepParams& p = form.params;
  in.grid = {.nx = demo::WallColumns(p),
             .ny = p.Nye,
             .nz = p.Nze,
             .dx = p.XDimen,
             .dy = p.YDimen,
             .dz = p.ZDimen,
             .threeD = true};
  in.soil.properties = {demo::LogConductivity(p.CondMean, p.CondSD)};
  demo::TakeSimulation(p.Sim, nullptr, in);
  in.uniformField = p.UniformFld != 0;
  demo::SeepSetup setup = demo::SeepSetupOf(p);
  setup.depthScale = p.Nze * p.ZDimen;
  return std::make_unique<demo::SeepModel>(setup);
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstseep3d = registry::gstseep3d();
  const demo::EngineName engine{gstseep3d.info.engine, "Closed-form Darcy estimate under walls, times the depth"};
  return demo::EngineMain(argc, argv, engine, gstseep3d.make, SeepOf);
}
