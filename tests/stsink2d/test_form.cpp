// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The gstsink2d form driven through its controls: the load count groups and
// the placing of their boxes, the two node lists, the modulus-mean rule with
// its "Mesh Plot" question, the dependent controls of the mesh plot, the
// checks before a run and the three histogram kinds.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/histwin.h"
#include "stsink2d/gui/Mainform.h"
#include "support/checkorder.h"
#include "support/formdriver.h"
#include "support/text.h"

namespace korvel::stsink2d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// Wraps the form driver for TForm1. Written() gives back the data file that a save on a fresh form
// writes, 2rigid.dat in the workspace, so the fixture tests and the parameterised Checks below
// read the saved file the same way.
class SinkForm : public korvel::testing::FormDriver<TForm1> {
 public:
  std::vector<std::string> Written() const { return Lines(Workspace::read(ws.dir / "2rigid.dat")); }
};

// Joins the gtest fixture to the driver, so TEST_F bodies call Select, Type, Execute and Expect
// directly on the shared form and workspace.
class SinkFormTest : public ::testing::Test, public SinkForm {};

// ---- the load groups

TEST_F(SinkFormTest, GrowingAFootingCountResetsTheNewFootings) {
  // The count group offers 0 to 5 footings in one row of six buttons, and the default file selects
  // two of them.
  auto& group = form->get<forms::RadioGroup>("NumRGDGroup");
  EXPECT_EQ(group.items(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(group.columns(), 6);
  EXPECT_EQ(group.itemIndex(), 2);
  EXPECT_EQ(form->get<forms::Label>("RGDStartNodeLabel04").caption(), "4) left node:");

  // Selecting index 4 asks for four footings. Rows 03 and 04 appear with every box at "0" and the
  // rough box ticked.
  Select("NumRGDGroup", 4);
  EXPECT_TRUE(form->FormChanged);
  for (const char* row : {"03", "04"}) {
    SCOPED_TRACE(row);
    for (const char* box : {"RGDStartNodeBox", "RGDStopNodeBox", "RGDLoadBox"}) {
      EXPECT_TRUE(Shows(box + std::string(row)));
      EXPECT_EQ(Text(box + std::string(row)), "0");
    }
    EXPECT_TRUE(form->get<forms::CheckBox>("RGDRoughCheckBox" + std::string(row)).checked());
  }
  EXPECT_FALSE(Shows("RGDStartNodeBox05"));
  // The specs box grows 24 per row plus 20. For four rows that is 4 x 24 + 20 = 116.
  EXPECT_EQ(Height("RGDSpecs"), 4 * 24 + 20);

  // Shrinking keeps footing 3 in the record; growing again resets it.
  Type("RGDStartNodeBox03", "7");
  // A user click is read into the record at once: unticking gives Rough 0 before any save.
  form->get<forms::CheckBox>("RGDRoughCheckBox03").userClick();
  EXPECT_EQ(form->params.Footings[2].Rough, 0);
  // Shrinking to two rows only hides row 3. Its left node 7 stays in params.Footings[2].
  Select("NumRGDGroup", 2);
  EXPECT_EQ(form->params.Footings[2].Left, 7);
  EXPECT_FALSE(Shows("RGDStartNodeBox03"));
  // Growing back to three resets the returning row, so its node box shows "0" and Rough is 1
  // again.
  Select("NumRGDGroup", 3);
  EXPECT_EQ(Text("RGDStartNodeBox03"), "0");
  EXPECT_EQ(form->params.Footings[2].Rough, 1);
  // The first two footings keep their values.
  EXPECT_EQ(Text("RGDStopNodeBox02"), "44");

  // Answering No to the revise question lets the save go on. Footing 3, now 0 to 0, gets only the
  // order question, not the range one.
  ws.dialogs.reviseAnswers = {false};
  Execute("FileSave");
  Expect(
      {"Revise(Error): Rigid footing #3: right node is at or to the left of the left node. Do you wish to revise "
       "this?"});
}

TEST_F(SinkFormTest, LoadBoxesArePlacedBelowEachOther) {
  // Each count group sits 10 above its Help button and its specs box 24 below. Row k of a box
  // starts at 15 + 24 x (k - 1), so row 02 starts at 39.
  const int help = Top("NumRGDHelpButton");
  EXPECT_EQ(help, Top("DifNodeHelpButton") + 28);
  EXPECT_EQ(Top("NumRGDGroup"), help - 10);
  EXPECT_EQ(Top("RGDSpecs"), help + 24);
  EXPECT_EQ(Height("RGDSpecs"), 2 * 24 + 20);
  EXPECT_EQ(Top("RGDStartNodeBox02"), 15 + 24);
  // The next Help button follows 20 below the bottom of the shown specs box.
  EXPECT_EQ(Top("NumUDLHelpButton"), Top("RGDSpecs") + Height("RGDSpecs") + 20);
  // No distributed loads: the box is hidden and the next Help button 4 below its top.
  EXPECT_FALSE(Shows("UDLSpecs"));
  // A hidden box keeps its place 28 below its button. The next control sits only 4 below that
  // box's top.
  EXPECT_EQ(Top("NumUDLGroup"), Top("NumUDLHelpButton") - 10);
  EXPECT_EQ(Top("UDLSpecs"), Top("NumUDLHelpButton") + 28);
  EXPECT_EQ(Top("NumLLDHelpButton"), Top("UDLSpecs") + 4);
  EXPECT_EQ(Top("BottomSpacerPanel"), Top("LLDSpecs") + 4);

  // No footings: the footing box is hidden and the next Help button 8 below its top.
  Select("NumRGDGroup", 0);
  // With no footings the box is hidden with height 0. The UDL Help button then sits 8 below the
  // box's top, not the 4 used for the other kinds.
  EXPECT_FALSE(Shows("RGDSpecs"));
  EXPECT_EQ(Height("RGDSpecs"), 0);
  EXPECT_EQ(Top("NumUDLHelpButton"), Top("RGDSpecs") + 8);

  Select("NumUDLGroup", 1);
  Select("NumLLDGroup", 5);
  EXPECT_TRUE(Shows("UDLSpecs"));
  // One shown UDL row gives a box 1 x 24 + 20 = 44 high. The 20 gap below it puts the LLD button
  // 64 below the box's top.
  EXPECT_EQ(Top("NumLLDHelpButton"), Top("UDLSpecs") + 1 * 24 + 20 + 20);
  EXPECT_EQ(Height("LLDSpecs"), 5 * 24 + 20);
  // A shown LLD box puts the bottom spacer 4 below its bottom edge.
  EXPECT_EQ(Top("BottomSpacerPanel"), Top("LLDSpecs") + Height("LLDSpecs") + 4);
  EXPECT_EQ(form->get<forms::Label>("LLDNodeLabel05").caption(), "5) node:");
  EXPECT_TRUE(Shows("LLDLoadBox05"));

  // New puts the two footings back and hides the other kinds.
  ws.dialogs.saveAnswers = {SaveAnswer::No};
  // FileNew asks to save first. Answered No, it restores the defaults: no line loads, and footing
  // 1 starting at node 18.
  Execute("FileNew");
  Expect({"SavePrompt"});
  EXPECT_EQ(form->get<forms::RadioGroup>("NumLLDGroup").itemIndex(), 0);
  EXPECT_FALSE(Shows("LLDSpecs"));
  EXPECT_EQ(Text("RGDStartNodeBox01"), "18");
}

// Boxes of rows in use are read into the loads at save time. Values are written with six decimals.
TEST_F(SinkFormTest, LoadBoxesAreReadIntoTheLoadsInUse) {
  Select("NumUDLGroup", 1);
  Type("UDLStartNodeBox01", "3");
  Type("UDLStopNodeBox01", "9");
  Type("UDLLoadBox01", "2.5");
  Select("NumLLDGroup", 1);
  Type("LLDNodeBox01", "30");
  // An empty load box is written as 0.000000.
  Type("LLDLoadBox01", "");
  // Unticking rough on footing 2 writes its type as 0 at the end of its line.
  form->get<forms::CheckBox>("RGDRoughCheckBox02").userClick();
  Execute("FileSave");
  const auto lines = Written();
  EXPECT_EQ(lines.at(28), "Footing #2: left, right nodes, value, type . . .  38 44 1.000000 0");
  EXPECT_EQ(lines.at(30), "UDL #1: left, right nodes, value . . . . . . . .  3 9 2.500000");
  EXPECT_EQ(lines.at(32), "LLD #1: node, value  . . . . . . . . . . . . . .  30 0.000000");
}

// ---- the node lists

TEST_F(SinkFormTest, NodeListsAreReadWhenLeft) {
  // A list with a non-number is refused with a message. The record keeps its two nodes and the
  // form is not marked changed.
  Type("SetNodeBox", "21 41 x 61");
  Expect({"Error: Error reading settlement node list. Please check form."});
  EXPECT_EQ(form->params.NumSetNodes, 2);
  EXPECT_FALSE(form->FormChanged);

  // A leading space is accepted. Of the nine nodes only eight are kept, so SetNodes[7] is 8.
  Type("SetNodeBox", " 1 2 3 4 5 6 7 8 9");
  EXPECT_EQ(form->params.NumSetNodes, 8);
  EXPECT_EQ(form->params.SetNodes[7], 8);
  EXPECT_TRUE(form->FormChanged);

  // A pair is two nodes joined by a hyphen with no spaces, so "21 - 41" is refused and the pair
  // count reads 0.
  Type("DifNodeBox", "21 - 41");
  Expect({"Error: Error reading differential settlement node list. Please check form."});
  EXPECT_EQ(form->params.NumDifPairs, 0);
  Type("DifNodeBox", "1-9\t9-17");
  // Pairs may be separated by a tab as well as a space. The second pair's left node, 9, lands in
  // DifNodePairs[1].
  EXPECT_EQ(form->params.NumDifPairs, 2);
  EXPECT_EQ(form->params.DifNodePairs[1].Left, 9);
  // An empty settlement list is accepted and written as nothing after the dots. Each difference
  // pair is written after a space.
  Type("SetNodeBox", "");
  Execute("FileSave");
  EXPECT_EQ(Written().at(20), "Settlement stats node list . . . . . . . . . . .  ");
  EXPECT_EQ(Written().at(21), "Diff. sett. stats node pair list . . . . . . . .   1-9 9-17");
}

// ---- the modulus-mean rule and the mesh plot controls

TEST_F(SinkFormTest, ModulusMeanSetsTheDefaultMagnifications) {
  // The mesh plot off: silently 0.05 times the new mean.
  Type("EModMeanBox", "20");
  // With the mesh plot off no question is asked. Both factors become 0.05 x 20 = 1, which here
  // equals the old value.
  EXPECT_EQ(form->params.XMag, 1.0f);
  EXPECT_EQ(Text("YMagBox"), "1");
  EXPECT_TRUE(form->FormChanged);

  // On, with factors that differ: the question decides.
  Click("PltMeshCheckBox");
  // Answering No keeps XMag at 1 although the new default would be 0.05 x 40 = 2.
  ws.dialogs.yesNoAnswers = {false};
  Type("EModMeanBox", "40");
  Expect({"Question(Mesh Plot): Do you wish to use default x- and y- magnifications for the displaced mesh plot?"});
  EXPECT_EQ(form->params.XMag, 1.0f);
  // Answering Yes sets both factors to 0.05 x 30 = 1.5. The boxes show "1.5".
  ws.dialogs.yesNoAnswers = {true};
  Type("EModMeanBox", "30");
  Expect({"Question(Mesh Plot): Do you wish to use default x- and y- magnifications for the displaced mesh plot?"});
  EXPECT_EQ(form->params.YMag, 1.5f);
  EXPECT_EQ(Text("XMagBox"), "1.5");

  // Factors that already are the default, or the same mean again: no question.
  Type("XMagBox", "2");
  // Both factors now equal 0.05 x 40. A mean of 40 asks nothing, and "40.0" reads as the same
  // mean, so neither entry raises the question.
  Type("YMagBox", "2");
  Type("EModMeanBox", "40");
  Type("EModMeanBox", "40.0");
  EXPECT_EQ(form->params.XMag, 2.0f);
}

TEST_F(SinkFormTest, MeshPlotFlagEnablesItsOptions) {
  // These controls follow the mesh plot check box. The Help button stays enabled in both states.
  const char* options[] = {"ShowLogModCheckBox", "ShowDimenCheckBox", "DisMagLabel",        "XMagBox",
                           "DisYMagLabel",       "PlotWidthBox",      "PlotWidthUnitsLabel"};
  for (const char* c : options) EXPECT_FALSE(Enabled(c)) << c;
  EXPECT_TRUE(Enabled("DisMagHelpButton"));
  Click("PltMeshCheckBox");
  for (const char* c : options) EXPECT_TRUE(Enabled(c)) << c;
  EXPECT_TRUE(form->FormChanged);
}

// ---- checks before a run

const std::string kNo = "Revise(Error): ";
// Errors carry kNo and the Poisson's-ratio-0.5 case carries kWarn. Each question text ends with
// kAsk, except the element count one, which asks to revise "your entries".
const std::string kWarn = "Revise(Warning): ";
const std::string kAsk = " Do you wish to revise this?";
const std::string kSize = kNo + "You have specified a non-positive element size." + kAsk;
const std::string kScale = kNo + "You have specified a negative correlation length." + kAsk;
const std::string kMean = kNo + "You have specified an illegal elastic modulus mean value." + kAsk;
const std::string kSD = kNo + "You have specified an erroneous negative elastic modulus standard deviation." + kAsk;
const std::string kNegPoisson = kNo + "You have specified an erroneous negative Poisson's ratio." + kAsk;
const std::string kHalfPoisson = kWarn +
                                 "You have specified a Poisson's ratio of 0.5 which will lead to numerical "
                                 "difficulties in the finite element model." +
                                 kAsk;
const std::string kHighPoisson = kNo + "You have specified an erroneous Poisson's ratio in excess of 0.5." + kAsk;
const std::string kElements =
    kNo + "The number of elements in each direction must be greater than zero. Do you wish to revise your entries?";
const std::string kNoLoads = kNo + "You have not specified any loads." + kAsk;
// Order and Range name the load kind and its 1-based number. LineRange is the single-node form
// used for line loads.
std::string Order(const char* who, int k) {
  return kNo + who + " #" + std::to_string(k) + ": right node is at or to the left of the left node." + kAsk;
}
std::string Range(const char* who, int k) {
  return kNo + who + " #" + std::to_string(k) + ": one or more of left or right node numbers are out of range." + kAsk;
}
std::string LineRange(int k) {
  return kNo + "Line load #" + std::to_string(k) + ": the node number is out of range." + kAsk;
}

// Boxes typed into (and left) in order; a group name selects the count
// given as its text.
using korvel::testing::CheckCase;
using korvel::testing::Inputs;

// Each case gives a name, the entries made, and the questions expected in order. The defaults ask
// nothing. A Poisson's ratio of 0.5 only warns, 0.6 only raises the excess error, and -0.1 only
// the negative one. A new distributed load starts at nodes 0 to 0 and gets only the order
// question. Line loads at 0 and 62 both fall outside the surface nodes, while a footing up to 61
// passes. In the last case footing 1, running 18 to 1, gets only its order question, while footing
// 2 fails the range check after the x entries change.
const CheckCase kCheckCases[] = {
    {"defaults", {}, {}},
    {"zero element height", {{"YDimenBox", "0"}}, {kSize}},
    {"negative correlation length", {{"XScaleBox", "-1"}}, {kScale}},
    {"zero modulus mean", {{"EModMeanBox", "0"}}, {kMean}},
    {"negative modulus SD", {{"EModSDBox", "-0.1"}}, {kSD}},
    {"Poisson's ratio 0.5 warns only", {{"PoissonBox", "0.5"}}, {kHalfPoisson}},
    {"Poisson's ratio 0.6 is an error only", {{"PoissonBox", "0.6"}}, {kHighPoisson}},
    {"Poisson's ratio -0.1 is the negative error only", {{"PoissonBox", "-0.1"}}, {kNegPoisson}},
    {"no elements in y", {{"NyeBox", "0"}}, {kElements}},
    {"no loads", {{"NumRGDGroup", "0"}}, {kNoLoads}},
    {"a footing 18 to 18", {{"RGDStopNodeBox01", "18"}}, {Order("Rigid footing", 1)}},
    {"a footing 0 to 24", {{"RGDStartNodeBox01", "0"}}, {Range("Rigid footing", 1)}},
    {"a footing up to the last node passes", {{"RGDStopNodeBox02", "61"}}, {}},
    {"a footing past the last node", {{"RGDStopNodeBox02", "62"}}, {Range("Rigid footing", 2)}},
    {"a new distributed load", {{"NumUDLGroup", "1"}}, {Order("UDL", 1)}},
    {"a distributed load off the mesh",
     {{"NumUDLGroup", "1"}, {"UDLStartNodeBox01", "60"}, {"UDLStopNodeBox01", "70"}},
     {Range("UDL", 1)}},
    {"line loads at 0 and 62", {{"NumLLDGroup", "2"}, {"LLDNodeBox02", "62"}}, {LineRange(1), LineRange(2)}},
    {"every question at once, in order",
     {{"XDimenBox", "0"},
      {"YScaleBox", "-2"},
      {"EModMeanBox", "-1"},
      {"EModSDBox", "-1"},
      {"PoissonBox", "0.5"},
      {"NxeBox", "-4"},
      {"RGDStopNodeBox01", "1"},
      {"NumUDLGroup", "1"},
      {"NumLLDGroup", "1"}},
     {kSize, kScale, kMean, kSD, kHalfPoisson, kElements, Order("Rigid footing", 1), Range("Rigid footing", 2),
      Order("UDL", 1), LineRange(1)}},
};

class Checks : public ::testing::TestWithParam<CheckCase>, public SinkForm {
 public:
  // Entries go in the listed order. A control whose name holds "Group" is a count group, and its
  // text is the index to select; any other control is typed into.
  void Enter(const Inputs& inputs) {
    for (const auto& [control, text] : inputs) {
      if (control.find("Group") != std::string::npos)
        Select(control, std::stoi(text));
      else
        Type(control, text);
    }
  }
};

// Every failed check is asked in order and, answered No, the save goes on;
// the first Yes ends the checks and nothing is written.
TEST_P(Checks, AreAskedInOrderAndTheFirstYesStops) {
  // Entering happens inside the helper, so the questions raised when the save checks the form are
  // compared with c.questions in order.
  const CheckCase& c = GetParam();
  korvel::testing::ExpectChecksInOrder(*this, c.questions, ws.dir / "2rigid.dat", [&] { Enter(c.inputs); });
}

// CaseName names each instance after its case, so a failure points to the case by name.
INSTANTIATE_TEST_SUITE_P(SinkForm, Checks, ::testing::ValuesIn(kCheckCases), korvel::testing::CaseName<CheckCase>);

// An unknown covariance name read from a file stays in the record until
// the boxes are read back before the checks: the list's name then replaces
// it, so the file written holds a known name.
TEST_F(SinkFormTest, UnknownCovarianceNameIsReplacedByTheListsName) {
  // Golden lines are 0-based: index 19 is the covariance line and index 13 the element size line.
  // A size of "0 0" makes the first check fail on save.
  auto lines = Lines(korvel::testing::Golden("gstsink2d"));
  lines[19] = "Name of covariance function  . . . . . . . . . .  dlsfr2abc";
  lines[13] = "Element size . . . . . . . . . . . . . . . . . .  0 0";
  Workspace::write(ws.dir / "in.dat", korvel::testing::Join(lines));
  ws.dialogs.openAnswers = {(ws.dir / "in.dat").string()};
  Execute("FileOpen");
  // Reading reports the unknown name and goes on. At this point the record holds the name from the
  // file, not the list's.
  Expect({"OpenDialog", "Error: Unknown covariance function name. Please check input file."});
  EXPECT_STREQ(form->params.Sim.VarFnc, "dlsfr2a");
  // Answering No to the size question lets the save finish into the opened file. The boxes, read
  // back before the checks, have replaced the name with "dlavx2".
  ws.dialogs.reviseAnswers = {false};
  Execute("FileSave");
  Expect({kSize});
  EXPECT_EQ(Lines(Workspace::read(ws.dir / "in.dat")).at(19),
            "Name of covariance function  . . . . . . . . . .  dlavx2");
}

// ---- histograms

class HistogramKinds : public SinkFormTest {
 protected:
  // Saves, puts the sample files in place and opens the kind's histogram.
  THistWindow& Open(const char* action) {
    // A run on the form as it stands: its own data file, then the results.
    fs::remove(ws.dir / "2rigid.dat");
    // Removing the old data file makes the save write a fresh one. The three sample files then
    // exist before EnableResultActions turns the view actions on and the action opens the window.
    Execute("FileSave");
    for (const char* ext : {".set", ".dif", ".mod"}) Workspace::write(ws.dir / ("2rigid" + std::string(ext)), "1\n");
    form->EnableResultActions();
    Execute(action);
    return *form->histWindow();
  }
};

TEST_F(HistogramKinds, SettlementsAndDifferencesByTheNodeLists) {
  // The settlement group has one item and one column per listed node. The absolute-value box shows
  // for this kind, and HistKind 0 marks settlements.
  Type("SetNodeBox", "5 21 41");
  Type("DifNodeBox", "5-21 21-41");
  THistWindow& hist = Open("ViewSetHist");
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Settlement Histogram Options");
  EXPECT_EQ(hist.quantityGroupName(), "ShowSetlGroup");
  EXPECT_EQ(hist.quantityGroup().caption(), "Settlement Node to Plot:");
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"5", "21", "41"}));
  EXPECT_EQ(hist.quantityGroup().columns(), 3);
  EXPECT_TRUE(hist.find("AbsValCheckBox")->visible());
  EXPECT_EQ(form->HistKind, 0);

  // The same window is reused and relabelled for differences. Each pair is shown as "left -
  // right".
  Execute("ViewDifHist");
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Differential Settlement Histogram Options");
  EXPECT_EQ(hist.quantityGroup().caption(), "Diff Settlement Node Pair to Plot:");
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"5 - 21", "21 - 41"}));
  EXPECT_TRUE(hist.quantityGroup().enabled());

  // An empty list leaves the group without items, disabled.
  Type("DifNodeBox", "");
  // Changing the list marks the form changed. Accepting the stale notice still opens the
  // histogram, but with an empty list the group has no items and is disabled.
  ws.dialogs.staleAnswers = {true};
  Execute("ViewDifHist");
  Expect({"Stale: Form has changed. You will be viewing an old histogram."});
  EXPECT_TRUE(hist.quantityGroup().items().empty());
  EXPECT_FALSE(hist.quantityGroup().enabled());
}

