// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The gstsink3d form driven through its controls: the plane selectors of
// the two plots, the footing group (always shown), the checks before a run
// and the histogram kinds by footing and footing pair.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/histwin.h"
#include "stsink3d/gui/Mainform.h"
#include "support/checkorder.h"
#include "support/formdriver.h"
#include "support/text.h"

namespace korvel::stsink3d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// Sink3dFormTest, HistogramKinds and the parameterised Checks all reuse this driver: a reader for
// the saved data file, and a way to load a file with three footings.
class Sink3dForm : public korvel::testing::FormDriver<TForm1> {
 public:
  // Reads back what the last save put on disk, so index k is line k+1 of the file; before any save
  // it sees nothing of the form's state.
  std::vector<std::string> Written() const { return Lines(Workspace::read(ws.dir / "2rigid.dat")); }

  // Opens the default file with a third footing (x 24 to 28, y 3 to 7), as
  // a data file may hold though the form offers at most two.
  void OpenThreeFootings() {
    // Index 23 is the footing count line; a count of 3 lies past the 0, 1 and 2 that the radio
    // group offers.
    std::vector<std::string> lines = Lines(korvel::testing::Golden("gstsink3d"));
    lines.at(23) = "Number of rigid footings (max 5) . . . . . . . .  3";
    // Inserted, not replaced, so every later line moves down by one and the rest of the default
    // file is still read in order.
    lines.insert(lines.begin() + 26, "3: x-start, x-end, y-start, y-end, load, sd . .  24 28 3 7 1.000000 0.000000");
    // Opening such a file shows no message; the count of 3 is refused only by the checks at save
    // time, as FootingGroupOffersWhatTheChecksAccept shows.
    EXPECT_EQ(Open(korvel::testing::Join(lines), "2rigid.dat"), Shown{});
  }
};

// Joins the gtest fixture with the driver, so TEST_F bodies call Click, Type, Select and the
// others directly.
class Sink3dFormTest : public ::testing::Test, public Sink3dForm {};

// Same text as kTooMany below; this copy is needed earlier, by
// FootingGroupOffersWhatTheChecksAccept.
const std::string kTooManyFootings =
    "Revise(Error): You have specified too many rigid footing loads. The current version of STSINK3D only allows two "
    "footings. Do you wish to revise this?";

// ---- the plot planes

TEST_F(Sink3dFormTest, PlotFlagsEnableTheirPlaneRows) {
  // Each plot has a four-control plane row; the loops below test a row as a whole.
  const char* field[] = {"PltFldIndexLabel", "PltFldIndexBox", "PltFldPlaneLabel", "PltFldPlaneBox"};
  const char* mesh[] = {"PltMeshIndexLabel", "PltMeshIndexBox", "PltMeshPlaneLabel", "PltMeshPlaneBox"};
  // Item 2 of this list is "z-axis", which ChangingOnlyAPlaneMarksTheFormChanged relies on when it
  // selects index 2.
  EXPECT_EQ(form->get<forms::ComboBox>("PltFldPlaneBox").items(),
            (std::vector<std::string>{"x-axis", "y-axis", "z-axis"}));
  EXPECT_EQ(Text("PltFldIndexBox"), "32");
  for (const char* c : field) EXPECT_FALSE(Enabled(c)) << c;
  for (const char* c : mesh) EXPECT_FALSE(Enabled(c)) << c;
  // Each flag enables only its own row: after the field click the mesh row is still off until its
  // own flag is clicked.
  Click("PltFldCheckBox");
  for (const char* c : field) EXPECT_TRUE(Enabled(c)) << c;
  for (const char* c : mesh) EXPECT_FALSE(Enabled(c)) << c;
  Click("PltMeshCheckBox");
  for (const char* c : mesh) EXPECT_TRUE(Enabled(c)) << c;
  EXPECT_TRUE(Enabled("XMagBox"));
  // The plane row lies a row below its flag; the box 3 higher than its label.
  EXPECT_EQ(Top("PltFldIndexLabel"), Top("PltFldHelpButton") + 24);
  // Every box sits 3 pixels higher than its label, and each row is 24 pixels below the one before
  // it.
  EXPECT_EQ(Top("PltFldIndexBox"), Top("PltFldIndexLabel") - 3);
  // The field plane row comes before the mesh flag, so the mesh help button sits one 24-pixel row
  // below it.
  EXPECT_EQ(Top("PltMeshHelpButton"), Top("PltFldIndexLabel") + 24);
}

