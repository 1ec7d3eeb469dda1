// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The gstcol3d form driven through its controls: the plotted plane's
// selector and what follows the plot flag, the element type group, the
// checks in their order, the row steps of its own, its result actions and
// the hidden quantity group of its histogram.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "stcol3d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/pillarhist.h"
#include "support/text.h"

namespace korvel::stcol3d {
namespace {

using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

const std::string kPlotLabel = "Display random field? [realization][prop][plane]  ";

class Col3dForm : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {
 public:
  // Saves and returns line n (1-based) of the data file.
  std::string SavedLine(int n) {
    Execute("FileSave");
    return Lines(Workspace::read(ws.dir / "col3d.dat")).at(static_cast<std::size_t>(n - 1));
  }
};

TEST_F(Col3dForm, PlotFlagEnablesThePropertyAndThePlane) {
  const char* dependants[] = {"PltFldTypeLabel", "PltFldTypeBox",    "PltFldIndexLabel",
                              "PltFldIndexBox",  "PltFldPlaneLabel", "PltFldPlaneBox"};
  for (const char* c : dependants) EXPECT_FALSE(Enabled(c)) << c;
  EXPECT_EQ(form->get<forms::ComboBox>("PltFldPlaneBox").items(),
            (std::vector<std::string>{"x-axis", "y-axis", "z-axis"}));
  EXPECT_EQ(form->get<forms::Edit>("PltFldIndexBox").text(), "8");
  Click("PltFldCheckBox");
  for (const char* c : dependants) EXPECT_TRUE(Enabled(c)) << c;
  EXPECT_TRUE(form->FormChanged);
  Click("PltFldCheckBox");
  for (const char* c : dependants) EXPECT_FALSE(Enabled(c)) << c;
}

TEST_F(Col3dForm, ChosenPlaneIsWrittenWhileThePlotIsOn) {
  Click("PltFldCheckBox");
  Type("PltFldIndexBox", "5");
  Select("PltFldPlaneBox", 1);
  Select("PltFldTypeBox", 3);
  EXPECT_EQ(SavedLine(5), kPlotLabel + "t 1 e 0 5 0");
  // Switched off, the file carries the x-plane at half the mesh again.
  Click("PltFldCheckBox");
  EXPECT_EQ(SavedLine(5), kPlotLabel + "f 1 e 8 0 0");
}

// Choosing only another axis marks the form changed, so Exit asks to save;
// choosing the axis already held does not.
TEST_F(Col3dForm, ChoosingOnlyThePlaneMarksTheFormChanged) {
  Click("PltFldCheckBox");
  Execute("FileSave");
  ASSERT_FALSE(form->FormChanged);
  Select("PltFldPlaneBox", 0);
  EXPECT_FALSE(form->FormChanged);
  Select("PltFldPlaneBox", 2);
  EXPECT_TRUE(form->FormChanged);
  ws.dialogs.saveAnswers = {SaveAnswer::Yes};
  Execute("FileExit");
  Expect({"SavePrompt"});
  EXPECT_EQ(Lines(Workspace::read(ws.dir / "col3d.dat")).at(4), kPlotLabel + "t 1 c 0 0 8");
}

TEST_F(Col3dForm, ChangingTheXCountLeavesThePlottedIndex) {
  Type("NxeBox", "40");
  EXPECT_EQ(form->params.PltFldIndex, 8);
  EXPECT_EQ(form->get<forms::Edit>("PltFldIndexBox").text(), "8");
  // New puts the default back.
  Type("PltFldIndexBox", "3");
  ws.dialogs.saveAnswers = {SaveAnswer::No};
  Execute("FileNew");
  Expect({"SavePrompt"});
  EXPECT_EQ(form->params.PltFldIndex, 8);
}

// The index box is read with the others only while the plot is on: an
// emptied box then reads as 0 and the first check asks to revise the plane.
TEST_F(Col3dForm, IndexBoxIsReadOnlyWhileThePlotIsOn) {
  TypeOnly("PltFldIndexBox", "");
  EXPECT_EQ(SavedLine(5), kPlotLabel + "f 1 c 8 0 0");
  Click("PltFldCheckBox");
  TypeOnly("PltFldIndexBox", "");
  ws.dialogs.reviseAnswers = {true};
  Execute("FileSave");
  Expect(
      {"Revise(Error): You have specified that a plane of the first random field is to be output, but have not "
       "properly specified the plane. Do you wish to revise this?"});
  EXPECT_EQ(form->params.PltFldIndex, 0);
}

TEST_F(Col3dForm, ElementTypeGroupChoosesTheNodes) {
  auto& group = form->get<forms::RadioGroup>("ElTypeGroup");
  EXPECT_EQ(group.items(), (std::vector<std::string>{"8", "20"}));
  EXPECT_EQ(group.itemIndex(), 0);
  Execute("FileSave");
  Select("ElTypeGroup", 1);
  EXPECT_EQ(form->params.ElType, 20);
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(SavedLine(10), "Number of nodes per element (8 or 20)  . . . . .  20");
  Select("ElTypeGroup", 1);
  EXPECT_FALSE(form->FormChanged);
  Select("ElTypeGroup", 0);
  EXPECT_EQ(SavedLine(10), "Number of nodes per element (8 or 20)  . . . . .  8");
}

// The checks in their order, on a record filled by other means than the
// boxes (the covariance name can only get there so).
TEST_F(Col3dForm, ChecksAreAskedInOrder) {
  const std::string no = "Revise(Error): ", warn = "Revise(Warning): ", ask = " Do you wish to revise this?";
  Col3dParams& p = form->params;
  p.Sim.PltFld = 1;
  p.PltFldIndex = 0;
  p.Nze = 0;
  p.ZDimen = NAN;
  p.DispInc = 0;
  p.PlastTol = 2;
  p.BearTol = -1;
  p.Maxst = 0;
  p.Maxit = 0;
  p.Sim.Nsim = -1;
  p.Sim.GenSeed = -1;
  p.Sim.ZScale = -1;
  std::snprintf(p.Sim.VarFnc, sizeof p.Sim.VarFnc, "dlavx2");
  form->correlations.at(3, 4) = -1.5f;
  const Shown questions = {
      no +
          "You have specified that a plane of the first random field is to be output, but have not properly "
          "specified the plane." +
          ask,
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
      warn + "dlavx2 is an unknown covariance function name. Do you wish to revise it?",
      no + "Illegal correlation coefficient between properties e and v." + ask,
  };
  ws.dialogs.reviseAnswers.assign(questions.size(), false);
  EXPECT_FALSE(form->CheckBeforeRun());
  Expect(questions);
  ws.dialogs.reviseAnswers = {false, true};
  EXPECT_TRUE(form->CheckBeforeRun());
  Expect({questions[0], questions[1]});
}

// Values at the edge of each check: zero lengths and seeds pass, zero
// realisations, sizes, increments and tolerances do not; the tolerances may
// be 1.
TEST_F(Col3dForm, ChecksAtTheirEdges) {
  struct Case {
    const char* box;
    const char* text;
    bool asks;
  };
  const Case cases[] = {
      {"NsimBox", "0", true},     {"GenSeedBox", "0", false}, {"ZScaleBox", "0", false}, {"PlastTolBox", "1", false},
      {"BearTolBox", "1", false}, {"CorBox01", "-1", false},  {"ZDimenBox", "0", true},  {"PlastTolBox", "0", true},
      {"DispIncBox", "0", true},  {"NzeBox", "0", true},      {"MaxitBox", "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    Fresh();
    Select("PhiDistBox", 1);  // normal: the c-phi correlation box is in use
    Type(c.box, c.text);
    if (c.asks) ws.dialogs.reviseAnswers = {true};
    EXPECT_EQ(form->CheckBeforeRun(), c.asks);
    EXPECT_EQ(Take().size(), c.asks ? 1u : 0u);
  }
}

TEST_F(Col3dForm, RowsOfItsOwnSitAtTheirSteps) {
  EXPECT_EQ(Top("PltFldIndexLabel") - Top("PltFldHelpButton"), 24);
  EXPECT_EQ(Top("PltFldIndexBox"), Top("PltFldIndexLabel") - 3);
  EXPECT_EQ(Top("NormPillHelpButton") - Top("PltFldIndexLabel"), 24);
  EXPECT_EQ(Top("NumElHelpButton") - Top("SamplesHelpButton"), 24);
  EXPECT_EQ(Top("NzeBox"), Top("NumElHelpButton") - 3);
  EXPECT_EQ(Top("ElTypeHelpButton") - Top("ElSizeHelpButton"), 29);
  EXPECT_EQ(Top("ElTypeGroup"), Top("ElTypeHelpButton") - 10);
  EXPECT_EQ(Top("ConvergenceHelpButton") - Top("ElTypeHelpButton"), 29);
  EXPECT_EQ(Top("ZScaleBox"), Top("ScaleHelpButton") - 3);
  // The property blocks: 24 to the cohesion, 34 to the friction angle.
  EXPECT_EQ(Top("CHelpButton") - Top("VarFncHelpButton"), 24);
  EXPECT_EQ(Top("PhiHelpButton") - Top("CHelpButton"), 24 + 24 + 34);
  EXPECT_EQ(Top("PsiHelpButton") - Top("PhiHelpButton"), 24 + 24 + 24);
}

TEST_F(Col3dForm, ResultActionsFollowTheirFiles) {
  EXPECT_EQ(form->find("MenuViewMesh"), nullptr);
  const std::pair<const char*, const char*> actions[] = {
      {"MenuViewField", "col3d.fld"}, {"MenuViewSummary", "col3d.stt"}, {"ViewPillHist", "col3d.cap"}};
  form->EnableResultActions();
  for (const auto& [action, file] : actions) EXPECT_FALSE(form->action(action).enabled()) << action;
  for (const auto& [action, file] : actions) Workspace::write(ws.dir / file, "1\n");
  form->EnableResultActions();
  for (const auto& [action, file] : actions) EXPECT_TRUE(form->action(action).enabled()) << action;
  EXPECT_EQ(form->action("RunStcol3d").caption(), "&Run");
  EXPECT_EQ(form->action("ViewPillHist").caption(), "&Pillar Capacity");
}

// The simulation block's background-field controls serve the displaced
// mesh, which this program has not: hidden, and not fields of korvel set.
TEST_F(Col3dForm, FieldsOfItsOwnAreNamedAndTheMeshOptionsAreNot) {
  for (const char* c : {"ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldLabel", "GreyFldBox"})
    EXPECT_FALSE(form->find(c)->visible()) << c;
  std::vector<std::string> names;
  for (const kit::FieldControl& f : form->NamedFields()) names.emplace_back(f.field);
  for (const char* field : {"PltFldIndex", "PltFldPlane", "ElType", "Nze", "ZDimen", "ZScale", "NormPill"})
    EXPECT_NE(std::find(names.begin(), names.end(), field), names.end()) << field;
  for (const char* field : {"ShowFld", "ShowLogFld", "GreyFldType"})
    EXPECT_EQ(std::find(names.begin(), names.end(), field), names.end()) << field;
}

TEST_F(Col3dForm, HistogramHasOneHiddenQuantity) { korvel::testing::ExpectPillarHistogram(*this, "col3d.cap"); }

}  // namespace
}  // namespace korvel::stcol3d
