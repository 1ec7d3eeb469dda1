// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stcol2d: the demo pillar-capacity engine (see README.md in this folder).
// Reads the data file with gstcol2d's own reader and runs the pillar's
// model.
#include <memory>

#include "demo/enginemain.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stcol2d/demo/pillarmodel.h"
#include "stcol2d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstcol2d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> PillarOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stcol2d::TForm1&>(base);  // the gstcol2d entry makes this form
  const stcol2d::ColParams& p = form.params;
  in.grid = {.nx = p.Nxe, .ny = p.Nye, .dx = p.XDimen, .dy = p.YDimen};
  in.soil = demo::SoilOf(*form.properties(), p.Props, p.TanPhi, form.correlations);
  demo::TakeSimulation(p.Sim, form.properties(), in);
  return std::make_unique<stcol2d::PillarModel>(stcol2d::PillarSetup{
      .rough = p.Rough != 0, .normPill = p.NormPill != 0, .samples = p.Samples != 0, .mesh = demo::MeshPlotOf(p)});
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstcol2d = registry::gstcol2d();
  const demo::EngineName engine{gstcol2d.info.engine, "Closed-form unconfined strength 2 c tan(45 + phi/2)"};
  return demo::EngineMain(argc, argv, engine, gstcol2d.make, PillarOf);
}