// Choosing only another plane marks the form changed, and the plane is
// written on the plot line.
TEST_F(Sink3dFormTest, ChangingOnlyAPlaneMarksTheFormChanged) {
  // Saving first leaves the form unchanged, and Take clears what the save showed, so later state
  // comes only from this test.
  Execute("FileSave");
  Take();
  Click("PltFldCheckBox");
  // The click on the field flag has already set the mark; it is cleared here so the plane choice
  // is the only change being tested.
  form->FormChanged = false;
  Select("PltMeshPlaneBox", 2);
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(form->params.PltMeshPlane, kZAxis);
  Select("PltFldPlaneBox", 1);
  Type("PltFldIndexBox", "10");
  Execute("FileSave");
  // The field plane (y-axis, item 1) and the typed index 10 are written onto the field flag's own
  // line, which is the fifth line of the file.
  EXPECT_EQ(Written().at(4), "Display log-E field (t/f)? . . . . . . . . . . .  t 1 0 10 0");
  // The mesh line keeps its flag "f" even though its plane was changed; the plane is stored
  // whether or not the plot is on.
  EXPECT_EQ(Written().at(5), "Display displaced FE mesh (t/f)? . . . . . . . .  f 1 32 0 0");
}

// ---- the footing group

TEST_F(Sink3dFormTest, FootingGroupIsAlwaysShownAndGrowsWithTheCount) {
  EXPECT_EQ(form->get<forms::GroupBox>("RGDSpecs").caption(), "Rigid Footing Locations and Loads");
  EXPECT_EQ(form->get<forms::Label>("RGDXStartNodeLabel03").caption(), "3) x-start:");
  // Footing 2's default y-end is 35, shown in the box with suffix 02.
  EXPECT_EQ(Text("RGDYStopNodeBox02"), "35");
  EXPECT_EQ(Top("NumRGDHelpButton"), Top("VarFncHelpButton") + 32);
  EXPECT_EQ(Top("NumRGDGroup"), Top("NumRGDHelpButton") - 10);
  EXPECT_EQ(Top("RGDSpecs"), Top("NumRGDHelpButton") + 24);
  // Height is 20 plus 24 per footing row: with the default 2 footings, 20 + 2 × 24 = 68.
  EXPECT_EQ(Height("RGDSpecs"), 2 * 24 + 20);
  EXPECT_EQ(Top("BottomSpacerPanel"), Top("RGDSpecs") + Height("RGDSpecs"));

  // With a count of 0 the group stays visible but shrinks to 20 + 0 × 24 = 20, and its footing
  // rows are hidden.
  Select("NumRGDGroup", 0);
  EXPECT_TRUE(Shows("RGDSpecs"));
  EXPECT_EQ(Height("RGDSpecs"), 20);
  EXPECT_FALSE(Shows("RGDXStartNodeBox01"));

  // Footings newly in use start at zero everywhere.
  Select("NumRGDGroup", 2);
  EXPECT_TRUE(form->FormChanged);
  for (const char* box :
       {"RGDXStartNodeBox", "RGDXStopNodeBox", "RGDYStartNodeBox", "RGDYStopNodeBox", "RGDLoadBox", "RGDLoadSDBox"})
    EXPECT_EQ(Text(box + std::string("02")), "0") << box;
  Type("RGDLoadSDBox01", "0.25");
  // Box suffix 01 maps to Footings[0]: box suffixes count from 1, the array from 0. The value is
  // stored as a float.
  EXPECT_EQ(form->params.Footings[0].LoadSD, 0.25f);
}

