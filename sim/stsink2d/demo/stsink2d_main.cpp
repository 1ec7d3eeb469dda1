// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stsink2d: the demo settlement engine (see sim/demo/README.md). Reads the
// data file with gstsink2d's own reader and runs the settlement model on a
// sampled log-elastic modulus field.
#include <memory>

#include "demo/enginemain.h"
#include "demo/lognormal.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stsink2d/demo/sinkmodel.h"
#include "stsink2d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstsink2d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> SinkOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stsink2d::TForm1&>(base);  // the gstsink2d entry makes this form
  const stsink2d::SinkParams& p = form.params;
  in.grid = {.nx = p.Nxe, .ny = p.Nye, .dx = p.XDimen, .dy = p.YDimen};
  in.soil.properties = {demo::LogModulus(p.EModMean, p.EModSD)};
  demo::TakeSimulation(p.Sim, nullptr, in);
  in.uniformField = p.UniformFld != 0;
  in.field = {.on = p.PltFld != 0, .realisation = 1, .property = 0};
  in.background = {.on = false, .log = false, .property = 0};

  stsink2d::SinkSetup s;
  s.poisson = p.Poisson;
  s.modulusMean = p.EModMean;
  for (int k = 0; k < p.NumRGD && k < kit::kMaxLoads; ++k)
    s.footings.push_back({p.Footings[k].Left, p.Footings[k].Right, p.Footings[k].Load});
  for (int k = 0; k < p.NumUDL && k < kit::kMaxLoads; ++k)
    s.distributed.push_back({p.UDLs[k].Left, p.UDLs[k].Right, p.UDLs[k].Load});
  for (int k = 0; k < p.NumLLD && k < kit::kMaxLoads; ++k) s.lines.push_back({p.LLDs[k].Node, p.LLDs[k].Load});
  for (int k = 0; k < p.NumSetNodes && k < kit::kMaxListNodes; ++k) s.setNodes.push_back(p.SetNodes[k]);
  for (int k = 0; k < p.NumDifPairs && k < kit::kMaxListNodes; ++k)
    s.difPairs.emplace_back(p.DifNodePairs[k].Left, p.DifNodePairs[k].Right);
  s.outputs = demo::SettlementOutputsOf(p);
  return std::make_unique<stsink2d::SinkModel>(std::move(s));
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstsink2d = registry::gstsink2d();
  const demo::EngineName engine{gstsink2d.info.engine, "Closed-form elastic strip settlements"};
  return demo::EngineMain(argc, argv, engine, gstsink2d.make, SinkOf);
}
