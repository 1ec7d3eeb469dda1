// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stwall2d: the demo earth-pressure engine (see sim/demo/README.md). Reads
// the data file with gstwall2d's own reader and runs the wall's model.
#include <algorithm>
#include <memory>

#include "demo/enginemain.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stwall2d/demo/wallmodel.h"
#include "stwall2d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstwall2d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> WallOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stwall2d::TForm1&>(base);  // the gstwall2d entry makes this form
  const stwall2d::WallParams& p = form.params;
  in.grid = {.nx = p.Nxe, .ny = p.Nye, .dx = p.XDimen, .dy = p.YDimen};
  in.soil = demo::SoilOf(*form.properties(), p.Props, p.TanPhi, form.correlations);
  demo::TakeSimulation(p.Sim, form.properties(), in);

  stwall2d::WallSetup wall;
  wall.wallDepth = p.WallDepth;
  const int n = std::clamp(p.NumSamples, 0, stwall2d::kMaxSamples);
  for (int k = 0; k < n; ++k) wall.samples.emplace_back(p.SampleX[k], p.SampleY[k]);
  wall.dumpReact = p.DumpReact;
  wall.dumpSamp = p.DumpSamp;
  wall.mesh = demo::MeshPlotOf(p);
  return std::make_unique<stwall2d::WallModel>(std::move(wall));
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstwall2d = registry::gstwall2d();
  const demo::EngineName engine{gstwall2d.info.engine, "Closed-form Rankine estimate"};
  return demo::EngineMain(argc, argv, engine, gstwall2d.make, WallOf);
}
