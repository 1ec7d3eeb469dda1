// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/simulation.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "soil_fixture.h"

namespace korvel::soil {
namespace {

using testing::FormTest;
using testing::Labelled;
using testing::Unvalued;

using Messages = std::vector<std::string>;

// Builds a SimulationBlock over the record s with the chosen labels, dimensions and property list.
// It then applies default-constructed settings, so each test starts from the defaults.
class SimTest : public FormTest {
 protected:
  void build(const PropertyList* list, const SimulationLabels& labels = kStwall2dSimLabels,
             Dimensions dims = Dimensions::Two) {
    // The block is given s, and tests read and set s directly to see its effect.
    sim = std::make_unique<SimulationBlock>(ctx, s, labels, dims, list);
    sim->SetDefaults(SimulationSettings{});
  }
  // Runs one line reader over the given file text; the messages it showed.
  Messages read(bool (SimulationBlock::*line)(DataReader&), const std::string& file, bool* goesOn = nullptr) {
    auto r = reader(file + Labelled("next"));
    const bool ok = (sim.get()->*line)(*r);
    if (goesOn) *goesOn = ok && !r->stopped();
    return dialogs.take();
  }
  // Same pattern as read, for the const line writers.
  std::string write(void (SimulationBlock::*line)(std::string&) const) {
    std::string out;
    (sim.get()->*line)(out);
    return out;
  }
  forms::ComboBox& list(const char* name) { return get<forms::ComboBox>(name); }