TEST_F(HistogramKinds, EffectiveModuliByTheOutputFlags) {
  // Each case gives the output boxes ticked on a fresh form, the group caption, its items and the
  // preselected item.
  struct Case {
    std::vector<const char*> clicks;
    const char* caption;
    std::vector<std::string> items;
    int selected;
  };
  // With averages only, the second item, Geometric, is preselected. PlotIndex is always the
  // selected index plus one, so it is 1-based.
  const Case cases[] = {
      {{"OutputBlockCheckBox", "OutputAveCheckBox"},
       "Effective Elastic Modulus Node or Average type to plot:",
       {"E_eff,21", "E_eff,41", "Arith Ave", "Geo Ave", "Harm Ave"},
       0},
      {{"OutputBlockCheckBox"}, "Effective Elastic Modulus Node to plot:", {"E_eff,21", "E_eff,41"}, 0},
      {{"OutputAveCheckBox"},
       "Elastic Modulus Average type to plot:",
       {"Arithmetic Ave", "Geometric Ave", "Harmonic Ave"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Fresh resets the form, so each case's clicks start from both output flags off.
    Fresh();
    for (const char* box : c.clicks) Click(box);
    THistWindow& hist = Open("ViewEModHist");
    EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Block Elastic Modulus Histogram Options");
    EXPECT_EQ(hist.quantityGroup().caption(), c.caption);
    EXPECT_EQ(hist.quantityGroup().items(), c.items);
    EXPECT_EQ(hist.quantityGroup().columns(), static_cast<int>(c.items.size()));
    EXPECT_EQ(hist.quantityGroup().itemIndex(), c.selected);
    EXPECT_EQ(hist.options().PlotIndex, c.selected + 1);
    EXPECT_TRUE(hist.showing());
  }
  // With neither flag ticked there are no modulus results. The error is shown and the window stays
  // hidden.
  Fresh();
  THistWindow& hist = Open("ViewEModHist");
  Expect({"Error: No effective elastic modulus results available. Cannot produce histogram."});
  EXPECT_FALSE(hist.showing());
}

}  // namespace
}  // namespace korvel::stsink2d
