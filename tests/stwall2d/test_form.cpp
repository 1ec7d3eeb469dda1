// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The gstwall2d form driven through its controls: the field handler rules,
// the checks before a run, the sample locations box, the dependent controls,
// the help title and the histogram actions.
#include <gtest/gtest.h>

#include "support/text.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "core/helpwin.h"
#include "core/histwin.h"
#include "stwall2d/gui/Mainform.h"
#include "support/fakes.h"
#include "support/checkorder.h"
#include "support/formdriver.h"

namespace korvel::stwall2d {
namespace {

namespace fs = std::filesystem;
using testing::Workspace;
using Shown = std::vector<std::string>;

using korvel::testing::Lines;

// A fresh form for each test. Written reads back the stwall2d.dat that FileSave writes here.
class WallForm : public ::testing::Test, public testing::FormDriver<TForm1> {
 public:
  std::vector<std::string> Written() const { return Lines(Workspace::read(ws.dir / "stwall2d.dat")); }
};

// ---- field handler rules

TEST_F(WallForm, CheckBoxClickedTwiceKeepsItsValueButMarksTheForm) {
  // Pairs a check box with a getter for the flag it sets.
  struct Case {
    const char* box;
    std::function<uint8_t(const TForm1&)> flag;
  };
  const Case cases[] = {
      {"EchoDataCheckBox", [](const TForm1& f) { return f.EchoData; }},
      {"VerboseCheckBox", [](const TForm1& f) { return f.Verbose; }},
      {"DebugCheckBox", [](const TForm1& f) { return f.Debug; }},
      {"PltFldCheckBox", [](const TForm1& f) { return f.params.Sim.PltFld; }},
      {"PltMeshCheckBox", [](const TForm1& f) { return f.params.PltMesh; }},
      {"ShowMeshCheckBox", [](const TForm1& f) { return f.params.ShowMesh; }},
      {"ShowFldCheckBox", [](const TForm1& f) { return f.params.Sim.ShowFld; }},
      {"ShowLogFldCheckBox", [](const TForm1& f) { return f.params.Sim.ShowLogFld; }},
      {"DumpReactCheckBox", [](const TForm1& f) { return f.params.DumpReact; }},
      {"SampCheckBox", [](const TForm1& f) { return f.params.SampleSoil; }},
      {"DumpSampCheckBox", [](const TForm1& f) { return f.params.DumpSamp; }},
      {"WallRoughnessCheckBox", [](const TForm1& f) { return f.params.WallRough; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Fresh resets the form, so each box starts from its default and from an unchanged form.
    Fresh();
    const uint8_t before = c.flag(*form);
    Click(c.box);
    // A click flips the stored flag between 0 and 1.
    EXPECT_EQ(c.flag(*form), before ? 0 : 1);
    EXPECT_TRUE(form->FormChanged);
    Click(c.box);
    EXPECT_EQ(c.flag(*form), before);
    // The second click puts the value back, but the form stays marked: the mark counts clicks, not
    // the net change.
    EXPECT_TRUE(form->FormChanged);
  }
  EXPECT_EQ(ws.dialogs.take(), Shown{});
}

// Getters return double, so int and float fields share one table. Expected values such as 0.1f are
// float literals, so they compare exactly after widening.
TEST_F(WallForm, EditBoxesSetFormChangedOnlyWhenTheValueChanges) {
  using Get = std::function<double(const TForm1&)>;
  const Get nxe = [](const TForm1& f) { return f.params.Nxe; };
  const Get maxit = [](const TForm1& f) { return f.params.Maxit; };
  const Get seed = [](const TForm1& f) { return f.params.Sim.GenSeed; };
  const Get xscale = [](const TForm1& f) { return f.params.Sim.XScale; };
  const Get xdimen = [](const TForm1& f) { return f.params.XDimen; };
  const Get width = [](const TForm1& f) { return f.params.PlotWidth; };
  const Get dispinc = [](const TForm1& f) { return f.params.DispInc; };
  const Get phiMean = [](const TForm1& f) { return f.params.Props[1].Mean; };
  struct Case {
    const char* box;
    const char* typed;
    Get value;
    double expected;
    bool changed;
    bool conversionError;
  };
  // "32" matches the default Nxe, so nothing is marked. An empty box reads as 0 and marks the
  // form, except where 0 is already stored, as with the seed. "1.0" and "1" are compared by value,
  // not by text. Text that does not convert ("4x", "abc") keeps the old value and does not mark
  // the form.
  const Case cases[] = {
      {"NxeBox", "32", nxe, 32, false, false},
      {"NxeBox", "40", nxe, 40, true, false},
      {"NxeBox", "", nxe, 0, true, false},
      {"NxeBox", "4x", nxe, 32, false, true},
      {"MaxitBox", "300", maxit, 300, false, false},
      {"GenSeedBox", "", seed, 0, false, false},
      {"GenSeedBox", "0", seed, 0, false, false},
      {"XScaleBox", "1.0", xscale, 1, false, false},
      {"XScaleBox", "1", xscale, 1, false, false},
      {"XScaleBox", "", xscale, 0, true, false},
      {"XScaleBox", "abc", xscale, 1, false, true},
      {"XDimenBox", "0.10", xdimen, 0.1f, false, false},
      {"PlotWidthBox", "4.0", width, 4, false, false},
      {"PlotWidthBox", "4.5", width, 4.5, true, false},
      {"DispIncBox", "-0.00001", dispinc, -0.00001f, false, false},
      {"PhiMeanBox", "0.57735", phiMean, 0.57735f, false, false},
      {"PhiMeanBox", "", phiMean, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " <- '" + c.typed + "'");
    Fresh();
    Type(c.box, c.typed);
    EXPECT_EQ(c.value(*form), c.expected);
    EXPECT_EQ(form->FormChanged, c.changed);
    const Shown shown = ws.dialogs.take();
    // A failed conversion shows exactly one message, which starts with "Convert: " and contains
    // the text that was typed.
    if (c.conversionError) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].rfind("Convert: ", 0), 0u);
      EXPECT_NE(shown[0].find(c.typed), std::string::npos) << "the error names the text";
    } else {
      EXPECT_EQ(shown, Shown{});
    }
  }
}

TEST_F(WallForm, TextAndListBoxesCompareTheirTextWithTheStoredOne) {
  Type("JobTitleBox", "Active Earth Pressure Analysis");
  // Typing the title the form already holds does not mark it.
  EXPECT_FALSE(form->FormChanged);
  Type("JobTitleBox", "active earth pressure analysis");
  // The title is compared case-sensitively, so a change of case alone marks the form.
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(form->JobTitle, "active earth pressure analysis");

  Fresh();
  auto& varfnc = form->get<forms::ComboBox>("VarFncBox");
  // Selecting an item is taken only when the box is left (fireExit). Item 0 matches the stored
  // choice; item 1 stores "dlsep2" and marks the form.
  varfnc.userSelect(0);
  varfnc.fireExit();
  EXPECT_FALSE(form->FormChanged);
  varfnc.userSelect(1);
  varfnc.fireExit();
  EXPECT_TRUE(form->FormChanged);
  EXPECT_STREQ(form->params.Sim.VarFnc, "dlsep2");
}

// ---- checks before a run

const std::string kNo = "Revise(Error): ";
// Warnings use the "Revise(Warning): " prefix but are asked in the same sequence as errors.
const std::string kWarn = "Revise(Warning): ";
const std::string kAsk = " Do you wish to revise this?";
const std::string kElements = kNo + "You have specified a non-positive number of elements." + kAsk;
const std::string kNoLocations = kNo +
                                 "No soil sample locations have been specified even though virtual soil sampling "
                                 "has been requested." +
                                 kAsk;
// k counts sample points from 0, as the cases XZero(0) and XExcess(1) show.
std::string XExcess(int k) {
  return kNo + "Sample point #" + std::to_string(k) +
         " has x-location in excess of number of elements in the x-direction." + kAsk;
}
std::string XZero(int k) {
  return kNo + "Sample point #" + std::to_string(k) + " has zero or negative x-location." + kAsk;
}
std::string YExcess(int k) {
  return kNo + "Sample point #" + std::to_string(k) +
         " has y-location in excess of number of elements in the y-direction." + kAsk;
}
std::string YZero(int k) {
  return kNo + "Sample point #" + std::to_string(k) + " has zero or negative y-location." + kAsk;
}
const std::string kElementSize = kNo + "You have specified a non-positive element size." + kAsk;
const std::string kWallDepth = kNo + "You have specified a nonpositive wall depth." + kAsk;
const std::string kNearBase = kNo +
                              "You have specified a wall depth which is within 5 elements of base. This may lead to "
                              "numerical difficulties." +
                              kAsk;
const std::string kPlastTol = kNo + "You have specified a nonpositive plasticity convergence tolerance." + kAsk;
const std::string kPlastTolHigh =
    kWarn + "You have specified a plasticity convergence tolerance in excess of 1.0." + kAsk;
const std::string kBearTol = kNo + "You have specified a nonpositive stress state convergence tolerance." + kAsk;
const std::string kBearTolHigh =
    kWarn + "You have specified a stress state convergence tolerance in excess of 1.0." + kAsk;
const std::string kMaxst =
    kNo + "You have specified a nonpositive number for the maximum number of displacement steps." + kAsk;
const std::string kMaxit =
    kNo + "You have specified a nonpositive number for the maximum number of plasticity iterations." + kAsk;
const std::string kNsim = kNo + "You have specified a negative number of realizations." + kAsk;
const std::string kNoNsim = kNo + "You have specified zero realizations." + kAsk;
const std::string kSeed = kNo + "You have specified a negative generator seed." + kAsk;
const std::string kScale = kNo + "You have specified a negative correlation length." + kAsk;
const std::string kPhiGam = kNo + "Illegal correlation coefficient between properties phi and gam." + kAsk;

// Boxes typed into (and left) in order; "SampCheckBox" in the list clicks it.
using korvel::testing::CheckCase;
using korvel::testing::Inputs;

// Nxe and Nye default to 32 in these cases. Sample points are numbered from 0, so "0 5 40 5" fails
// x = 0 for point 0 and x = 40 > 32 for point 1. A single point may raise both its x and its y
// question, with x first. A wall depth of 28 leaves 32 − 28 = 4 elements, which is fewer than 5
// and triggers the warning; 27 leaves 5 and passes. A negative Nye, even the int minimum, also
// triggers the near-base question. A tolerance of exactly 1 and a correlation of -1 pass. The two
// combined cases fix the full order of the questions.
const CheckCase kCheckCases[] = {
    {"defaults", {}, {}},
    {"no elements in x", {{"NxeBox", "0"}}, {kElements}},
    {"no elements in y", {{"NyeBox", "-1"}}, {kElements, kNearBase}},
    {"fewest elements in y", {{"NyeBox", "-2147483648"}}, {kElements, kNearBase}},
    {"sampling without locations", {{"SampCheckBox", ""}}, {kNoLocations}},
    {"'0 5 40 5' with Nxe 32", {{"SampCheckBox", ""}, {"SampLocBox", "0 5 40 5"}}, {XZero(0), XExcess(1)}},
    {"y out of range", {{"SampCheckBox", ""}, {"SampLocBox", "5 0 5 33"}}, {YZero(0), YExcess(1)}},
    {"one point, both questions", {{"SampCheckBox", ""}, {"SampLocBox", "33 -2"}}, {XExcess(0), YZero(0)}},
    {"points on the mesh edges pass", {{"SampCheckBox", ""}, {"SampLocBox", "1 1 32 32"}}, {}},
    {"zero element width", {{"XDimenBox", "0"}}, {kElementSize}},
    {"negative element height", {{"YDimenBox", "-0.1"}}, {kElementSize}},
    {"zero wall depth", {{"WallDepthBox", "0"}}, {kWallDepth}},
    {"wall depth 27 with Nye 32", {{"WallDepthBox", "27"}}, {}},
    {"wall depth 28 with Nye 32", {{"WallDepthBox", "28"}}, {kNearBase}},
    {"zero plastic tolerance", {{"PlastTolBox", "0"}}, {kPlastTol}},
    {"plastic tolerance 1 passes", {{"PlastTolBox", "1"}}, {}},
    {"plastic tolerance 1.5", {{"PlastTolBox", "1.5"}}, {kPlastTolHigh}},
    {"negative stress tolerance", {{"BearTolBox", "-0.001"}}, {kBearTol}},
    {"stress tolerance 2", {{"BearTolBox", "2"}}, {kBearTolHigh}},
    {"no steps", {{"MaxstBox", "0"}}, {kMaxst}},
    {"no iterations", {{"MaxitBox", "-1"}}, {kMaxit}},
    {"zero realisations", {{"NsimBox", "0"}}, {kNoNsim}},
    {"negative realisations", {{"NsimBox", "-1"}}, {kNsim}},
    {"negative seed", {{"GenSeedBox", "-1"}}, {kSeed}},
    {"zero correlation length passes", {{"XScaleBox", "0"}}, {}},
    {"negative correlation length", {{"YScaleBox", "-0.5"}}, {kScale}},
    {"correlation -1 passes", {{"CorBox15", "-1"}}, {}},
    {"correlation 1.5", {{"CorBox15", "1.5"}}, {kPhiGam}},
    {"every error at once, in order",
     {{"NxeBox", "0"},
      {"SampCheckBox", ""},
      {"XDimenBox", "0"},
      {"WallDepthBox", "0"},
      {"PlastTolBox", "0"},
      {"BearTolBox", "0"},
      {"MaxstBox", "0"},
      {"MaxitBox", "0"},
      {"NsimBox", "-1"},
      {"GenSeedBox", "-1"},
      {"XScaleBox", "-1"},
      {"CorBox15", "-2"}},
     {kElements, kNoLocations, kElementSize, kWallDepth, kPlastTol, kBearTol, kMaxst, kMaxit, kNsim, kSeed, kScale,
      kPhiGam}},
    {"samples and warnings at once, in order",
     {{"SampCheckBox", ""}, {"SampLocBox", "0 40 3 3"}, {"WallDepthBox", "28"}, {"PlastTolBox", "1.5"},
      {"BearTolBox", "1.5"}},
     {XZero(0), YExcess(0), kNearBase, kPlastTolHigh, kBearTolHigh}},
};

class Checks : public WallForm, public ::testing::WithParamInterface<CheckCase> {
 public:
  void Enter(const Inputs& inputs) {
    for (const auto& [box, text] : inputs) {
      // Only SampCheckBox is clicked, and its text is ignored; every other control is typed into
      // and then left.
      if (box == "SampCheckBox")
        Click(box);
      else
        Type(box, text);
    }
    // Entering the inputs must show no dialog, so every question that follows comes from the save.
    ASSERT_EQ(ws.dialogs.take(), Shown{});
  }
};

// Every failed check is asked in order and, answered No, the save goes on;
// the first Yes ends the checks and nothing is written.
TEST_P(Checks, AreAskedInOrderAndTheFirstYesStops) {
  const CheckCase& c = GetParam();
  // Unlike in the footing form, the shared order check is also asked to follow the change mark.
  korvel::testing::ExpectChecksInOrder(*this, c.questions, ws.dir / "stwall2d.dat", [&] { Enter(c.inputs); },
                                       {.changeMark = true});
}

INSTANTIATE_TEST_SUITE_P(WallForm, Checks, ::testing::ValuesIn(kCheckCases), korvel::testing::CaseName<CheckCase>);

// ---- the sample locations box

TEST_F(WallForm, SampleLocationsBoxTakesPairs) {
  // The form's version of the message ends in "Please check form." rather than naming the data
  // file.
  const std::string error = "Error: Error reading sample locations. Please check form.";
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> pairs;
    Shown shown;
  };
  const Case cases[] = {
      {"", {}, {}},
      {"3 4", {{3, 4}}, {}},
      {" \t3 4\t 5  6 ", {{3, 4}, {5, 6}}, {}},
      {"-1 0 7 8", {{-1, 0}, {7, 8}}, {}},
      // A pair that does not read ends the list; the pairs before it stay.
      {"1 2 x 4", {{1, 2}}, {error}},
      {"1 2 3", {{1, 2}}, {error}},
      {"a b", {}, {error}},
  };
  // Sampling is switched on first, so the locations box is enabled.
  Click("SampCheckBox");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Type("SampLocBox", c.text);
    EXPECT_EQ(ws.dialogs.take(), c.shown);
    // NumSamples is the number of pairs that were read, even when an error stopped the read early.
    ASSERT_EQ(form->params.NumSamples, static_cast<int>(c.pairs.size()));
    for (std::size_t k = 0; k < c.pairs.size(); ++k) {
      EXPECT_EQ(form->params.SampleX[k], c.pairs[k].first);
      EXPECT_EQ(form->params.SampleY[k], c.pairs[k].second);
    }
  }
}

