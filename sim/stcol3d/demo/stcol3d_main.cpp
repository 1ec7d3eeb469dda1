// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stcol3d: the demo three-dimensional pillar-capacity engine (see
// sim/demo/README.md). Reads the data file with gstcol3d's own reader and
// runs the pillar's model.
#include <memory>

#include "demo/enginemain.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stcol3d/demo/pillarmodel.h"
#include "stcol3d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstcol3d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> PillarOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stcol3d::TForm1&>(base);  // the gstcol3d entry makes this form
  const stcol3d::Col3dParams& p = form.params;
  in.grid = {.nx = p.Nxe, .ny = p.Nye, .nz = p.Nze, .dx = p.XDimen, .dy = p.YDimen, .dz = p.ZDimen, .threeD = true};
  in.soil = demo::SoilOf(*form.properties(), p.Props, p.TanPhi, form.correlations);
  demo::TakeSimulation(p.Sim, form.properties(), in);
  in.field.axis = demo::AxisOfPlane(p.PltFldPlane);
  in.field.layer = p.PltFldIndex;
  return std::make_unique<stcol3d::PillarModel>(
      stcol3d::PillarSetup{.normPill = p.NormPill != 0, .samples = p.Samples != 0, .elementNodes = p.ElType});
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstcol3d = registry::gstcol3d();
  const demo::EngineName engine{gstcol3d.info.engine, "Closed-form unconfined strength 2 c tan(45 + phi/2)"};
  return demo::EngineMain(argc, argv, engine, gstcol3d.make, PillarOf);
}
