// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stsink3d: the demo 3D settlement engine (see sim/demo/README.md). Reads the
// data file with gstsink3d's own reader and runs the settlement model on a
// sampled log-elastic modulus field.
#include <memory>

#include "demo/enginemain.h"
#include "demo/lognormal.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stsink3d/demo/sinkmodel.h"
#include "stsink3d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstsink3d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> SinkOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stsink3d::TForm1&>(base);  // the gstsink3d entry makes this form
  const stsink3d::SinkParams& p = form.params;
  in.grid = {.nx = p.Nxe, .ny = p.Nye, .nz = p.Nze, .dx = p.XDimen, .dy = p.YDimen, .dz = p.ZDimen, .threeD = true};
  in.soil.properties = {demo::LogModulus(p.EModMean, p.EModSD)};
  demo::TakeSimulation(p.Sim, nullptr, in);
  in.uniformField = p.UniformFld != 0;
  in.field = {.on = p.PltFld != 0,
              .realisation = 1,
              .property = 0,
              .axis = demo::AxisOfPlane(p.PltFldPlane),
              .layer = p.PltFldIndex};
  in.background = {.on = false, .log = false, .property = 0};

  stsink3d::SinkSetup s;
  s.poisson = p.Poisson;
  for (int k = 0; k < p.NumRGD && k < kit::kMaxLoads; ++k) {
    const stsink3d::Footing3D& f = p.Footings[static_cast<std::size_t>(k)];
    s.footings.push_back({f.XStart, f.XEnd, f.YStart, f.YEnd, f.Load, f.LoadSD});
  }
  s.outputs = demo::SettlementOutputsOf(p);
  s.meshAxis = demo::AxisOfPlane(p.PltMeshPlane);
  s.meshIndex = p.PltMeshIndex;
  return std::make_unique<stsink3d::SinkModel>(std::move(s));
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstsink3d = registry::gstsink3d();
  const demo::EngineName engine{gstsink3d.info.engine, "Closed-form rigid rectangle settlements"};
  return demo::EngineMain(argc, argv, engine, gstsink3d.make, SinkOf);
}