TEST_F(WallForm, SampleLocationsAfterThe64thAreIgnoredSilently) {
  std::string text, first64;
  // x runs k % 32 + 1 and y runs k % 20 + 1, so every pair lies in 1..32 by 1..20 and no check
  // fails.
  for (int k = 1; k <= 70; ++k) {
    std::string pair = " " + std::to_string(k % 32 + 1) + " " + std::to_string(k % 20 + 1);
    text += pair;
    if (k <= 64) first64 += pair;
  }
  Click("SampCheckBox");
  Type("SampLocBox", text);
  // Pairs beyond the 64th are dropped with no message, unlike the reader, which warns.
  EXPECT_EQ(ws.dialogs.take(), Shown{});
  EXPECT_EQ(form->params.NumSamples, 64);
  // Index 63 is the 64th pair: 64 % 32 + 1 = 1 and 64 % 20 + 1 = 5.
  EXPECT_EQ(form->params.SampleX[63], 64 % 32 + 1);
  EXPECT_EQ(form->params.SampleY[63], 64 % 20 + 1);
  Execute("FileSave");
  const auto lines = Written();
  EXPECT_EQ(lines.at(32), "Number of soil property samples to take  . . . .  64");
  EXPECT_EQ(lines.at(33), "Locations of samples: (x,y) index pairs  . . . . " + first64);
}

