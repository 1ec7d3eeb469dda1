// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// stlevee2d: the demo earth dam seepage engine (see sim/demo/README.md and
// README.md beside this file). Reads the data file with gstlevee2d's own
// reader and runs the dam's closed-form model.
#include <memory>

#include "demo/enginemain.h"
#include "demo/lognormal.h"
#include "demo/soiltables.h"
#include "kit/registry.h"
#include "stlevee2d/demo/leveemodel.h"
#include "stlevee2d/gui/Mainform.h"

KORVEL_DECLARE_FRONTEND(gstlevee2d)

namespace {

using namespace korvel;

std::unique_ptr<demo::Model> LeveeOf(TForm1Base& base, demo::EngineInput& in) {
  auto& form = static_cast<stlevee2d::TForm1&>(base);  // the gstlevee2d entry makes this form
  const stlevee2d::LeveeParams& p = form.params;
  in.debug = form.DebugCode != 0;
  in.grid = {.nx = p.Nxe, .ny = p.Nye, .dx = p.DamBot / p.Nxe, .dy = p.DamHeight / p.Nye};
  in.soil.properties = {demo::LogConductivity(p.CondMean, p.CondSD)};
  demo::TakeSimulation(p.Sim, nullptr, in);
  in.uniformField = p.UniformFld != 0;
  in.field = {.on = p.PltFld != 0, .realisation = 1, .property = 0};

  stlevee2d::LeveeSetup s;
  s.dam = {.top = p.DamTop, .base = p.DamBot, .height = p.DamHeight};
  if (p.XDrainSize > 0 && p.YDrainSize > 0) {
    s.dam.drainWidth = p.XDrainSize;
    s.dam.drainThickness = p.YDrainSize;
  }
  s.condMean = p.CondMean;
  s.drainConductivity = p.DrainCond;
  s.uniform = p.UniformFld;
  s.outputFlow = p.OutputFlow;
  s.outputBlock = p.OutputBlock;
  s.outputAve = p.OutputAve;
  s.gradNodes.assign(p.GradNodes.begin(), p.GradNodes.begin() + p.NumGradNodes);
  s.gradStats = p.GradStats;
  s.nsim = in.nsim;
  s.net = {.on = p.PltNet != 0,
           .streamLines = p.StreamLines != 0,
           .showEqDrops = p.ShowEqDrops != 0,
           .showMesh = p.ShowMesh != 0,
           .showLogCnd = p.ShowLogCnd != 0,
           .showDimen = p.ShowDimen != 0,
           .showTitles = p.ShowTitles != 0,
           .numEqDrops = p.NumEqDrops,
           .width = p.FlownetWidth};
  return std::make_unique<stlevee2d::LeveeModel>(std::move(s));
}

}  // namespace

int main(int argc, char** argv) {
  const kit::FrontEnd& gstlevee2d = registry::gstlevee2d();
  const demo::EngineName engine{gstlevee2d.info.engine, "Closed-form Dupuit estimate"};
  return demo::EngineMain(argc, argv, engine, gstlevee2d.make, LeveeOf);
}
