// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstseep2d: the hand-written default file, the reader's wall-dependent
// lines and their messages, the wall group and what it relabels, enables
// and resets, the wall checks with the Noes that end or skip them, and the
// histogram items that follow the walls.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/histwin.h"
#include "core/resultsreport.h"
#include "stseep2d/gui/Mainform.h"
#include "support/checkorder.h"
#include "support/enginedriver.h"
#include "support/text.h"

namespace korvel::stseep2d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// The hand-written default data file for gstseep2d, the baseline that every text case edits.
const korvel::testing::GoldenFile kGolden{"gstseep2d"};

// Binds the engine driver to the form class TForm1 under the name stseep2d, which also names the
// data file stseep2d.dat.
class SeepDriver : public korvel::testing::EngineDriver<TForm1> {
 public:
  SeepDriver() : EngineDriver<TForm1>("stseep2d") {}
};

// gtest makes a new fixture, and so a new driver and form, for each test.
class Seep2d : public ::testing::Test, public SeepDriver {};

// Prefix of every error message compared below.
const std::string E = "Error: ";

TEST_F(Seep2d, SaveAtStartUpWritesTheDefaultFileWhichReadsBackSilently) {
  Execute("FileSave");
  // A save before any edit writes the golden file byte for byte.
  EXPECT_EQ(Workspace::read(ws.dir / "stseep2d.dat"), kGolden.text());
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  // Reading the file and generating it again gives the same text.
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

TEST_F(Seep2d, TwoWallsRoundTripWithThreeCountsOnTheElementLines) {
  const std::string text = kGolden.withLines({{12, kGolden.valued(12, "2")},
                                              {13, kGolden.valued(13, "15 25 35")},
                                              {14, kGolden.valued(14, "30 12 14")},
                                              {8, kGolden.valued(8, "f t")}});
  EXPECT_EQ(Open(text), Shown{});
  // A silent read and an identical rewrite prove every wall value survives the round trip.
  EXPECT_EQ(form->DataFileText(), text);
}

struct ReaderCase {
  const char* what;
  std::string text;
  Shown messages;
  // Empty by default; cases without a check only compare messages.
  std::function<void(const SeepParams&)> check = {};
};

TEST_F(Seep2d, ReaderMessagesAndWhatTheWallLinesLeave) {
  auto walls = [](int n) { return std::pair{12, kGolden.valued(12, std::to_string(n))}; };
  const std::vector<ReaderCase> cases = {
      {"one flag on the output line sets the flow flag only",
       kGolden.withLine(8, kGolden.valued(8, "f")),
       {},
       [](const SeepParams& p) {
         EXPECT_EQ(p.OutputFlow, 0);
         // The single "f" sets the flow flag; the exit flag keeps its default.
         EXPECT_EQ(p.OutputExit, 0);
       }},
      {"a wall count the group does not hold is refused",
       kGolden.withLine(12, kGolden.valued(12, "3")),
       {E + "Error reading number of walls. Please check input data file."},
       [](const SeepParams& p) {
         EXPECT_EQ(p.NumWall, 0);
         // A refused count leaves no walls and the default 60 elements across.
         EXPECT_EQ(p.Nxe, 60);
       }},
      {"one wall, one x value and one y value",
       kGolden.withLines({walls(1), {13, kGolden.valued(13, "40")}, {14, kGolden.valued(14, "30")}}),
       {E + "Input file missing number of elements to right of wall. Setting this equal to the number of elements "
            "to left of wall.",
        E + "Input file missing wall depth on line 11. Setting it equal to half overall depth."},
       [](const SeepParams& p) {
         EXPECT_EQ(p.NumWall, 1);
         EXPECT_EQ(p.Nxe, 40);
         EXPECT_EQ(p.Nx2, 40);
         EXPECT_EQ(p.Nye, 30);
         // The right side copies the left's 40. The missing depth is half of Nye: 30 / 2 = 15.
         EXPECT_EQ(p.Nc1, 15);
       }},
      {"two walls, two x values and one y value",
       kGolden.withLines({walls(2), {13, kGolden.valued(13, "20 30")}, {14, kGolden.valued(14, "25")}}),
       {E + "Input file missing number of elements to right of rightmost wall. Setting it equal to number of "
            "elements to left of leftmost wall.",
        E + "Input file missing depth of both walls. Setting them equal to half the overall soil depth."},
       [](const SeepParams& p) {
         EXPECT_EQ(p.Nx3, 20);
         EXPECT_EQ(p.Nx2, 30);
         EXPECT_EQ(p.Nc1, 12);
         // With 20 and 30 given, the missing rightmost count copies the leftmost 20. Both depths
         // are half of 25, cut to the integer 12.
         EXPECT_EQ(p.Nc2, 12);
       }},
      {"two walls, one x value and two y values",
       kGolden.withLines({walls(2), {13, kGolden.valued(13, "18")}, {14, kGolden.valued(14, "24 9")}}),
       {E + "Input file missing number of elements between walls and to right of rightmost walls. Setting them "
            "equal to number of elements to left of leftmost wall.",
        E + "Input file missing depth of rightmost wall. Setting it equal to depth of leftmost wall."},
       [](const SeepParams& p) {
         EXPECT_EQ(p.Nx2, 18);
         EXPECT_EQ(p.Nx3, 18);
         // One x value fills both missing counts with 18; the right depth copies the left's 9.
         EXPECT_EQ(p.Nc2, 9);
       }},
      {"walls with no numbers on the element lines",
       kGolden.withLines({walls(1), {13, kGolden.valued(13, "x")}, {14, kGolden.valued(14, "y")}}),
       {E + "Input file missing number of elements in x-direction entry. Using defaults.",
        E + "Input file missing number of elements in y-direction entry. Using defaults."},
       [](const SeepParams& p) {
         // the counts of the wall group for one wall
         EXPECT_EQ(p.Nxe, 30);
         EXPECT_EQ(p.Nx2, 30);
       }},
      {"short element lines (the messages without their full stop)",
       kGolden.withLines({{13, "Number of elements"}, {14, "Number of elements"}}),
       {E + "Input file missing number of elements in the x-direction. Using defaults",
        E + "Input file missing number of elements in the y-direction. Using defaults"}},
      {"one element size sets both",
       kGolden.withLine(15, kGolden.valued(15, "0.2")),
       {},
       [](const SeepParams& p) { EXPECT_FLOAT_EQ(p.YDimen, 0.2f); }},
      {"element size not a number",
       kGolden.withLine(15, kGolden.valued(15, "a")),
       {E + "Error reading element size from input file. Please check input file."}},
      {"file ending before the walls",
       kGolden.firstLines(11),
       {E + "Input file ends before number of walls specification. Using defaults for remainder of data."}},
      {"file ending before the output line",
       kGolden.firstLines(7),
       {E + "Input file ends before 'output flow rates' flag. Using defaults for remainder of data."}},
      {"file ending in the plot options is silent", kGolden.firstLines(23), {}},
      {"bad contour count",
       kGolden.withLine(22, kGolden.valued(22, "many")),
       {E + "Error reading number of contours for total head mean. Please check input data file."}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    EXPECT_EQ(Open(c.text), c.messages);
    // Only cases that give a check run one on the params read.
    if (c.check) c.check(form->params);
  }
}

// ---- the wall group

std::vector<std::string> WallLabels(const SeepDriver& d) {
  std::vector<std::string> out;
  // The captions of the three labels that the wall count rewrites.
  for (const char* name : {"nxeLabel", "nx2Label", "nc1Label"}) out.push_back(d.form->find(name)->caption());
  return out;
}

TEST_F(Seep2d, WallGroupRelabelsEnablesAndResetsTheCountsOnce) {
  EXPECT_FALSE(Enabled("nx2Box"));
  // With no walls, the second-section controls start disabled.
  EXPECT_FALSE(Enabled("nc2Label"));
  Select("NumWallGroup", 2);
  EXPECT_TRUE(form->FormChanged);
  // Choosing two walls resets all three horizontal counts to 20 and flags a change.
  for (const char* box : {"nxeBox", "nx2Box", "nx3Box"}) EXPECT_EQ(Text(box), "20") << box;
  for (const char* box : {"nx2Box", "nc1Box", "nx3Box", "nc2Box", "nc2Label"}) EXPECT_TRUE(Enabled(box)) << box;
  EXPECT_EQ(WallLabels(*this),
            (std::vector<std::string>{"to left of left wall", "between walls", "depth of left wall"}));
  EXPECT_EQ(Text("nc1Box"), "10");  // depths are kept

  Type("nxeBox", "44");
  Select("NumWallGroup", 2);
  // Choosing the count already selected leaves a typed count alone, so the reset happens only on a
  // change of count.
  EXPECT_EQ(Text("nxeBox"), "44");

  Select("NumWallGroup", 1);
  // Going to one wall resets the count across to 30.
  EXPECT_EQ(Text("nxeBox"), "30");
  EXPECT_EQ(Text("nx3Box"), "20");  // disabled boxes keep their values
  EXPECT_FALSE(Enabled("nx3Box"));
  EXPECT_EQ(WallLabels(*this), (std::vector<std::string>{"to left of wall", "to right of wall", "depth of wall"}));
  EXPECT_EQ(Saved().at(12), kGolden.valued(13, "30 30"));
}

// New, and a file without walls, after a file with two: the labels and
// enabled boxes follow the count again.
TEST_F(Seep2d, NewAndOpenAfterAFileWithWallsRepairTheWallControls) {
  const std::string twoWalls = kGolden.withLines(
      {{12, kGolden.valued(12, "2")}, {13, kGolden.valued(13, "20 20 20")}, {14, kGolden.valued(14, "20 5 5")}});
  EXPECT_EQ(Open(twoWalls), Shown{});
  EXPECT_TRUE(Enabled("nx3Box"));
  EXPECT_EQ(Item("NumWallGroup"), 2);

  Execute("FileNew");
  // Take collects the messages left from FileNew, so the checks below start clean.
  Take();
  EXPECT_EQ(Item("NumWallGroup"), 0);
  EXPECT_EQ(WallLabels(*this), (std::vector<std::string>{"in x-direction", "to right of wall", "depth of wall"}));
  // New sets the count back to no walls, with its labels and disabled boxes.
  for (const char* box : {"nx2Box", "nc1Box", "nx3Box", "nc2Box"}) EXPECT_FALSE(Enabled(box)) << box;

  EXPECT_EQ(Open(twoWalls), Shown{});
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  EXPECT_EQ(WallLabels(*this)[0], "in x-direction");
  EXPECT_FALSE(Enabled("nx2Box"));
  // Opening the golden file after the two-wall one repairs the labels and boxes and restores 60
  // across.
  EXPECT_EQ(Text("nxeBox"), "60");
}

// ---- checks before a run

const std::string kNo = "Revise(Error): ";
const std::string kEntry = " Do you wish to revise your entry?";
const std::string kHorizontal =
    kNo + "The number of elements in the horizontal direction must be greater than zero." + kEntry;
// Asked when a wall sits at an edge of the soil; it ends with "entries", unlike kEntry.
const std::string kBoundary = kNo +
                              "The wall is against one of the soil boundaries. Exit gradient calculations will fail." +
                              " Do you wish to revise your entries?";
const std::string kWallZero = kNo + "The wall depth has been set to zero (or less) elements." + kEntry;
// The two-wall counterpart of kBoundary, which also covers a zero count between the walls.
const std::string kSeparated =
    kNo + "The walls should be separated from the edges and each other by more than zero elements." +
    " Do you wish to revise your entries?";
const std::string kLeftZero = kNo + "The left wall depth has been set to zero (or less) elements." + kEntry;
// Separate from the left-wall message, so one No can lead to the next wall's check.
const std::string kRightDeep = kNo + "The right wall depth has been set deeper than the soil model." + kEntry;

using korvel::testing::Inputs;
// Unlike stlevee2d, each case also gives a wall count to choose before typing.
struct CheckCase {
  const char* what;
  int walls;
  Inputs inputs;
  Shown questions;
};
// Lets gtest print a case by its description instead of its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

// One wall with 0 across meets the boundary check. When the right side is 0 as well, only the
// horizontal question is asked. A zero depth ends the checks. With two walls, a No on the
// separation and the left depth still reaches the right wall's depth of 30.
const CheckCase kCheckCases[] = {
    {"defaults", 0, {}, {}},
    {"element size and the rest in order",
     0,
     {{"XDimenBox", "0"},
      {"YScaleBox", "-1"},
      {"CondMeanBox", "0"},
      {"CondSDBox", "-1"},
      {"nyeBox", "0"},
      {"nxeBox", "0"}},
     {kNo + "You have specified a non-positive element size. Do you wish to revise this?",
      kNo + "You have specified a negative correlation length. Do you wish to revise this?",
      kNo + "You have specified a negative hydraulic conductivity mean value. Do you wish to revise this?",
      kNo + "You have specified a negative elastic modulus standard deviation. Do you wish to revise this?",
      kNo + "The number of elements in the vertical direction must be greater than zero." + kEntry, kHorizontal}},
    {"one wall against the left edge", 1, {{"nxeBox", "0"}}, {kBoundary}},
    {"one wall with no elements across asks the horizontal question only",
     1,
     {{"nxeBox", "0"}, {"nx2Box", "0"}},
     {kHorizontal}},
    {"one wall of no depth ends the checks", 1, {{"nc1Box", "0"}}, {kWallZero}},
    {"one wall deeper than the block",
     1,
     {{"nc1Box", "21"}},
     {kNo + "The wall depth has been set deeper than the soil model." + kEntry}},
    {"two walls: a No on the left depth still checks the right wall",
     2,
     {{"nx3Box", "0"}, {"nc1Box", "0"}, {"nc2Box", "30"}},
     {kSeparated, kLeftZero, kRightDeep}},
};

class Seep2dChecks : public ::testing::TestWithParam<CheckCase>, public SeepDriver {
 public:
  void Enter(const CheckCase& c) {
    // The count is chosen first because a change of count resets the element boxes, which would
    // overwrite values typed before it.
    Select("NumWallGroup", c.walls);
    for (const auto& [control, text] : c.inputs) Type(control, text);
  }
};

TEST_P(Seep2dChecks, AreAskedInOrderAndTheFirstYesStops) {
  const CheckCase& c = GetParam();
  // Same protocol as stlevee2d: questions, the data file that must not be written, and the entry
  // lambda.
  korvel::testing::ExpectChecksInOrder(*this, c.questions, ws.dir / "stseep2d.dat", [&] { Enter(c); });
}

// Names each instance from its case description.
INSTANTIATE_TEST_SUITE_P(Seep2d, Seep2dChecks, ::testing::ValuesIn(kCheckCases), korvel::testing::CaseName<CheckCase>);

// ---- the histograms

class Seep2dHistograms : public Seep2d {
 protected:
  THistWindow* Show(const char* action) {
    // A run on the form as it stands: its own data file, then the results.
    fs::remove(ws.dir / "stseep2d.dat");
    // Saves before the results are faked, so the form is not stale when the histogram opens.
    Execute("FileSave");
    for (const char* ext : {".flo", ".cnd", ".grd"}) Workspace::write(ws.dir / ("stseep2d" + std::string(ext)), "1\n");
    form->EnableResultActions();
    Execute(action);
    // Returns a pointer, so a test can call Show again after changing the walls.
    return form->histWindow();
  }
};

TEST_F(Seep2dHistograms, FlowRateItemsFollowTheWalls) {
  THistWindow* hist = Show("ViewFlowHist");
  EXPECT_EQ(hist->quantityGroup().items(), (std::vector<std::string>{"Flow Rate"}));
  // With no walls there is only the flow rate, and the group is disabled.
  EXPECT_FALSE(hist->quantityGroup().enabled());
  Select("NumWallGroup", 2);
  hist = Show("ViewFlowHist");
  // Walls add exit gradient and uplift force as plot quantities.
  EXPECT_EQ(hist->quantityGroup().items(), (std::vector<std::string>{"Flow Rate", "Exit Gradient", "Uplift Force"}));
  EXPECT_TRUE(hist->quantityGroup().enabled());
}

TEST_F(Seep2dHistograms, ExitGradientsOfferTheDownstreamNodesUpToFour) {
  Select("NumWallGroup", 1);
  // Two elements right of the wall give two downstream nodes.
  Type("nx2Box", "2");
  THistWindow* hist = Show("ViewGradHist");
  EXPECT_EQ(hist->get<forms::Label>("HistLabel").caption(), "Exit Gradient Histogram Options");
  EXPECT_EQ(hist->quantityGroup().caption(), "Downstream Node Number to Plot:");
  EXPECT_EQ(hist->quantityGroup().items(), (std::vector<std::string>{"Node 0", "Node 1"}));
  EXPECT_EQ(hist->quantityGroup().columns(), 2);
  // The results window names what the item stands for.
  hist->quantityGroup().userSelect(1);
  const std::optional<ResultsRequest> request = hist->CurrentResultsRequest();
  ASSERT_TRUE(request);
  // The request names the downstream node by item index: item 1 is node 1.
  EXPECT_EQ(request->quantity, "Exit gradient at downstream node 1");
  Fresh();
  Select("NumWallGroup", 1);
  hist = Show("ViewGradHist");
  // With the one-wall default count on the right, the list stops at four nodes.
  EXPECT_EQ(hist->quantityGroup().items().size(), 4u);
}

TEST_F(Seep2dHistograms, ExitGradientsWithoutWallsAreRefused) {
  Show("ViewGradHist");
  const Shown shown = Take();
  ASSERT_FALSE(shown.empty());
  // Without walls, the last message shown refuses the exit-gradient histogram.
  EXPECT_EQ(shown.back(), E + "No exit gradients available. Cannot produce desired histogram.");
}

}  // namespace
}  // namespace korvel::stseep2d