// The group offers the counts the engine takes; a file with more shows no
// count and is refused by the checks.
TEST_F(Sink3dFormTest, FootingGroupOffersWhatTheChecksAccept) {
  EXPECT_EQ(form->get<forms::RadioGroup>("NumRGDGroup").items(), (std::vector<std::string>{"0", "1", "2"}));
  OpenThreeFootings();
  EXPECT_EQ(form->params.NumRGD, 3);
  // The count of 3 is kept in params, but no item matches it, so the radio group shows no
  // selection (-1).
  EXPECT_EQ(Item("NumRGDGroup"), -1);
  // A Yes answer to the revise question stops the save at the first failed check, which is the
  // footing count.
  ws.dialogs.reviseAnswers = {true};
  Execute("FileSave");
  Expect({kTooManyFootings});
}

// ---- checks before a run

const std::string kNo = "Revise(Error): ";
const std::string kAsk = " Do you wish to revise this?";
const std::string kSize = kNo + "You have specified a non-positive element size." + kAsk;
const std::string kScale = kNo + "You have specified a negative correlation length." + kAsk;
// Unlike the other messages, this one ends with "your entries?" rather than kAsk.
const std::string kElements =
    kNo + "The number of elements in each direction must be greater than zero. Do you wish to revise your entries?";
const std::string kNoLoads = kNo + "You have not specified any loads." + kAsk;
const std::string kTooMany = kNo +
                             "You have specified too many rigid footing loads. The current version of STSINK3D only "
                             "allows two footings." +
                             kAsk;
const std::string kFieldPlane = kNo +
                                "You have specified that a plane of the first random field is to be output, but "
                                "have not properly specified the plane." +
                                kAsk;
const std::string kMeshPlane = kNo +
                               "You have specified that a plane of the displaced mesh is to be output, but have not "
                               "properly specified the plane." +
                               kAsk;
// k is the footing number counted from 1, matching the box suffixes (01 is footing 1).
std::string Order(int k) {
  return kNo + "Rigid footing #" + std::to_string(k) + ": right node is at or to the left of the left node." + kAsk;
}
std::string Range(int k) {
  return kNo + "Rigid footing #" + std::to_string(k) + ": one or more of left or right node numbers are out of range." +
         kAsk;
}

using korvel::testing::CheckCase;
using korvel::testing::Inputs;

// Each case gives a name, the controls to set with their text, and the revise questions expected
// in order; an empty list means the save passes. Footing 1's y-end of 17 fails the order check, so
// the right node may not equal the left. Footing 2 accepts a last node of 65 and refuses 66. A
// plot index of 0 fails only while that plot is on. Negative iteration limits and tolerances raise
// nothing.
const CheckCase kCheckCases[] = {
    {"defaults", {}, {}},
    {"zero element depth", {{"ZDimenBox", "0"}}, {kSize}},
    {"negative z correlation length", {{"ZScaleBox", "-1"}}, {kScale}},
    {"no elements in z", {{"NzeBox", "0"}}, {kElements}},
    {"iterations are not checked", {{"MaxitBox", "-1"}, {"CGTolBox", "-1"}}, {}},
    {"no footings", {{"NumRGDGroup", "0"}}, {kNoLoads}},
    {"a footing with y-end at y-start", {{"RGDYStopNodeBox01", "17"}}, {Order(1)}},
    {"a footing past the last y node", {{"RGDYStopNodeBox02", "66"}}, {Range(2)}},
    {"a footing up to the last nodes passes", {{"RGDXStopNodeBox02", "65"}, {"RGDYStopNodeBox02", "65"}}, {}},
    {"field plot at index 0", {{"PltFldCheckBox", ""}, {"PltFldIndexBox", "0"}}, {kFieldPlane}},
    {"mesh plot at index 0", {{"PltMeshCheckBox", ""}, {"PltMeshIndexBox", "0"}}, {kMeshPlane}},
    {"an index 0 with the plot off passes", {{"PltFldIndexBox", "0"}}, {}},
};

