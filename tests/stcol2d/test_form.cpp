// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The gstcol2d form: the rough loading check box, the displaced-mesh
// options that follow their flag alone, the checks where they differ from
// gstfoot2d's (no footings, the pillar's increment warning, the covariance
// name), and the hidden quantity group of its histogram.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "stcol2d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/pillarhist.h"
#include "support/text.h"

namespace korvel::stcol2d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

class ColForm : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {};

TEST_F(ColForm, RoughCheckBoxWritesLineEleven) {
  Click("RoughCheckBox");
  EXPECT_EQ(form->params.Rough, 1);
  EXPECT_TRUE(form->FormChanged);
  Execute("FileSave");
  EXPECT_EQ(Lines(Workspace::read(ws.dir / "col2d.dat")).at(10), "Rough loading conditions (t/f)?  . . . . . . . .  t");
}

TEST_F(ColForm, MeshPlotOptionsFollowTheirFlagWhateverShowFieldSays) {
  const char* options[] = {"ShowMeshCheckBox", "ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldLabel",
                           "GreyFldBox",       "PlotWidthLabel",  "PlotWidthBox",       "PlotWidthUnitsLabel"};
  for (const char* c : options) EXPECT_FALSE(Enabled(c)) << c;
  Click("PltMeshCheckBox");
  for (const char* c : options) EXPECT_TRUE(Enabled(c)) << c;
  // Show field unticked: its dependants go off, until the mesh flag is
  // ticked again.
  Click("ShowFldCheckBox");
  EXPECT_FALSE(Enabled("ShowLogFldCheckBox"));
  EXPECT_FALSE(Enabled("GreyFldBox"));
  Click("PltMeshCheckBox");
  Click("PltMeshCheckBox");
  EXPECT_TRUE(Enabled("ShowLogFldCheckBox"));
  EXPECT_TRUE(Enabled("GreyFldBox"));
  // Show field ticked again, mesh flag unticked: all off.
  Click("ShowFldCheckBox");
  Click("PltMeshCheckBox");
  EXPECT_FALSE(Enabled("ShowLogFldCheckBox"));
  EXPECT_FALSE(Enabled("GreyFldBox"));
}

// The checks in their order, on a record filled by other means than the
// boxes (the covariance name can only get there so).
TEST_F(ColForm, ChecksAreAskedInOrder) {
  const std::string no = "Revise(Error): ", warn = "Revise(Warning): ", ask = " Do you wish to revise this?";
  ColParams& p = form->params;
  p.Nye = 0;
  p.XDimen = NAN;
  p.DispInc = 0;
  p.PlastTol = 2;
  p.BearTol = -1;
  p.Maxst = 0;
  p.Maxit = 0;
  p.Sim.Nsim = -1;
  p.Sim.GenSeed = -1;
  p.Sim.XScale = -1;
  std::snprintf(p.Sim.VarFnc, sizeof p.Sim.VarFnc, "DLSEP2");
  form->correlations.at(0, 1) = 1.5f;
  const Shown questions = {
      no + "You have specified a non-positive number of elements." + ask,
      no + "You have specified a non-positive element size." + ask,
      warn + "You have specified a nonpositive displacement increment (load puts pillar in tension)." + ask,
      warn + "You have specified a plasticity convergence tolerance in excess of 1.0." + ask,
      no + "You have specified a nonpositive bearing convergence tolerance." + ask,
      no + "You have specified a nonpositive number for the maximum number of displacement steps." + ask,
      no + "You have specified a nonpositive number for the maximum number of plasticity iterations." + ask,
      no + "You have specified a negative number of realizations." + ask,
      no + "You have specified a negative generator seed." + ask,
      no + "You have specified a negative correlation length." + ask,
      warn + "DLSEP2 is an unknown covariance function name. Do you wish to revise it?",
      no + "Illegal correlation coefficient between properties c and phi." + ask,
  };
  ws.dialogs.reviseAnswers.assign(questions.size(), false);
  EXPECT_FALSE(form->CheckBeforeRun());
  Expect(questions);
  ws.dialogs.reviseAnswers = {false, false, true};
  EXPECT_TRUE(form->CheckBeforeRun());
  Expect({questions[0], questions[1], questions[2]});
}

TEST_F(ColForm, HistogramHasOneHiddenQuantity) { korvel::testing::ExpectPillarHistogram(*this, "col2d.cap"); }

}  // namespace
}  // namespace korvel::stcol2d