TEST_F(WallForm, LeavingTheLocationsBoxWithoutTypingKeepsFormChanged) {
  auto& box = form->get<forms::Edit>("SampLocBox");
  // Leaving the box without typing anything does not mark the form.
  box.fireExit();
  EXPECT_FALSE(form->FormChanged);

  // A file's locations shown in the box are not a change either.
  Click("SampCheckBox");
  Type("SampLocBox", "3 4 10 12");
  Execute("FileSave");
  ASSERT_FALSE(form->FormChanged);
  // The open dialog is answered with the file just saved.
  ws.dialogs.openAnswers.push_back((ws.dir / "stwall2d.dat").string());
  Execute("FileOpen");
  ASSERT_EQ(box.text(), "3 4 10 12");
  // Locations loaded from a file and shown in the box are not a change, and leaving the box keeps
  // the two pairs read.
  box.fireExit();
  EXPECT_FALSE(form->FormChanged);
  EXPECT_EQ(form->params.NumSamples, 2);

  // Typing marks the form even when the text is the same; leaving again
  // without typing keeps the mark.
  box.userType("3 4 10 12");
  box.fireExit();
  EXPECT_TRUE(form->FormChanged);
  box.fireExit();
  EXPECT_TRUE(form->FormChanged);
  // The open dialog was the only dialog shown in this test.
  EXPECT_EQ(ws.dialogs.take(), Shown{"OpenDialog"});
}