class Checks : public ::testing::TestWithParam<CheckCase>, public Sink3dForm {
 public:
  // Routes each input by control name. Names containing "Group" take their text as an item index
  // through stoi. Names containing "CheckBox" are clicked and their text is ignored. All other
  // controls are typed into.
  void Enter(const Inputs& inputs) {
    for (const auto& [control, text] : inputs) {
      if (control.find("Group") != std::string::npos)
        Select(control, std::stoi(text));
      else if (control.find("CheckBox") != std::string::npos)
        Click(control);
      else
        Type(control, text);
    }
  }
};

TEST_P(Checks, AreAskedInOrderAndTheFirstYesStops) {
  const CheckCase& c = GetParam();
  // The expected questions, the data file the save writes and a callback that enters the inputs
  // are handed to the shared order check.
  korvel::testing::ExpectChecksInOrder(*this, c.questions, ws.dir / "2rigid.dat", [&] { Enter(c.inputs); });
}

// CaseName turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(Sink3dForm, Checks, ::testing::ValuesIn(kCheckCases), korvel::testing::CaseName<CheckCase>);

// ---- histograms

class HistogramKinds : public Sink3dFormTest {
 protected:
  // This Open hides the driver's Open(text, name) inside HistogramKinds. OpenThreeFootings still
  // reaches the driver's own, because it is declared in Sink3dForm.
  THistWindow& Open(const char* action) {
    Execute("FileSave");
    // The data file is saved first; then a one-line file is written for each result extension, so
    // the result actions have something to read once they are enabled.
    for (const char* ext : {".set", ".dif", ".mod"}) Workspace::write(ws.dir / ("2rigid" + std::string(ext)), "1\n");
    form->EnableResultActions();
    Execute(action);
    return *form->histWindow();
  }
};

TEST_F(HistogramKinds, ByFootingAndByFootingPair) {
  THistWindow& hist = Open("ViewSetHist");
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Settlement Histogram Options");
  EXPECT_EQ(hist.quantityGroup().caption(), "Plot Settlement of Footing:");
  // The settlement histogram offers one item per footing: "1" and "2" for the default two.
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"1", "2"}));
  Execute("ViewDifHist");
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Differential Settlement Histogram Options");
  EXPECT_EQ(hist.quantityGroup().caption(), "Plot Diff Settlement Footing Pair:");
  // The differential histogram offers one item per footing pair; two footings give the single pair
  // "1 - 2".
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"1 - 2"}));
  EXPECT_TRUE(hist.quantityGroup().enabled());

  // Three footings (refused by the checks, but the histogram only counts).
  OpenThreeFootings();
  // Opening the file changed the form, so the histogram asks the stale question; true lets it go
  // on.
  ws.dialogs.staleAnswers = {true};
  Execute("ViewDifHist");
  Take();
  // Three footings give 3 × 2 / 2 = 3 pairs, laid out one per column.
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"1 - 2", "1 - 3", "2 - 3"}));
  EXPECT_EQ(hist.quantityGroup().columns(), 3);

  // With one footing there is no pair, so the quantity group is disabled instead of being emptied.
  Select("NumRGDGroup", 1);
  ws.dialogs.staleAnswers = {true};
  Execute("ViewDifHist");
  Take();
  EXPECT_FALSE(hist.quantityGroup().enabled());
}

TEST_F(HistogramKinds, EffectiveModuliByFooting) {
  Click("OutputBlockCheckBox");
  Click("OutputAveCheckBox");
  THistWindow& hist = Open("ViewEModHist");
  EXPECT_EQ(hist.quantityGroup().caption(), "Footing Effective Elastic Modulus or Average type to plot:");
  EXPECT_EQ(hist.quantityGroup().items(),
            (std::vector<std::string>{"E_eff,1", "E_eff,2", "Arith Ave", "Geo Ave", "Harm Ave"}));
  Click("OutputAveCheckBox");
  ws.dialogs.staleAnswers = {true};
  Execute("ViewEModHist");
  Take();
  // With averages off, the caption loses "or Average type" and only the per-footing moduli remain.
  EXPECT_EQ(hist.quantityGroup().caption(), "Footing Effective Elastic Modulus to plot:");
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"E_eff,1", "E_eff,2"}));
}

}  // namespace
}  // namespace korvel::stsink3d
