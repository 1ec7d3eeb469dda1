// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stfoot2d: the demo bearing-capacity engine (see README.md in this
// folder). Reads the data file with gstfoot2d's own reader and runs the
// footings' model.
#include <memory>

#include "demo/enginemain.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stfoot2d/demo/footmodel.h"
#include "stfoot2d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstfoot2d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> FootOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stfoot2d::TForm1&>(base);  // the gstfoot2d entry makes this form
  const stfoot2d::FootParams& p = form.params;
  in.grid = {.nx = p.Nxe, .ny = p.Nye, .dx = p.XDimen, .dy = p.YDimen};
  in.soil = demo::SoilOf(*form.properties(), p.Props, p.TanPhi, form.correlations);
  demo::TakeSimulation(p.Sim, form.properties(), in);
  return std::make_unique<stfoot2d::FootModel>(stfoot2d::FootSetup{.numFoot = p.NumFoot,
                                                                   .footWidth = p.FootWidth,
                                                                   .footGap = p.FootGap,
                                                                   .normBear = p.NormBear != 0,
                                                                   .samples = p.Samples != 0,
                                                                   .mesh = demo::MeshPlotOf(p)});
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstfoot2d = registry::gstfoot2d();
  const demo::EngineName engine{gstfoot2d.info.engine, "Closed-form bearing capacity q = c Nc"};
  return demo::EngineMain(argc, argv, engine, gstfoot2d.make, FootOf);
}
