// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The earth dam data file: the hand-written default file, a round trip, the
// reader's messages and stop rules, and the lines whose check boxes the
// file must carry (the drain, the spacing, the debug code).
#include <gtest/gtest.h>

#include <functional>

#include "levee_driver.h"
#include "support/readercases.h"

namespace korvel::stlevee2d {
namespace {

using namespace testing;

// Joins the gtest fixture to LeveeDriver, so each test drives one gstlevee2d form in a working
// folder holding the engine.
class LeveeFile : public ::testing::Test, public LeveeDriver {};

// Open returns the messages shown while reading, and an empty Shown means the file was read
// without one. DataFileText then rebuilds the text from the form, so the three checks pin writer
// and reader to the same bytes.
TEST_F(LeveeFile, SaveAtStartUpWritesTheDefaultFileWhichReadsBackSilently) {
  Execute("FileSave");
  EXPECT_EQ(Workspace::read(ws.dir / "stlevee2d.dat"), kGolden.text());
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

const std::string kEveryValueChanged = Join({
    "Dam with a drain",
    "Echo input data to stats file (t/f)? . . . . . .  f",
    "Report progress to standard output (t/f)?. . . .  f",
    "Debug code (0,1,2,or 3), [realization no.] . . .  2 5",
    "Display first log-conductivity field (t/f)?. . .  t",
    "Plot first stochastic flownet (t/f)? . . . . . .  t",
    "Plot gradient statistics fields (t/f)? . . . . .  t",
    "Output flow rates and free surface pos (t/f)?  .  f",
    "Output block conductivity values (t/f)?  . . . .  t",
    "Output arith, geom, harm cond. values (t/f)? . .  t",
    "Generate uniform conductivity field (t/f)? . . .  t",
    "Number of mesh elements in X, Y directions . . .  40 20",
    "Node numbers for gradient realizations . . . . .  1 21 41 100 300 861",
    "Drain X, Y dimensions [conductivity] . . . . . .  1.500000 0.250000 55.000000",
    "Width of top of dam  . . . . . . . . . . . . . .  2.000000",
    "Width of base of dam . . . . . . . . . . . . . .  9.000000",
    "Height of dam  . . . . . . . . . . . . . . . . .  4.500000",
    "Number of realizations [max iter., tol]. . . . .  250 800 0.001000",
    "Generator seed (0 for random seed) . . . . . . .  4321",
    "Correlation length in X [and Y] directions . . .  3.000000 0.500000",
    "Conductivity mean  . . . . . . . . . . . . . . .  0.002000",
    "Conductivity standard deviation  . . . . . . . .  0.004000",
    "Name of covariance function used by simulator  .  dlsep2",
    "Number of equipotential drops on flownet . . . .  16",
    "Show equipotential drops on flownet (t/f?. . . .  f",
    "Show streamlines on flownet (t/f)? . . . . . . .  f",
    "Show element mesh on flownet (t/f)?. . . . . . .  t",
    "Show log-conductivity field on flownet (t/f)?. .  f",
    "Show problem dimensions on flownet (t/f)?. . . .  f",
    "Show title and subtitles on flownet (t/f)? . . .  f",
    "Flownet plot width on page in inches . . . . . .  6.500000",
    "Proportionate spacing code (off/geom/lin/prop) .  3",
    "Use alternative spacing if first fails (t/f)?. .  f",
    "Ensure free surface is non-increasing (t/f)? . .  f",
    "Employ free surface damping (t/f)? . . . . . . .  f",
    "Show centroids on debug mesh plots (2,3 only)? .  t",
});

// The drain, the spacing and the debug code reopen as they were written:
// their check boxes on, their controls in use and read back.
TEST_F(LeveeFile, WriteReadWriteGivesIdenticalBytesWithEveryControlAsWritten) {
  // The file reads without a message; the checks below show how each line maps onto its controls.
  EXPECT_EQ(Open(kEveryValueChanged), Shown{});
  EXPECT_TRUE(Checked("DrainCheckBox"));
  for (const char* box : {"XDrainSizeBox", "YDrainSizeBox", "DrainCondBox"}) EXPECT_TRUE(Enabled(box)) << box;
  // Boxes show reals without trailing zeros: the file's 55.000000 reads as "55" and 0.001000 as
  // "0.001".
  EXPECT_EQ(Text("DrainCondBox"), "55");
  // The box holds each node after a space, hence its leading one.
  EXPECT_EQ(Text("GradNodesBox"), " 1 21 41 100 300 861");
  EXPECT_TRUE(Checked("SpacingCheckBox"));
  // Group items count from code 1: spacing code 3 shows as item 2, and debug code 2 as item 1.
  EXPECT_EQ(Item("SpacingCodeGroup"), 2);
  EXPECT_TRUE(Checked("DebugCheckBox"));
  EXPECT_EQ(Item("DebugCodeGroup"), 1);
  EXPECT_TRUE(Checked("DebugCentroidsCheckBox"));
  EXPECT_EQ(Text("TolBox"), "0.001");
  // The flownet is on, its streamlines off.
  EXPECT_TRUE(Enabled("StreamLinesCheckBox"));
  EXPECT_FALSE(Enabled("NumEqDropsBox"));

  // The save dialog's answer is queued first; FileSaveAs shows that one dialog and writes out.dat,
  // whose bytes must equal the file read in.
  ws.dialogs.saveAsAnswers.push_back((ws.dir / "out.dat").string());
  Execute("FileSaveAs");
  Expect({"SaveDialog"});
  EXPECT_EQ(Workspace::read(ws.dir / "out.dat"), kEveryValueChanged);
}

// Each of lines 5 to 23 ends the reading with its message when the file ends
// before it; lines 24 on end it silently.
TEST_F(LeveeFile, FileEndingEarlyNamesTheMissingLine) {
  // This suffix is appended to each message below.
  const std::string more = " Using defaults for remainder of data.";
  // One message per line from 5 to 23, in file order; the seed line's message says "ended", not
  // "ends".
  const std::vector<std::string> missing = {
      "Input file ends before 'display first random field' flag.",
      "Input file ends before 'display first flownet' flag.",
      "Input file ends before 'plot gradient stats fields' flag.",
      "Input file ends before 'output flow rates' flag.",
      "Input file ends before 'output block conductivities' flag.",
      "Input file ends before 'output averages' flag.",
      "Input file ends before 'uniform fields' flag.",
      "Input file ends before 'number of mesh elements'.",
      "Input file ends before gradient nodes specification.",
      "Input file ends before drain dimension specification.",
      "Input file ends before dam top width specification.",
      "Input file ends before dam base width specification.",
      "Input file ends before dam height specification.",
      "Input file ends before number of realizations.",
      "Input file ended before generator seed entry.",
      "Input file ends before correlation lengths entry.",
      "Input file ends before conductivity mean entry.",
      "Input file ends before conductivity standard deviation entry.",
      "Input file ends before covariance function name.",
  };
  for (std::size_t k = 0; k < missing.size(); ++k) {
    SCOPED_TRACE(k + 5);
    // Each pass starts from a fresh form, so no value read in an earlier pass carries over.
    Fresh();
    EXPECT_EQ(Open(kGolden.firstLines(static_cast<int>(k) + 4)), Shown{"Error: " + missing[k] + more});
  }
  for (int n = 23; n < 36; ++n) {
    SCOPED_TRACE(n);
    Fresh();
    EXPECT_EQ(Open(kGolden.firstLines(n)), Shown{});
  }
}

using ReaderCase = korvel::testing::ReaderCase<LeveeDriver>;

TEST_F(LeveeFile, ReaderMessagesAndWhatTheLinesLeave) {
  // Each case gives a name, the file text, the messages expected and, optionally, a check run on
  // the driver afterwards. withLine and valued count lines from 1, while Lines(...).at counts from
  // 0. A missing seed reads silently, and one correlation length sets the Y length too.
  const std::string E = "Error: ";
  // params reaches the form's parameters, so the checks can see what a line left behind.
  const auto& params = [](const LeveeDriver& d) -> const LeveeParams& { return d.form->params; };
  const std::vector<ReaderCase> cases = {
      // The debug line: a code the group does not hold is refused.
      {"debug code 7",
       kGolden.withLine(4, kGolden.valued(4, "7 1")),
       {E + "Error reading debug code. Please check input data file."},
       [](const LeveeDriver& d) {
         EXPECT_EQ(d.form->DebugCode, 0);
         EXPECT_EQ(d.form->DebugSim, 0);
         EXPECT_FALSE(d.Checked("DebugCheckBox"));
         EXPECT_EQ(Lines(d.form->DataFileText()).at(3), kGolden.valued(4, "0 0"));
       }},
      {"debug code -1",
       kGolden.withLine(4, kGolden.valued(4, "-1")),
       {E + "Error reading debug code. Please check input data file."}},
      {"debug code 3",
       kGolden.withLine(4, kGolden.valued(4, "3")),
       {},
       [](const LeveeDriver& d) {
         // Code 3 is held by the group and enables the realisation box, with no message.
         EXPECT_EQ(d.form->DebugCode, 3);
         EXPECT_TRUE(d.Enabled("DebugSimBox"));
       }},
      {"flownet on",
       kGolden.withLine(6, kGolden.valued(6, "t")),
       {},
       [](const LeveeDriver& d) {
         EXPECT_TRUE(d.Enabled("FlownetWidthBox"));
         EXPECT_TRUE(d.Enabled("NumEqDropsBox"));
       }},
      {"elements not numbers",
       kGolden.withLine(12, kGolden.valued(12, "many")),
       {E + "Error reading number of elements from input file. Please check input data file."}},
      {"elements missing",
       kGolden.withLine(12, "Number of mesh elements"),
       {E + "Number of elements not specified in input file. Using defaults."}},
      {"one element count sets both",
       kGolden.withLine(12, kGolden.valued(12, "40")),
       {},
       [&](const LeveeDriver& d) {
         // One element count fills both directions: 40 gives a 40 by 40 mesh.
         EXPECT_EQ(params(d).Nxe, 40);
         EXPECT_EQ(params(d).Nye, 40);
       }},
      {"gradient nodes up to a word",
       kGolden.withLine(13, kGolden.valued(13, "7 x 9")),
       {},
       [&](const LeveeDriver& d) {
         // Node reading stops at the first word, so "7 x 9" gives the single node 7; in the next
         // case, seven nodes keep only six.
         EXPECT_EQ(params(d).NumGradNodes, 1);
         EXPECT_EQ(d.Text("GradNodesBox"), " 7");
       }},
      {"seven gradient nodes",
       kGolden.withLine(13, kGolden.valued(13, "1 2 3 4 5 6 7")),
       {},
       [&](const LeveeDriver& d) { EXPECT_EQ(params(d).NumGradNodes, 6); }},
      {"drain dimensions missing",
       kGolden.withLine(14, "Drain X, Y dimensions"),
       {E + "Drain dimensions not specified in input file. Assuming drain does not exist."}},
      {"drain width alone",
       kGolden.withLine(14, kGolden.valued(14, "0.5")),
       {E + "Drain x-dimension set in input file but not y-dimension. Drain will be assumed to not exist."},
       [&](const LeveeDriver& d) {
         // A width without a thickness is dropped: both sizes become 0, the drain check box is
         // cleared and its boxes are disabled.
         EXPECT_EQ(params(d).XDrainSize, 0.0f);
         EXPECT_EQ(params(d).YDrainSize, 0.0f);
         EXPECT_FALSE(d.Checked("DrainCheckBox"));
         EXPECT_FALSE(d.Enabled("XDrainSizeBox"));
       }},
      // Without a drain conductivity on line 14 the drain takes 100 times
      // the mean of line 21.
      {"drain without conductivity",
       kGolden.withLines({{14, kGolden.valued(14, "0.5 0.1")}, {21, kGolden.valued(21, "2")}}),
       {},
       [&](const LeveeDriver& d) {
         EXPECT_EQ(params(d).DrainCond, 200.0f);
         EXPECT_EQ(d.Text("DrainCondBox"), "200");
         EXPECT_TRUE(d.Checked("DrainCheckBox"));
         EXPECT_TRUE(d.Enabled("DrainCondBox"));
       }},
      {"drain of zero thickness",
       kGolden.withLine(14, kGolden.valued(14, "0.5 0 7")),
       {},
       [&](const LeveeDriver& d) {
         // A zero thickness still reads the conductivity, 7, but leaves the drain unchecked.
         EXPECT_EQ(params(d).DrainCond, 7.0f);
         EXPECT_FALSE(d.Checked("DrainCheckBox"));
       }},
      {"top width missing",
       kGolden.withLine(15, "Width of top"),
       {E + "Dam top width not specified in input file. Using default."}},
      {"top width unreadable",
       kGolden.withLine(15, kGolden.valued(15, "wide")),
       {E + "Unable to read width of top of dam. Please check input data file."}},
      {"base width missing",
       kGolden.withLine(16, "Width of base"),
       {E + "Dam base width not specified in input file. Using default."}},
      {"base width unreadable",
       kGolden.withLine(16, kGolden.valued(16, "?")),
       {E + "Unable to read width of base of dam. Please check input data file."}},
      {"height missing",
       kGolden.withLine(17, "Height"),
       {E + "Dam height not specified in input file. Using default."}},
      {"height unreadable",
       kGolden.withLine(17, kGolden.valued(17, "tall")),
       {E + "Unable to read height of dam. Please check input data file."}},
      {"realisations alone",
       kGolden.withLine(18, kGolden.valued(18, "300")),
       {},
       [&](const LeveeDriver& d) {
         // With only the count given, Maxit and Tol come out as 500 and 0.005.
         EXPECT_EQ(params(d).Sim.Nsim, 300);
         EXPECT_EQ(params(d).Maxit, 500);
         EXPECT_EQ(params(d).Tol, 0.005f);
       }},
      {"realisations and iterations",
       kGolden.withLine(18, kGolden.valued(18, "300 90")),
       {},
       [&](const LeveeDriver& d) {
         // A second number sets Maxit and its box even with no tolerance after it.
         EXPECT_EQ(params(d).Maxit, 90);
         EXPECT_EQ(d.Text("MaxitBox"), "90");
       }},
      {"realisations unreadable",
       kGolden.withLine(18, kGolden.valued(18, "all")),
       {E + "Error reading number of realizations from input file. Please check input data file."}},
      {"realisations missing",
       kGolden.withLine(18, "Number of realizations"),
       {E + "Number of realizations not specified in input file. Using default."}},
      {"seed missing is skipped", kGolden.withLine(19, "Generator seed"), {}},
      {"seed unreadable",
       kGolden.withLine(19, kGolden.valued(19, "x")),
       {E + "Error reading generator seed from input file. Please check input data file."}},
      {"one correlation length",
       kGolden.withLine(20, kGolden.valued(20, "2.5")),
       {},
       [&](const LeveeDriver& d) { EXPECT_EQ(params(d).Sim.YScale, 2.5f); }},
      {"correlation lengths unreadable",
       kGolden.withLine(20, kGolden.valued(20, "long")),
       {E + "Error reading correlation lengths from data file. Please check input data file."}},
      {"correlation lengths missing",
       kGolden.withLine(20, "Correlation"),
       {E + "Correlation lengths not specified in data file. Using defaults."}},
      {"mean missing",
       kGolden.withLine(21, "Conductivity mean"),
       {E + "Conductivity mean not specified in data file. Using defaults."},
       [&](const LeveeDriver& d) { EXPECT_EQ(params(d).DrainCond, 100.0f); }},
      {"mean unreadable",
       kGolden.withLine(21, kGolden.valued(21, "high")),
       {E + "Error reading conductivity mean from data file. Please check input data file."}},
      {"SD missing",
       kGolden.withLine(22, "Conductivity standard deviation"),
       {E + "Conductivity standard deviation not specified in data file. Using defaults."}},
      {"SD unreadable",
       kGolden.withLine(22, kGolden.valued(22, "-")),
       {E + "Error reading conductivity standard deviation from data file. Please check input data file."}},
      {"unknown covariance",
       kGolden.withLine(23, kGolden.valued(23, "dlavx3")),
       {E + "Unknown covariance function name. Please check input file."}},
      {"drops unreadable",
       kGolden.withLine(24, kGolden.valued(24, "ten")),
       {E + "Error reading number of equipotential drops. Please check input data file."}},
      {"width unreadable",
       kGolden.withLine(31, kGolden.valued(31, "wide")),
       {E + "Error reading flownet width. Please check input data file."}},
      {"spacing code unreadable",
       kGolden.withLine(32, kGolden.valued(32, "geom")),
       {E + "Error reading proportional spacing code. Please check input data file."}},
      {"spacing off",
       kGolden.withLine(32, kGolden.valued(32, "0")),
       {},
       [&](const LeveeDriver& d) {
         // Code 0 turns spacing off: the check box clears, the group and the alternative-spacing
         // box are disabled, and the group sits on item 0.
         EXPECT_FALSE(params(d).Spacing);
         EXPECT_FALSE(d.Checked("SpacingCheckBox"));
         EXPECT_FALSE(d.Enabled("SpacingCodeGroup"));
         EXPECT_FALSE(d.Enabled("AltSpacingCheckBox"));
         EXPECT_EQ(d.Item("SpacingCodeGroup"), 0);
       }},
      {"least spacing code",
       kGolden.withLine(32, kGolden.valued(32, "-2147483648")),
       {},
       [](const LeveeDriver& d) {
         // The least int is treated like 0, with no message: spacing off and the group on item 0.
         EXPECT_FALSE(d.Checked("SpacingCheckBox"));
         EXPECT_EQ(d.Item("SpacingCodeGroup"), 0);
       }},
      {"linear spacing",
       kGolden.withLine(32, kGolden.valued(32, "2")),
       {},
       [](const LeveeDriver& d) { EXPECT_EQ(d.Item("SpacingCodeGroup"), 1); }},
      {"centroids",
       kGolden.withLine(36, kGolden.valued(36, "t")),
       {},
       [](const LeveeDriver& d) { EXPECT_TRUE(d.Checked("DebugCentroidsCheckBox")); }},
  };
  // Runs every case through Open, compares the messages shown, then calls the case's check where
  // one is given.
  korvel::testing::ExpectReaderCases(*this, cases);
}

// A file that ends after the covariance name keeps the flownet and spacing
// defaults.
TEST_F(LeveeFile, FileEndingAfterTheCovarianceKeepsThePlotAndSpacingDefaults) {
  EXPECT_EQ(Open(kGolden.firstLines(23)), Shown{});
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

// The drain's boxes and the spacing code are written only while their check
// boxes are on; unchecked, the file says "no drain" and "spacing off".
TEST_F(LeveeFile, UncheckedDrainAndSpacingAreWrittenAsNone) {
  // One click turns the drain on, so the typed sizes are written; spacing item 1 writes code 2.
  Click("DrainCheckBox");
  Type("XDrainSizeBox", "1.2");
  Type("YDrainSizeBox", "0.3");
  Select("SpacingCodeGroup", 1);
  auto lines = Saved();
  EXPECT_EQ(lines.at(13), kGolden.valued(14, "1.200000 0.300000 100.000000"));
  EXPECT_EQ(lines.at(31), kGolden.valued(32, "2"));

  Click("DrainCheckBox");
  Click("SpacingCheckBox");
  lines = Saved();
  EXPECT_EQ(lines.at(13), kGolden.valued(14, "0.000000 0.000000 100.000000"));
  EXPECT_EQ(lines.at(31), kGolden.valued(32, "0"));
  // Checked again, both come back as the boxes show them.
  Click("DrainCheckBox");
  Click("SpacingCheckBox");
  lines = Saved();
  EXPECT_EQ(lines.at(13), kGolden.valued(14, "1.200000 0.300000 100.000000"));
  EXPECT_EQ(lines.at(31), kGolden.valued(32, "2"));
}

// A file whose spacing code is 0 shows the group on its first item; checking
// spacing then writes that item's code, not 0.
TEST_F(LeveeFile, SpacingTurnedOnAfterAFileWithoutItTakesTheGroupsItem) {
  // Opening with code 0 leaves spacing off and the group on item 0.
  EXPECT_EQ(Open(kGolden.withLine(32, kGolden.valued(32, "0"))), Shown{});
  Click("SpacingCheckBox");
  EXPECT_TRUE(Enabled("SpacingCodeGroup"));
  // Item 0 writes code 1 (the item plus one), so the line says 1 rather than the 0 read in.
  EXPECT_EQ(Saved().at(31), kGolden.valued(32, "1"));
}

}  // namespace
}  // namespace korvel::stlevee2d