// ---- dependent controls

TEST_F(WallForm, MeshPlotEnablesItsEightControls) {
  // All eight controls follow the mesh-plot flag.
  const char* const dependents[] = {"ShowMeshCheckBox", "ShowFldCheckBox",  "ShowLogFldCheckBox",  "GreyFldBox",
                                    "GreyFldLabel",     "PlotWidthLabel",   "PlotWidthUnitsLabel", "PlotWidthBox"};
  auto all = [&](bool on) {
    for (const char* name : dependents) EXPECT_EQ(Enabled(name), on) << name;
  };
  all(false);
  Click("PltMeshCheckBox");
  EXPECT_EQ(form->params.PltMesh, 1);
  EXPECT_TRUE(form->FormChanged);
  all(true);
  // The background choice follows its own check box.
  Click("ShowFldCheckBox");
  // With the field background off, the log and grey controls go off too; ShowMeshCheckBox does not
  // depend on it.
  EXPECT_FALSE(Enabled("ShowLogFldCheckBox"));
  EXPECT_FALSE(Enabled("GreyFldLabel"));
  EXPECT_FALSE(Enabled("GreyFldBox"));
  EXPECT_TRUE(Enabled("ShowMeshCheckBox"));
  // The background is turned back on first, so that turning the mesh plot off disables all eight
  // controls at once.
  Click("ShowFldCheckBox");
  Click("PltMeshCheckBox");
  all(false);
}

