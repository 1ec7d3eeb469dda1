// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The gstlevee2d form driven through its controls: the flownet options and
// their two levels of enabling, the drain, the boxes whose empty value is
// not 0, the boxes read before a save, the gradient nodes, the spacing
// group, the checks before a run, the histogram kinds and the names
// `korvel set` knows.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/setfield.h"
#include "core/headless.h"
#include "core/histwin.h"
#include "levee_driver.h"
#include "support/checkorder.h"

namespace korvel::stlevee2d {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// gtest builds a new fixture object for each TEST_F, so every test here drives its own
// LeveeDriver, with its form, workspace and helpers such as Click, Type, Saved and Enabled.
class LeveeForm : public ::testing::Test, public LeveeDriver {};

TEST_F(LeveeForm, FlownetOptionsFollowTheFlownetAndTheDropsTheStreamlinesToo) {
  // These controls are enabled exactly when PltNetCheckBox is checked, whatever
  // StreamLinesCheckBox holds.
  const char* flownet[] = {"StreamLinesCheckBox", "ShowMeshCheckBox",  "ShowLogCndCheckBox", "ShowDimenCheckBox",
                           "ShowTitlesCheckBox",  "FlownetWidthLabel", "FlownetWidthBox"};
  // The equal-drop controls need two things on: the flownet and the streamlines.
  const char* drops[] = {"NumEqDropsLabel", "NumEqDropsBox", "ShowEqDropsCheckBox"};
  // Checks every control in both lists against the expected state; the streamed name tells which
  // control failed.
  auto expect = [&](bool net, bool dropsOn) {
    for (const char* c : flownet) EXPECT_EQ(Enabled(c), net) << c;
    for (const char* c : drops) EXPECT_EQ(Enabled(c), dropsOn) << c;
  };
  // At start the flownet is unchecked, so both groups are disabled.
  expect(false, false);
  Click("PltNetCheckBox");
  EXPECT_TRUE(form->FormChanged);
  // Turning the flownet on brings the drops too, so the streamlines start checked.
  expect(true, true);
  Click("StreamLinesCheckBox");
  // Unchecking streamlines stores 0 in StreamLines and disables only the drop controls.
  EXPECT_EQ(form->params.StreamLines, 0);
  expect(true, false);
  Click("PltNetCheckBox");
  // With the flownet off, every option is disabled again, whatever the streamline state.
  expect(false, false);
  // Streamlines back on while the flownet is off: the drops stay off.
  form->get<forms::CheckBox>("StreamLinesCheckBox").userClick();
  expect(false, false);
  // The drops come back with the flownet because the streamlines were rechecked while disabled:
  // the state of both boxes counts, not the order of clicks.
  Click("PltNetCheckBox");
  expect(true, true);
}

// The drain's boxes are in use, and read back before a save, only with the
// drain checked.
TEST_F(LeveeForm, DrainBoxesAreInUseOnlyWithTheDrain) {
  // Each drain size and the conductivity come as a label and box pair, and every pair follows the
  // drain check box.
  const char* boxes[] = {"XDrainSizeLabel", "XDrainSizeBox",  "YDrainSizeLabel",
                         "YDrainSizeBox",   "DrainCondLabel", "DrainCondBox"};
  // While the drain is unchecked, all six controls are disabled.
  for (const char* c : boxes) EXPECT_FALSE(Enabled(c)) << c;
  Click("DrainCheckBox");
  for (const char* c : boxes) EXPECT_TRUE(Enabled(c)) << c;
  Type("YDrainSizeBox", "0.2");
  TypeOnly("XDrainSizeBox", "0.8");
  EXPECT_EQ(Saved().at(13), kGolden.valued(14, "0.800000 0.200000 100.000000"));
  Click("DrainCheckBox");
  TypeOnly("XDrainSizeBox", "0.9");
  // With the drain unchecked, the saved line writes both sizes as zero and keeps the conductivity
  // at 100.
  EXPECT_EQ(Saved().at(13), kGolden.valued(14, "0.000000 0.000000 100.000000"));
  // Text typed into the disabled box is not read back: the size stays at the 0.8 taken while the
  // drain was on.
  EXPECT_EQ(form->params.XDrainSize, 0.8f);
}

TEST_F(LeveeForm, EmptyToleranceAndDrainConductivityBoxesTakeTheirDefaults) {
  Type("TolBox", "0.02");
  Type("TolBox", "");
  // An emptied tolerance box gives 0.005, not 0, even after a typed 0.02.
  EXPECT_EQ(form->params.Tol, 0.005f);
  // The mean is set before the drain box is emptied. With the mean at 2, the empty drain
  // conductivity must come out as 200.
  Type("CondMeanBox", "2");
  Click("DrainCheckBox");
  Type("DrainCondBox", "");
  EXPECT_EQ(form->params.DrainCond, 200.0f);
  Type("DrainCondBox", "5");
  // A typed value replaces the default as usual.
  EXPECT_EQ(form->params.DrainCond, 5.0f);
}

// Maxit and Tol are read back by Save, Run and the save prompt like every
// other box, even while still being typed.
TEST_F(LeveeForm, IterationsAndToleranceBeingTypedAreSavedAndPrompted) {
  TypeOnly("MaxitBox", "750");
  TypeOnly("TolBox", "0.01");
  EXPECT_EQ(Saved().at(17), kGolden.valued(18, "1000 750 0.010000"));

  // Starts again from a new form, so the tolerance is the only pending change.
  Fresh();
  TypeOnly("TolBox", "0.02");
  // The queued Cancel answers the save prompt that FileNew raises for the unsaved change.
  ws.dialogs.saveAnswers = {SaveAnswer::Cancel};
  Execute("FileNew");
  Expect({"SavePrompt"});
  // After the prompt, the tolerance being typed has been read into params, even though the save
  // was cancelled.
  EXPECT_EQ(form->params.Tol, 0.02f);
}

TEST_F(LeveeForm, GradientNodesTakeUpToSixNumbersAndChangeTheFormOnlyWhenTheyDiffer) {
  // Two numbers give NumGradNodes 2. They mark the form changed and are written on saved index 12
  // after the fixed label.
  Type("GradNodesBox", "5 17");
  EXPECT_EQ(form->params.NumGradNodes, 2);
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(Saved().at(12), "Node numbers for gradient realizations . . . . .  5 17");
  Type("GradNodesBox", " 5  17 ");
  // The same two numbers with extra spaces leave FormChanged false after the save above, so the
  // list is compared as numbers, not as text.
  EXPECT_FALSE(form->FormChanged);
  // Six nodes, the most allowed, are all kept; GradNodes[5] holds the sixth.
  Type("GradNodesBox", "1 2 3 4 5 6");
  EXPECT_EQ(form->params.NumGradNodes, 6);
  EXPECT_EQ(form->params.GradNodes[5], 6);
  Type("GradNodesBox", "");
  // An empty box means no gradient nodes at all.
  EXPECT_EQ(form->params.NumGradNodes, 0);
}

// A list that would lose nodes in the data file is refused: the nodes stay
// as they were and a save stops until the box is mended.
TEST_F(LeveeForm, ANodeListThatWouldLoseNodesIsRefused) {
  const std::string bad = "Error: Error reading gradient node list. Please check form.";
  // Seven or more nodes get their own message, which names the limit of 6.
  const std::string many = "Error: Too many gradient nodes specified (the maximum is 6). Please check form.";
  Type("GradNodesBox", "5 17");
  // Saves the good list 5 17, so the file on disk holds it before any bad entry.
  Saved();
  struct Case {
    const char* text;
    std::string message;
  };
  // Covers a word between numbers, letters stuck to a number, a fraction, and a value too large
  // for a 32-bit int. All give the reading message; only the seven-node list gives the count
  // message.
  const Case cases[] = {{"5 x 99999", bad}, {"5 17x", bad}, {"5 1.5", bad}, {"5 99999999999", bad},
                        {"1 2 3 4 5 6 7", many}};
  for (const Case& c : cases) {
    Type("GradNodesBox", c.text);
    // The message comes on typing, and params keep the earlier two nodes (5 and 17).
    Expect({c.message});
    EXPECT_EQ(form->params.NumGradNodes, 2) << c.text;
    EXPECT_EQ(form->params.GradNodes[1], 17) << c.text;
    Execute("FileSave");
    // A save with the bad text still in the box shows the message again. The file's line at index
    // 12 still holds 5 17, so nothing new was written.
    Expect({c.message});
    EXPECT_EQ(Lines(Workspace::read(ws.dir / "stlevee2d.dat")).at(12),
              "Node numbers for gradient realizations . . . . .  5 17")
        << c.text;
  }
}

TEST_F(LeveeForm, SpacingGroupChoosesTheCodeAndFollowsItsCheckBox) {
  auto& group = form->get<forms::RadioGroup>("SpacingCodeGroup");
  EXPECT_EQ(group.caption(), "Horizontal Spacing Algorithm");
  EXPECT_EQ(group.items(), (std::vector<std::string>{"geometric", "linear", "proportional"}));
  // The geometric item is selected and the group enabled by default.
  EXPECT_EQ(group.itemIndex(), 0);
  EXPECT_TRUE(group.enabled());
  Select("SpacingCodeGroup", 2);
  // Item index 2 is stored as code 3: codes run from 1 to 3, index plus one.
  EXPECT_EQ(form->params.SpacingCode, 3);
  EXPECT_TRUE(form->FormChanged);
  form->FormChanged = false;
  Select("SpacingCodeGroup", 2);
  // Choosing the item already selected does not flag a change.
  EXPECT_FALSE(form->FormChanged);
  Click("SpacingCheckBox");
  EXPECT_FALSE(group.enabled());
  EXPECT_FALSE(Enabled("AltSpacingCheckBox"));
  // Clicking SpacingCheckBox disables the group and the alternative-spacing box and flags a
  // change.
  EXPECT_TRUE(form->FormChanged);
}

// ---- checks before a run

const std::string kNo = "Revise(Error): ";
// Warnings and errors carry different prefixes. Questions are compared as whole strings, so
// prefix, wording and ending must all match.
const std::string kWarn = "Revise(Warning): ";
const std::string kThis = " Do you wish to revise this?";
const std::string kEntry = " Do you wish to revise your entry?";
// Messages about one entered value end with kThis; those about element counts and dam sizes end
// with kEntry.
const std::string kNodes = kNo + "You have specified an out-of-range node number for gradient output." + kThis;
const std::string kScale = kNo + "You have specified a negative correlation length." + kThis;
const std::string kNegativeNsim = kNo + "You have specified a negative number of realizations." + kThis;
const std::string kNoNsim = kNo + "You have specified zero realizations." + kThis;
const std::string kMean = kNo + "You have specified a negative hydraulic conductivity mean value." + kThis;
const std::string kSD = kNo + "You have specified a negative elastic modulus standard deviation." + kThis;
// The horizontal and vertical element messages share their wording except for the direction.
const std::string kNxe = kNo + "The number of elements in the horizontal direction must be greater than zero." + kEntry;
const std::string kNye = kNo + "The number of elements in the vertical direction must be greater than zero." + kEntry;
const std::string kDrainX =
    kWarn + "The drain dimension in the horizontal direction must be greater than zero for drain to exist." + kEntry;
const std::string kDrainY =
    kWarn + "The drain dimension in the vertical direction must be greater than zero for drain to exist." + kEntry;
const std::string kDrainShape = kWarn +
                                "The drain dimension in the horizontal direction is less than the vertical "
                                "direction, which seems unusual." +
                                kEntry;
const std::string kTop = kNo +
                         "The width of the top of the dam must be greater than zero (and too small will lead to "
                         "numerical difficulties)." +
                         kEntry;
const std::string kBottom = kNo +
                            "The width of the bottom of the dam must be greater than zero (and too small will lead "
                            "to numerical difficulties)." +
                            kEntry;
// Asked after the top and base checks whenever the top is wider than the base, so a base of 0
// brings this warning too.
const std::string kTopWider =
    kWarn + "The width of the top of the dam is greater than the bottom, which is unusual." + kEntry;
const std::string kHeight = kNo +
                            "The height of the dam must be greater than zero (and too small a value will lead to "
                            "numerical difficulties)." +
                            kEntry;

// Boxes typed into (and left) in order; "DrainCheckBox" is clicked.
using korvel::testing::CheckCase;
using korvel::testing::Inputs;

// Each case holds a name, the inputs entered in order and the questions expected, in the order
// asked. Node numbers 1 to 825 pass under the defaults, and node 825 goes out of range once NyeBox
// is 20. Two bad nodes give one question. An empty NsimBox counts as zero realisations. A drain
// with only its vertical size set is asked about its horizontal size and its shape, not its
// vertical size. Unchecking the drain again skips the drain checks.
const CheckCase kCheckCases[] = {
    {"defaults", {}, {}},
    {"node 0 and one past the last, asked once", {{"GradNodesBox", "0 826"}}, {kNodes}},
    {"last node passes", {{"GradNodesBox", "1 825"}}, {}},
    {"fewer elements bring a node out", {{"GradNodesBox", "825"}, {"NyeBox", "20"}}, {kNodes}},
    {"negative correlation length", {{"YScaleBox", "-1"}}, {kScale}},
    {"zero mean", {{"CondMeanBox", "0"}}, {kMean}},
    {"negative SD", {{"CondSDBox", "-0.1"}}, {kSD}},
    {"negative realisations", {{"NsimBox", "-5"}}, {kNegativeNsim}},
    {"no realisations", {{"NsimBox", ""}}, {kNoNsim}},
    {"a negative seed passes", {{"GenSeedBox", "-1"}}, {}},
    {"no elements across", {{"NxeBox", "0"}}, {kNxe}},
    {"no elements up", {{"NyeBox", "0"}}, {kNye}},
    {"drain of no size", {{"DrainCheckBox", ""}}, {kDrainX, kDrainY}},
    {"drain thicker than wide",
     {{"DrainCheckBox", ""}, {"XDrainSizeBox", "0.1"}, {"YDrainSizeBox", "0.3"}},
     {kDrainShape}},
    {"drain sizes unchecked pass",
     {{"DrainCheckBox", ""}, {"XDrainSizeBox", "0.1"}, {"YDrainSizeBox", "0.3"}, {"DrainCheckBox", ""}},
     {}},
    {"no top", {{"DamTopBox", "0"}}, {kTop}},
    {"no base", {{"DamBotBox", "0"}}, {kBottom, kTopWider}},
    {"top wider than base", {{"DamTopBox", "5"}}, {kTopWider}},
    {"no height", {{"DamHeightBox", "-1"}}, {kHeight}},
    {"every question at once, in order",
     {{"GradNodesBox", "-3"},
      {"XScaleBox", "-1"},
      {"CondMeanBox", "-1"},
      {"CondSDBox", "-1"},
      {"NxeBox", "-1"},
      {"NyeBox", "0"},
      {"DrainCheckBox", ""},
      {"YDrainSizeBox", "0.2"},
      {"DamTopBox", "0"},
      {"DamBotBox", "-2"},
      {"DamHeightBox", "0"}},
     {kNodes, kScale, kMean, kSD, kNxe, kNye, kDrainX, kDrainShape, kTop, kBottom, kTopWider, kHeight}},
};

// Parameterised over kCheckCases; LeveeDriver supplies the form and helpers, as in LeveeForm.
class Checks : public ::testing::TestWithParam<CheckCase>, public LeveeDriver {
 public:
  void Enter(const Inputs& inputs) {
    for (const auto& [control, text] : inputs) {
      // A DrainCheckBox entry is a click whose text is ignored, so a second such entry unchecks
      // the drain again.
      if (control == "DrainCheckBox")
        Click(control);
      else
        Type(control, text);
    }
  }
};

// Every failed check is asked in order and, answered No, the save goes on;
// the first Yes ends the checks and nothing is written.
TEST_P(Checks, AreAskedInOrderAndTheFirstYesStops) {
  const CheckCase& c = GetParam();
  // Hands over the expected questions, the data file that must not be written once a check is
  // answered Yes, and a lambda that enters the case's inputs.
  korvel::testing::ExpectChecksInOrder(*this, c.questions, ws.dir / "stlevee2d.dat", [&] { Enter(c.inputs); });
}

// Each instance is named from its case, so a failing case shows its own name.
INSTANTIATE_TEST_SUITE_P(LeveeForm, Checks, ::testing::ValuesIn(kCheckCases), korvel::testing::CaseName<CheckCase>);

// ---- the histograms

class LeveeHistograms : public LeveeForm {
 protected:
  // Saves (so that the form is not stale), puts the three sample files in
  // place and opens the histogram action.
  THistWindow& Show(const char* action) {
    // A run on the form as it stands: its own data file, then the results.
    fs::remove(ws.dir / "stlevee2d.dat");
    // Saves first, so the form is not stale when the histogram opens.
    Execute("FileSave");
    // Each sample result file holds just "1" and a newline.
    for (const char* ext : {".flo", ".cnd", ".grd"}) Workspace::write(ws.dir / ("stlevee2d" + std::string(ext)), "1\n");
    // Makes the View histogram actions usable without a real run.
    form->EnableResultActions();
    Execute(action);
    return *form->histWindow();
  }
  // Returns the item captions of the window's quantity group.
  std::vector<std::string> Items(THistWindow& hist) { return hist.quantityGroup().items(); }
};

TEST_F(LeveeHistograms, FlowRatesOfferTheRateAndTheFreeSurface) {
  THistWindow& hist = Show("ViewFlowHist");
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Flow Rate Histogram Options");
  EXPECT_EQ(hist.quantityGroupName(), "ShowFlowGroup");
  EXPECT_EQ(hist.quantityGroup().caption(), "Quantity to Plot:");
  EXPECT_EQ(Items(hist), (std::vector<std::string>{"Flow Rate", "Free Surface"}));
  // The node chooser is hidden for flow rates; only nodal gradients use it.
  EXPECT_FALSE(hist.get<forms::ComboBox>("NodeBox").visible());
  hist.quantityGroup().userSelect(1);
  // Item 1, the free surface, is plot index 2: index plus one.
  EXPECT_EQ(hist.options().PlotIndex, 2);
}

TEST_F(LeveeHistograms, ConductivityTypesFollowTheOutputFlagsOfTheRun) {
  struct Case {
    bool block, averages;
    std::vector<std::string> items;
    int selected, plotIndex;
    // Whether the quantity group is enabled in this case.
    bool groupEnabled;
  };
  const Case cases[] = {
      {true, true, {"Block", "Arithmetic", "Geometric", "Harmonic"}, 0, 1, true},
      {true, false, {"Block"}, 0, 1, false},
      {false, true, {"Arithmetic", "Geometric", "Harmonic"}, 1, 2, true},
  };
  for (const Case& c : cases) {
    // Labels failures with the item count, which differs in every case.
    SCOPED_TRACE(c.items.size());
    // Each case starts from a new form, so output flags clicked in one case don't carry into the
    // next.
    Fresh();
    if (c.block) Click("OutputBlockCheckBox");
    if (c.averages) Click("OutputAveCheckBox");
    THistWindow& hist = Show("ViewCondHist");
    EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Block Conductivity Histogram Options");
    EXPECT_EQ(hist.quantityGroup().caption(), "Conductivity Type to Plot:");
    EXPECT_EQ(Items(hist), c.items);
    // The group lays its items out in one row: one column per item.
    EXPECT_EQ(hist.quantityGroup().columns(), static_cast<int>(c.items.size()));
    EXPECT_EQ(hist.quantityGroup().itemIndex(), c.selected);
    EXPECT_EQ(hist.quantityGroup().enabled(), c.groupEnabled);
    // Without block output, PlotIndex stays at 2, as in the four-item list: the numbering does not
    // shift when Block is left out.
    EXPECT_EQ(hist.options().PlotIndex, c.plotIndex);
  }
  Fresh();
  THistWindow& hist = Show("ViewCondHist");
  // With neither output flag clicked there are no conductivity results, so an error is shown and
  // the window stays hidden.
  Expect({"Error: No conductivity results available. Cannot produce histogram."});
  EXPECT_FALSE(hist.showing());
}

// The quantity and the node together choose the column: three a node.
TEST_F(LeveeHistograms, NodalGradientsChooseANodeBesideTheQuantity) {
  // Three gradient nodes give the node chooser three entries.
  Type("GradNodesBox", "5 17 300");
  THistWindow& hist = Show("ViewGradHist");
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Nodal Gradient/Flux/Potential Histogram Options");
  EXPECT_EQ(hist.quantityGroup().caption(), "Histogram Plot Quantity:");
  EXPECT_EQ(Items(hist), (std::vector<std::string>{"Gradient", "Flux", "Potential"}));
  auto& nodes = hist.get<forms::ComboBox>("NodeBox");
  EXPECT_TRUE(nodes.visible());
  EXPECT_EQ(hist.get<forms::Label>("NodeLabel").caption(), "at node number:");
  EXPECT_EQ(nodes.items(), (std::vector<std::string>{"5", "17", "300"}));
  EXPECT_EQ(nodes.itemIndex(), 0);
  // Node 0 with the first quantity is column 1.
  EXPECT_EQ(hist.options().PlotIndex, 1);
  nodes.userSelect(2);
  hist.quantityGroup().userSelect(1);
  // The column is 3 × node index + quantity index + 1: node item 2 (node 300) with quantity 1
  // (Flux) gives 3 × 2 + 1 + 1 = 8.
  EXPECT_EQ(hist.options().PlotIndex, 8);
}

// ---- korvel set

TEST_F(LeveeForm, KorvelSetNamesTheDebugFieldsAndTakesCodesByNumber) {
  // Catches the dialogs SetField raises, so none reach the test's workspace.
  CollectingDialogs collected;
  auto set = [&](const char* name, const char* value) { return cli::SetField(*form, collected, name, value); };
  // SetField returns nullopt on success and a message on refusal.
  EXPECT_EQ(set("SpacingCode", "3"), std::nullopt);
  EXPECT_EQ(form->params.SpacingCode, 3);
  EXPECT_EQ(set("SpacingCode", "linear"), std::nullopt);
  // The code also takes the item's name: "linear" is code 2, the second item plus one.
  EXPECT_EQ(form->params.SpacingCode, 2);
  EXPECT_NE(set("SpacingCode", "4"), std::nullopt);
  // Codes outside 1 to 3 are refused.
  EXPECT_NE(set("SpacingCode", "0"), std::nullopt);

  EXPECT_NE(set("DebugCode", "2"), std::nullopt) << "the group is not in use with debugging off";
  // Debug set to "t" turns debugging on, which brings its fields into use.
  EXPECT_EQ(set("Debug", "t"), std::nullopt);
  EXPECT_EQ(set("DebugCode", "3"), std::nullopt);
  EXPECT_EQ(set("DebugSim", "12"), std::nullopt);
  EXPECT_EQ(set("DebugCentroids", "t"), std::nullopt);
  EXPECT_EQ(Saved().at(3), kGolden.valued(4, "3 12"));
  EXPECT_EQ(Lines(form->DataFileText()).at(35), kGolden.valued(36, "t"));
}

}  // namespace
}  // namespace korvel::stlevee2d
