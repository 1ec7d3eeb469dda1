// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stbank2d: the demo slope stability engine (see README.md in this folder).
// Reads the data file with gstbank2d's own reader (gstbank writes the same
// file) and runs the slope's model.
#include <memory>

#include "demo/enginemain.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stbank2d/demo/slopemodel.h"
#include "stbank2d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstbank2d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> SlopeOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stbank2d::TForm1&>(base);  // the gstbank2d entry makes this form
  const stbank2d::BankParams& p = form.params;
  in.grid = {.nx = p.Nx1 + p.Nx2, .ny = p.Ny1 + p.Ny2, .dx = p.XDimen, .dy = p.YDimen};
  in.soil = demo::SoilOf(*form.properties(), p.Props, p.TanPhi, form.correlations);
  demo::TakeSimulation(p.Sim, form.properties(), in);
  stbank2d::SlopeSetup slope{.nx1 = p.Nx1,
                             .nx2 = p.Nx2,
                             .ny1 = p.Ny1,
                             .ny2 = p.Ny2,
                             .gradient = p.Gradient,
                             .redFactors = {},
                             .mesh = demo::MeshPlotOf(p)};
  for (int k = 0; k < p.RedFactor.count; ++k) slope.redFactors.push_back(p.RedFactor.values[k]);
  return std::make_unique<stbank2d::SlopeModel>(std::move(slope));
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstbank2d = registry::gstbank2d();
  const demo::EngineName engine{gstbank2d.info.engine, "Closed-form slope estimate c / (gamma H Ns) + tan(phi) x/y"};
  return demo::EngineMain(argc, argv, engine, gstbank2d.make, SlopeOf);
}