TEST_F(WallForm, FieldPlotEnablesItsPropertyList) {
  EXPECT_FALSE(Enabled("PltFldTypeLabel"));
  EXPECT_FALSE(Enabled("PltFldTypeBox"));
  Click("PltFldCheckBox");
  EXPECT_TRUE(Enabled("PltFldTypeLabel"));
  EXPECT_TRUE(Enabled("PltFldTypeBox"));
  Click("PltFldCheckBox");
  EXPECT_FALSE(Enabled("PltFldTypeBox"));
}

TEST_F(WallForm, UncheckedSamplingKeepsItsPairsWhichAreStillWrittenAndChecked) {
  const char* const dependents[] = {"SampLocLabel", "SampLocBox", "DumpSampCheckBox"};
  for (const char* name : dependents) EXPECT_FALSE(Enabled(name)) << name;
  Click("SampCheckBox");
  for (const char* name : dependents) EXPECT_TRUE(Enabled(name)) << name;
  Type("SampLocBox", "40 5");
  // Turning sampling off disables the three controls but keeps the pairs, both in the box and as
  // stored samples.
  Click("SampCheckBox");
  for (const char* name : dependents) EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_EQ(form->params.SampleSoil, 0);
  EXPECT_EQ(form->get<forms::Edit>("SampLocBox").text(), "40 5");

  // Even with sampling off, the save checks the stored pair: x = 40 > 32 raises XExcess(0). The
  // answer No lets the save go on, and the count and pair are written.
  ws.dialogs.reviseAnswers = {false};
  Execute("FileSave");
  EXPECT_EQ(ws.dialogs.take(), Shown{XExcess(0)});
  const auto lines = Written();
  EXPECT_EQ(lines.at(32), "Number of soil property samples to take  . . . .  1");
  EXPECT_EQ(lines.at(33), "Locations of samples: (x,y) index pairs  . . . .  40 5");
}