  SimulationSettings s;
  std::unique_ptr<SimulationBlock> sim;
};

// Earth-pressure settings: wall list, wall labels, two dimensions.
class WallSim : public SimTest {
 protected:
  void SetUp() override { build(&kStwall2dProperties); }
};

// After the defaults, Nsim is 1000, both scales are 1, the first covariance name is selected, the
// plot type is Cohesion, and the grey list ends in k0 with the field shown. Flags are written as t
// or f, followed by the realization and the single-letter code.
TEST_F(WallSim, DefaultsAreShownAndWritten) {
  EXPECT_STREQ(s.VarFnc, "dlavx2");
  EXPECT_EQ(get<forms::Edit>("NsimBox").text(), "1000");
  EXPECT_EQ(get<forms::Edit>("XScaleBox").text(), "1");
  EXPECT_EQ(list("VarFncBox").itemIndex(), 0);
  EXPECT_EQ(list("PltFldTypeBox").text(), "Cohesion");
  EXPECT_EQ(list("GreyFldBox").items().back(), "k0");
  EXPECT_TRUE(get<forms::CheckBox>("ShowFldCheckBox").checked());
  EXPECT_EQ(write(&SimulationBlock::WriteFieldPlotLine), "Display a random field to *.fld (t/f)? . . . . .  f 1 c\n");
  EXPECT_EQ(write(&SimulationBlock::WriteNsimLine), "Number of realizations . . . . . . . . . . . . .  1000\n");
  EXPECT_EQ(write(&SimulationBlock::WriteGenSeedLine), "Generator seed (0 for random seed) . . . . . . .  0\n");
  EXPECT_EQ(write(&SimulationBlock::WriteScaleLine), "Scale of fluctuation in X [and Y] directions . .  1 1\n");
  EXPECT_EQ(write(&SimulationBlock::WriteVarFncLine), "Name of covariance function  . . . . . . . . . .  dlavx2\n");
  EXPECT_EQ(write(&SimulationBlock::WriteBackgroundLine), "Show random field as background [log?] [prop?] .  t t c\n");
}

// Captions are fixed text, and the covariance list holds five two-dimensional names.
TEST_F(WallSim, CaptionsOfTheControls) {
  EXPECT_EQ(get<forms::Label>("NsimLabel").caption(), "Number of simulations:");
  EXPECT_EQ(get<forms::Label>("GenSeedLabel").caption(), "Generator seed:");
  EXPECT_EQ(get<forms::Label>("ScaleLabel").caption(), "Correlation lengths:");
  EXPECT_EQ(get<forms::Label>("XScaleLabel").caption(), "in x-direction");
  EXPECT_EQ(get<forms::Label>("YScaleLabel").caption(), "in y-direction");
  EXPECT_EQ(get<forms::Label>("VarFncLabel").caption(), "Covariance function:");
  EXPECT_EQ(get<forms::CheckBox>("PltFldCheckBox").caption(), "Plot first random field?");
  EXPECT_EQ(get<forms::Label>("PltFldTypeLabel").caption(), "Property to plot:");
  EXPECT_EQ(get<forms::CheckBox>("ShowFldCheckBox").caption(), "Show random field on plot?");
  EXPECT_EQ(get<forms::CheckBox>("ShowLogFldCheckBox").caption(), "Show log-random field?");
  EXPECT_EQ(get<forms::Label>("GreyFldLabel").caption(), "Property to plot:");
  EXPECT_EQ(list("VarFncBox").items(), (std::vector<std::string>{"dlavx2", "dlsep2", "dlspx2", "dlafr2", "dlsfr2"}));
}

// Footing labels change the line texts. Three dimensions switch the covariance names to ones
// ending in 3. The plot list uses the full names of the bank list in its own order.
TEST_F(SimTest, OtherProgramsLabelsAndNames) {
  build(&kStbank2dProperties, kStfoot2dSimLabels, Dimensions::Three);
  EXPECT_STREQ(s.VarFnc, "dlavx3");
  EXPECT_EQ(list("VarFncBox").items()[3], "dlafs3");
  EXPECT_EQ(list("PltFldTypeBox").items(),
            (std::vector<std::string>{"Cohesion", "Friction angle", "Dilation angle", "Unit weight", "Elastic modulus",
                                      "Poisson's ratio"}));
  EXPECT_EQ(write(&SimulationBlock::WriteFieldPlotLine), "Display a random field (t/f)?  . . . . . . . . .  f 1 c\n");
  EXPECT_EQ(write(&SimulationBlock::WriteScaleLine), "Correlation length in X [and Y] directions . . .  1 1\n");
}

// Without a property list no plot-type or show-field controls are made, while the covariance
// controls remain.
TEST_F(SimTest, WithoutAPropertyListThereAreNoPlotControls) {
  build(nullptr);
  EXPECT_EQ(form.find("PltFldTypeBox"), nullptr);
  EXPECT_EQ(form.find("ShowFldCheckBox"), nullptr);
  EXPECT_NE(form.find("VarFncBox"), nullptr);
}

// The flag letter may be upper case, as "T" shows. The code is stored as at most three letters
// ("cohesion" becomes "coh"), and the list item follows it. "ela" gives elastic (3), and
// "pressure" gives item 2, not k0.
TEST_F(WallSim, FieldPlotLine) {
  struct Case {
    const char* values;
    uint8_t pltFld;
    int32_t realization;
    const char* code;
    int item;
  };
  const Case cases[] = {
      {"t 1 psi", 1, 1, "psi", 2},      {"t 2 phi", 1, 2, "phi", 1}, {"T 3 k0", 1, 3, "k0", 6},
      {"t 1 cohesion", 1, 1, "coh", 0}, {"t 4 gam", 1, 4, "gam", 5}, {"t 1 ela", 1, 1, "ela", 3},
      {"t 1 pressure", 1, 1, "pre", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    // PltFld is reset so each case must set it again.
    s.PltFld = 0;
    EXPECT_TRUE(read(&SimulationBlock::ReadFieldPlotLine, Labelled(c.values)).empty());
    EXPECT_EQ(s.PltFld, c.pltFld);
    EXPECT_TRUE(get<forms::CheckBox>("PltFldCheckBox").checked());
    EXPECT_EQ(s.PltFldRealization, c.realization);
    EXPECT_STREQ(s.PltFldType, c.code);
    EXPECT_EQ(list("PltFldTypeBox").itemIndex(), c.item);
  }
}

// After a read, PltFldType holds the word from the file ("coh"). PltFldTypeReadExecute replaces it
// with the selected item's code, "c", and marks the form changed. A second call finds nothing to
// change.
TEST_F(WallSim, FieldPlotCodeIsReplacedByTheItemsOnReadAllEdits) {
  read(&SimulationBlock::ReadFieldPlotLine, Labelled("t 1 cohesion"));
  changed = false;
  sim->PltFldTypeReadExecute();
  EXPECT_STREQ(s.PltFldType, "c");
  EXPECT_TRUE(changed);
  changed = false;
  sim->PltFldTypeReadExecute();
  EXPECT_FALSE(changed);
}

// "f" alone changes only the flag, keeping realization 7 and "psi". A non-numeric realization ("t
// x") keeps 7 and shows no message. A line without values changes nothing and the reading goes on.
TEST_F(WallSim, FieldPlotLineWithFewerItems) {
  s.PltFldRealization = 5;
  read(&SimulationBlock::ReadFieldPlotLine, Labelled("t 7 psi"));
  EXPECT_TRUE(read(&SimulationBlock::ReadFieldPlotLine, Labelled("f")).empty());
  EXPECT_EQ(s.PltFld, 0);
  EXPECT_EQ(s.PltFldRealization, 7);
  EXPECT_STREQ(s.PltFldType, "psi");
  EXPECT_TRUE(read(&SimulationBlock::ReadFieldPlotLine, Labelled("t x")).empty());
  EXPECT_EQ(s.PltFld, 1);
  EXPECT_EQ(s.PltFldRealization, 7);
  bool goesOn = false;
  EXPECT_TRUE(read(&SimulationBlock::ReadFieldPlotLine, Unvalued(), &goesOn).empty());
  EXPECT_TRUE(goesOn);
  EXPECT_EQ(s.PltFld, 1);
}

// An unknown code shows a message listing the program's codes, falls back to cohesion and lets the
// reading go on. On the background line "Phi" is not accepted in that letter case.
TEST_F(WallSim, UnknownPlotCodesFallBackToCohesion) {
  read(&SimulationBlock::ReadFieldPlotLine, Labelled("t 1 psi"));
  bool goesOn = false;
  EXPECT_EQ(read(&SimulationBlock::ReadFieldPlotLine, Labelled("t 1 x"), &goesOn),
            Messages{"Error: Unknown soil property type to display as a random field. Should be one of c, phi, psi, "
                     "e, v, gam, or k0. Trying cohesion."});
  EXPECT_TRUE(goesOn);
  EXPECT_STREQ(s.PltFldType, "c");
  EXPECT_EQ(list("PltFldTypeBox").itemIndex(), 0);

  EXPECT_EQ(read(&SimulationBlock::ReadBackgroundLine, Labelled("t f Phi"), &goesOn),
            Messages{"Error: Unknown soil property type to display as a random field on displaced mesh plot. Should "
                     "be one of c, phi, psi, e, v, gam, or k0. Trying cohesion."});
  EXPECT_TRUE(goesOn);
  EXPECT_STREQ(s.GreyFldType, "c");
}

// The accepted codes follow the footing list, so gam and k0 are unknown there. PlotItemOfWord uses
// the bank list's own order, in which gam is 3 and e is 4.
TEST_F(SimTest, PlotCodesFollowTheProgramsList) {
  build(&kStfoot2dProperties, kStfoot2dSimLabels);
  EXPECT_EQ(read(&SimulationBlock::ReadFieldPlotLine, Labelled("t 1 gam")),
            Messages{"Error: Unknown soil property type to display as a random field. Should be one of c, phi, psi, "
                     "e, or v. Trying cohesion."});
  EXPECT_EQ(read(&SimulationBlock::ReadBackgroundLine, Labelled("t t k0")),
            Messages{"Error: Unknown soil property type to display as a random field on displaced mesh plot. Should "
                     "be one of c, phi, psi, e, or v. Trying cohesion."});
  EXPECT_EQ(PlotItemOfWord(kStbank2dProperties, "gam"), 3);
  EXPECT_EQ(PlotItemOfWord(kStbank2dProperties, "e"), 4);
  EXPECT_EQ(PlotItemOfWord(kStbank2dProperties, "k0"), -1);
  EXPECT_EQ(kStbank2dProperties.codeListText(), "c, phi, psi, gam, e, or v");
}

// Values are show flag, log flag and grey-field code. "t" alone sets only the show flag. A line
// without values leaves the settings unchanged. An empty file returns false without any message.
TEST_F(WallSim, BackgroundLine) {
  EXPECT_TRUE(read(&SimulationBlock::ReadBackgroundLine, Labelled("f f gam")).empty());
  EXPECT_EQ(s.ShowFld, 0);
  EXPECT_EQ(s.ShowLogFld, 0);
  EXPECT_FALSE(get<forms::CheckBox>("ShowLogFldCheckBox").checked());
  EXPECT_STREQ(s.GreyFldType, "gam");
  EXPECT_EQ(list("GreyFldBox").itemIndex(), 5);
  EXPECT_TRUE(read(&SimulationBlock::ReadBackgroundLine, Labelled("t")).empty());
  EXPECT_EQ(s.ShowFld, 1);
  EXPECT_EQ(s.ShowLogFld, 0);
  EXPECT_TRUE(read(&SimulationBlock::ReadBackgroundLine, Unvalued()).empty());
  EXPECT_EQ(s.ShowFld, 1);
  // The end of the file ends the reading silently.
  auto r = reader("");
  EXPECT_FALSE(sim->ReadBackgroundLine(*r));
  EXPECT_TRUE(dialogs.shown.empty());
}

// Every numeric and name line: message and whether the reading goes on.
struct LineCase {
  // The line reader under test; file is the text given to it.
  bool (SimulationBlock::*reader)(DataReader&);
  std::string file;  // "" for an empty file
  std::string message;
  // Whether the reading should go on after this line.
  bool goesOn;
};

class SimLines : public WallSim, public ::testing::WithParamInterface<LineCase> {};

// None of these lines may change Nsim, GenSeed or XScale, whether it fails or is missing.
TEST_P(SimLines, MessagesAndStops) {
  const LineCase& c = GetParam();
  const SimulationSettings before = s;
  // An empty file is passed without the "next" line, so the reader meets the end of the file at
  // once.
  auto r = reader(c.file.empty() ? std::string() : c.file + Labelled("next"));
  const bool ok = (sim.get()->*c.reader)(*r);
  EXPECT_EQ(ok && !r->stopped(), c.goesOn);
  EXPECT_EQ(dialogs.take(), c.message.empty() ? Messages{} : Messages{"Error: " + c.message});
  EXPECT_EQ(s.Nsim, before.Nsim);
  EXPECT_EQ(s.GenSeed, before.GenSeed);
  EXPECT_EQ(s.XScale, before.XScale);
}

// Reaching the end of the file gives an "ends before" message and stops, except the background
// line, which stops silently. A line without values keeps the default and goes on. An unreadable
// value gives an "Error reading" message and also goes on.
INSTANTIATE_TEST_SUITE_P(
    Lines, SimLines,
    ::testing::Values(
        LineCase{&SimulationBlock::ReadFieldPlotLine, "",
                 "Input file ends before 'display first random field' flag. Using defaults for remainder of data.",
                 false},
        LineCase{&SimulationBlock::ReadNsimLine, "",
                 "Input file ends before number of realizations entry. Using defaults for remainder of data.", false},
        LineCase{&SimulationBlock::ReadNsimLine, Unvalued(),
                 "Number of realizations not specified in data file. Using default.", true},
        LineCase{&SimulationBlock::ReadNsimLine, Labelled("many"),
                 "Error reading number of realizations. Please check input data file.", true},
        LineCase{&SimulationBlock::ReadGenSeedLine, "",
                 "Input file ends before generator seed entry. Using defaults for remainder of data.", false},
        LineCase{&SimulationBlock::ReadGenSeedLine, Unvalued(),
                 "Generator seed not specified in data file. Using default.", true},
        LineCase{&SimulationBlock::ReadGenSeedLine, Labelled("-"),
                 "Error reading generator seed. Please check input data file.", true},
        LineCase{&SimulationBlock::ReadScaleLine, "",
                 "Input file ends before correlation lengths entry. Using defaults for remainder of data.", false},
        LineCase{&SimulationBlock::ReadScaleLine, Unvalued(),
                 "Correlation lengths not specified in data file. Using defaults.", true},
        LineCase{&SimulationBlock::ReadScaleLine, Labelled("x 2"),
                 "Error reading correlation lengths from data file. Please check data file.", true},
        LineCase{&SimulationBlock::ReadVarFncLine, "",
                 "Input file ends before covariance function name. Using defaults for remainder of data.", false},
        LineCase{&SimulationBlock::ReadVarFncLine, Unvalued(),
                 "Covariance function name not specified in input file. Using default.", true},
        LineCase{&SimulationBlock::ReadVarFncLine, Labelled("   \t"),
                 "Error reading covariance function name. Please check input file.", true},
        LineCase{&SimulationBlock::ReadBackgroundLine, "", "", false}));

// One scale value sets both X and Y (2.5), and two values set each. Each value read is also shown
// in its box.
TEST_F(WallSim, NumbersAreReadIntoRecordAndBoxes) {
  read(&SimulationBlock::ReadNsimLine, Labelled("250"));
  read(&SimulationBlock::ReadGenSeedLine, Labelled("0"));
  read(&SimulationBlock::ReadScaleLine, Labelled("2.5"));
  EXPECT_EQ(s.Nsim, 250);
  EXPECT_EQ(get<forms::Edit>("NsimBox").text(), "250");
  EXPECT_EQ(s.XScale, 2.5f);
  EXPECT_EQ(s.YScale, 2.5f);
  EXPECT_EQ(get<forms::Edit>("YScaleBox").text(), "2.5");
  read(&SimulationBlock::ReadScaleLine, Labelled("3 0.5"));
  EXPECT_EQ(s.XScale, 3.0f);
  EXPECT_EQ(s.YScale, 0.5f);
  EXPECT_EQ(write(&SimulationBlock::WriteGenSeedLine), "Generator seed (0 for random seed) . . . . . . .  0\n");
}

// The name must match exactly, including case. An unknown name is still stored, but the selector
// keeps its earlier item (1). VarFncReadExecute then puts the selector's name back and marks the
// form changed. A long name is cut to seven characters, "dlsfr2_".
TEST_F(WallSim, CovarianceNameMustMatchExactly) {
  EXPECT_TRUE(read(&SimulationBlock::ReadVarFncLine, Labelled("dlsep2")).empty());
  EXPECT_EQ(list("VarFncBox").itemIndex(), 1);
  EXPECT_STREQ(s.VarFnc, "dlsep2");

  EXPECT_EQ(read(&SimulationBlock::ReadVarFncLine, Labelled("DLAFR2")),
            Messages{"Error: Unknown covariance function name. Please check input file."});
  EXPECT_STREQ(s.VarFnc, "DLAFR2");
  EXPECT_EQ(list("VarFncBox").itemIndex(), 1);
  changed = false;
  sim->VarFncReadExecute();
  EXPECT_TRUE(changed);
  EXPECT_EQ(write(&SimulationBlock::WriteVarFncLine), "Name of covariance function  . . . . . . . . . .  dlsep2\n");

  read(&SimulationBlock::ReadVarFncLine, Labelled("dlsfr2_and_more"));
  EXPECT_STREQ(s.VarFnc, "dlsfr2_");
}

// With the defaults the selector is on item 0, so an unknown name followed by the handler gives
// the first name.
TEST_F(WallSim, UnknownCovarianceAfterResetWritesTheFirstName) {
  read(&SimulationBlock::ReadVarFncLine, Labelled("DLSEP2"));
  sim->VarFncReadExecute();
  EXPECT_STREQ(s.VarFnc, "dlavx2");
}

// CheckBeforeRun asks about zero or negative Nsim, then a negative seed, then a negative or NaN
// correlation length, taking answers in order from reviseAnswers. The first yes ends the questions
// and returns true, so with {false, true} the length is never asked about. Zero lengths pass, as
// the first case shows.
TEST_F(WallSim, Checks) {
  const std::string nsim =
      "Revise(Error): You have specified a negative number of realizations. Do you wish to revise this?";
  const std::string none = "Revise(Error): You have specified zero realizations. Do you wish to revise this?";
  const std::string seed = "Revise(Error): You have specified a negative generator seed. Do you wish to revise this?";
  const std::string scale =
      "Revise(Error): You have specified a negative correlation length. Do you wish to revise this?";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int32_t nsim, seed;
    float x, y;
    std::deque<bool> answers;
    bool revise;
    Messages shown;
  };
  const Case cases[] = {
      {1, 0, 0, 0, {}, false, {}},
      {0, 0, 0, 0, {true}, true, {none}},
      {0, -5, 1, 1, {false, false}, false, {none, seed}},
      {-1, 0, 1, 1, {true}, true, {nsim}},
      {-1, -5, 1, 1, {false, false}, false, {nsim, seed}},
      {-1, -5, -1, 1, {false, true}, true, {nsim, seed}},
      {1, 0, 1, -0.5f, {false}, false, {scale}},
      {1, 0, nan, 1, {true}, true, {scale}},
      {1, 0, 1, nan, {false}, false, {scale}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.shown));
    s.Nsim = c.nsim;
    s.GenSeed = c.seed;
    s.XScale = c.x;
    s.YScale = c.y;
    dialogs.reviseAnswers = c.answers;
    EXPECT_EQ(sim->CheckBeforeRun(), c.revise);
    EXPECT_EQ(dialogs.take(), c.shown);
  }
}

// EnableFieldPlotType disables the type controls while the flag is off. A click sets PltFld to 1
// and enables them. Clicking the show checkbox clears ShowFld from its default of 1 and disables
// the log and grey controls. The log click still sets ShowLogFld to 0 and marks the form changed.
TEST_F(WallSim, Handlers) {
  auto& plot = get<forms::CheckBox>("PltFldCheckBox");
  sim->EnableFieldPlotType();
  EXPECT_FALSE(get<forms::ComboBox>("PltFldTypeBox").enabled());
  plot.userClick();
  EXPECT_EQ(s.PltFld, 1);
  EXPECT_TRUE(changed);
  EXPECT_TRUE(get<forms::ComboBox>("PltFldTypeBox").enabled());
  EXPECT_TRUE(get<forms::Label>("PltFldTypeLabel").enabled());

  get<forms::CheckBox>("ShowFldCheckBox").userClick();
  EXPECT_EQ(s.ShowFld, 0);
  EXPECT_FALSE(get<forms::CheckBox>("ShowLogFldCheckBox").enabled());
  EXPECT_FALSE(get<forms::Label>("GreyFldLabel").enabled());
  EXPECT_FALSE(get<forms::ComboBox>("GreyFldBox").enabled());

  changed = false;
  get<forms::CheckBox>("ShowLogFldCheckBox").userClick();
  EXPECT_EQ(s.ShowLogFld, 0);
  EXPECT_TRUE(changed);

  changed = false;
  // Item 4 of the grey list gives code "v"; the selection is stored when the box is left.
  list("GreyFldBox").userSelect(4);
  list("GreyFldBox").fireExit();
  EXPECT_STREQ(s.GreyFldType, "v");
  EXPECT_TRUE(changed);

  changed = false;
  auto& nsim = get<forms::Edit>("NsimBox");
  // Empty Nsim text reads as 0 and marks the form changed.
  nsim.userType("");
  nsim.fireExit();
  EXPECT_EQ(s.Nsim, 0);
  EXPECT_TRUE(changed);
  get<forms::Edit>("YScaleBox").userType("4.5");
  get<forms::Edit>("YScaleBox").fireExit();
  EXPECT_EQ(s.YScale, 4.5f);

  changed = false;
  list("VarFncBox").userSelect(2);
  list("VarFncBox").fireExit();
  EXPECT_STREQ(s.VarFnc, "dlspx2");
  EXPECT_TRUE(changed);
}

// Labels and check boxes sit at the row top and combo boxes and edits 3 above it (127, 223, 497,
// 521). PlaceShowFldRow puts the log checkbox at the same top (202).
TEST_F(WallSim, Placement) {
  sim->PlaceFieldPlotRow(130);
  sim->PlaceShowFldRow(202);
  sim->PlaceGreyFldRow(226);
  sim->PlaceScaleRow(500);
  sim->PlaceVarFncRow(524);
  EXPECT_EQ(get<forms::CheckBox>("PltFldCheckBox").top(), 130);
  EXPECT_EQ(get<forms::Label>("PltFldTypeLabel").top(), 130);
  EXPECT_EQ(list("PltFldTypeBox").top(), 127);
  EXPECT_EQ(get<forms::CheckBox>("ShowLogFldCheckBox").top(), 202);
  EXPECT_EQ(list("GreyFldBox").top(), 223);
  EXPECT_EQ(get<forms::Label>("YScaleLabel").top(), 500);
  EXPECT_EQ(get<forms::Edit>("YScaleBox").top(), 497);
  EXPECT_EQ(list("VarFncBox").top(), 521);
}

}  // namespace
}  // namespace korvel::soil