// ---- the help title

TEST_F(WallForm, NewForgetsTheHelpTitle) {
  fs::create_directories(ws.dir / "help" / "stwall2d");
  // A help text must exist on disk for the button to set HelpTitle.
  Workspace::write(ws.dir / "help" / "stwall2d" / "HelpWall.txt", "Wall\n");
  form->get<forms::Button>("WallHelpButton").fireClick();
  ASSERT_NE(form->HelpTitle, nullptr);
  Execute("FileNew");
  // FileNew clears HelpTitle back to null.
  EXPECT_EQ(form->HelpTitle, nullptr);
}

// ---- histogram actions

TEST_F(WallForm, HistogramActionsPrepareTheWindowForTheirKind) {
  // The result files are written before Fresh, so the histogram actions find them from the start.
  Workspace::write(ws.dir / "stwall2d.cap", "1\n");
  Workspace::write(ws.dir / "stwall2d.sam", "1\n");
  Fresh();
  THistWindow& hist = *form->histWindow();
  // For each kind, checks the stored HistKind, the captions, one column per item and that the
  // first item is selected.
  auto expectKind = [&](int kind, const char* heading, const char* group, const Shown& items) {
    EXPECT_EQ(form->HistKind, kind);
    ASSERT_TRUE(hist.showing());
    EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), heading);
    EXPECT_EQ(hist.quantityGroup().caption(), group);
    EXPECT_EQ(hist.quantityGroup().items(), items);
    EXPECT_EQ(hist.quantityGroup().columns(), static_cast<int>(items.size()));
    EXPECT_EQ(hist.quantityGroup().itemIndex(), 0);
  };
  const Shown twoForces = {"Wall Reaction", "Overturning Moment"};
  const Shown fourForces = {"Wall Reaction", "Overturning Moment", "Rankine Reaction", "Rankine Moment"};
  const Shown samples = {"Friction Angle", "Unit Weight", "Cohesion"};

  Execute("ViewEarthHist");
  expectKind(0, "Earth Pressure Histogram Options", "Quantity to Plot:", twoForces);
  Execute("ViewSamplesHist");
  expectKind(1, "Soil Samples Histogram Options", "Sampled Property to Plot:", samples);

  // With virtual sampling the earth forces add the Rankine quantities.
  Click("SampCheckBox");
  Type("SampLocBox", "3 4");
  // Saving with sampling on and one pair gives the earth-force histogram its four quantities.
  Execute("FileSave");
  // The results of a run on the saved file.
  Workspace::write(ws.dir / "stwall2d.cap", "1\n");
  Execute("ViewEarthHist");
  expectKind(0, "Earth Pressure Histogram Options", "Quantity to Plot:", fourForces);
  EXPECT_EQ(ws.dialogs.take(), Shown{});

  // A changed form asks first; Cancel shows nothing and keeps the kind.
  hist.close();
  // Typing 40 changes Nxe, so the next histogram action asks the stale question.
  form->get<forms::Edit>("NxeBox").userType("40");
  // The first answer (false) cancels: no window appears and HistKind stays 0. The second answer
  // (true) goes on.
  ws.dialogs.staleAnswers = {false, true};
  Execute("ViewSamplesHist");
  EXPECT_FALSE(hist.showing());
  EXPECT_EQ(form->HistKind, 0);
  Execute("ViewSamplesHist");
  EXPECT_EQ(ws.dialogs.take(), (Shown{"Stale: Form has changed. You will be viewing an old histogram.",
                                      "Stale: Form has changed. You will be viewing an old histogram."}));
  expectKind(1, "Soil Samples Histogram Options", "Sampled Property to Plot:", samples);

  // New does not reset the kind.
  ws.dialogs.saveAnswers = {SaveAnswer::No};
  Execute("FileNew");
  Expect({"SavePrompt"});
  // The histogram kind survives FileNew.
  EXPECT_EQ(form->HistKind, 1);
}

}  // namespace
}  // namespace korvel::stwall2d
