// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The plane pillar data file: the hand-written default file, a round trip,
// and the reader's messages where they differ from gstfoot2d's (the
// normalise and samples flags, the rough loading line, the plot options
// after the table).
#include <gtest/gtest.h>

#include <functional>

#include "stcol2d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/readercases.h"
#include "support/text.h"

namespace korvel::stcol2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// Cases are built from this text: firstLines(n) keeps its first n lines, and withLine counts from
// 1, so firstLines(10) ends just before the rough loading line and withLine(11, ...) replaces it.
const korvel::testing::GoldenFile kGolden{"gstcol2d"};

// gtest builds a new fixture for each test, so each test drives its own form and workspace.
class ColFile : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {};

// The smoke table checks that Save at start-up writes the default file;
// here it reads back without a message and is written again unchanged.
TEST_F(ColFile, DefaultFileReadsBackToTheDefaults) {
  // Open gives back the messages shown while reading, and an empty Shown means the reader raised
  // none.
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  // The text the form would write must equal the golden text byte for byte, so reading the default
  // file neither lost nor changed a field.
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

TEST_F(ColFile, WriteReadWriteGivesIdenticalBytes) {
  // Most lines differ from the defaults: rough loading on, a bounded dilation with four extra
  // numbers, a single element count per axis pair, one correlation entry and the three-word
  // background line. The double space before lognormal is kept on purpose, since the comparison is
  // exact.
  const std::string text = Join({
      "Rough pillar",
      "Echo input data to stats file (t/f)? . . . . . .  t",
      "Report progress to standard output (t/f)?. . . .  f",
      "Dump debug data to *.stt file (t/f)? . . . . . .  f",
      "Display a random field (t/f)?  . . . . . . . . .  t 1 psi",
      "Display displaced FE mesh (t/f)? . . . . . . . .  t 2",
      "Normalize pillar capacity (/det)?. . . . . . . .  t",
      "Output pillar capacity samples?. . . . . . . . .  f",
      "Number of elements in X and Y directions . . . .  20 40",
      "Element size in X and Y directions . . . . . . .  0.1 0.05",
      "Rough loading conditions (t/f)?  . . . . . . . .  t",
      "Displacement increment, plastic tol, bearing tol  0.0005 0.002 0.003",
      "Max displacement steps, max iterations . . . . .  100 500",
      "Cohesion mean, SD, dist  . . . . . . . . . . . .  100 20 normal",
      "Friction angle mean, SD, dist  . . . . . . . . .  30 5  lognormal",
      "Dilation mean/SD, dist, lower/upper/loc/scale  .  5 0 bounded 0 10 0 1",
      "Elastic modulus mean, SD, dist . . . . . . . . .  100000 0 deterministic",
      "Poisson's ratio mean, SD, dist . . . . . . . . .  0.3 0 deterministic",
      "Number of realizations . . . . . . . . . . . . .  200",
      "Generator seed (0 for random seed) . . . . . . .  7",
      "Correlation length in X [and Y] directions . . .  0.5 2",
      "Name of covariance function  . . . . . . . . . .  dlsfr2",
      "",
      "Material Property Correlation Matrix Data",
      "=========================================",
      "Property 1    Property 2    Correlation",
      "----------    ----------    -----------",
      "   c              psi           0.400000",
      "",
      "Show element boundaries  . . . . . . . . . . . .  f",
      "Show random field as background [log?] [prop?] .  f t v",
      "Width of displaced mesh output plot in inches  .  6",
  });
  EXPECT_EQ(Open(text), Shown{});
  // SaveAs returns the written text; equality with the input shows that spacing, flags and the
  // table survive a read and a write.
  EXPECT_EQ(SaveAs("out.dat"), text);
}

using ReaderCase = korvel::testing::ReaderCase<TForm1>;

// Each case holds a name, the file text, the messages expected in order and, optionally, a check
// run on the form after reading.
TEST_F(ColFile, ReaderMessagesAndStopRules) {
  const std::string E = "Error: ";
  const std::vector<ReaderCase> cases = {
      {"ends before the normalise flag",
       kGolden.firstLines(6),
       {E + "Input file ends before 'normalize pillar capacity' flag. Using defaults for remainder of data."}},
      {"ends before the samples flag",
       kGolden.firstLines(7),
       {E + "Input file ends before 'output pillar capacity samples' flag. Using defaults for remainder of data."}},
      {"ends before the rough flag",
       kGolden.firstLines(10),
       {E + "Input file ends before 'rough loading condition' flag. Using defaults for remainder of data."}},
      // Unlike every other flag line, an empty one is reported.
      {"no rough flag",
       kGolden.withLine(11, "Rough loading conditions"),
       {E + "Rough vs smooth loading conditions not specified in input file. Using default."},
       [](const TForm1& f) { EXPECT_EQ(f.params.Maxst, 80); }},
      {"no samples flag is silent", kGolden.withLine(8, "Output pillar capacity samples"), {}},
      {"rough",
       kGolden.withLine(11, "Rough loading conditions (t/f)?  . . . . . . . .  t"),
       {},
       [](const TForm1& f) {
         // The flag must reach both the record and the check box, or a later save would write the
         // box's stale state.
         EXPECT_EQ(f.params.Rough, 1);
         EXPECT_TRUE(f.get<forms::CheckBox>("RoughCheckBox").checked());
       }},
      {"one element count",
       kGolden.withLine(9, "Number of elements in X and Y directions . . . .  30"),
       {},
       [](const TForm1& f) {
         // A single count on the element line fills both directions: 30 gives Nxe 30 and Nye 30.
         EXPECT_EQ(f.params.Nxe, 30);
         EXPECT_EQ(f.params.Nye, 30);
       }},
      {"ends after the table",
       kGolden.firstLines(28),
       {},
       [](const TForm1& f) {
         // A file that stops after the correlation table is read without a message, and the plot
         // options keep their defaults, ShowMesh 1 and a width of 4 inches.
         EXPECT_EQ(f.params.ShowMesh, 1);
         EXPECT_EQ(f.params.PlotWidth, 4.0f);
       }},
      {"background t f",
       kGolden.withLine(30, "Show random field as background [log?] [prop?] .  t f"),
       {},
       [](const TForm1& f) {
         // With "t f" and no property word, the field is shown, not logged, and the grey field
         // stays on cohesion, "c".
         EXPECT_EQ(f.params.Sim.ShowFld, 1);
         EXPECT_EQ(f.params.Sim.ShowLogFld, 0);
         EXPECT_STREQ(f.params.Sim.GreyFldType, "c");
       }},
      {"unknown covariance name",
       kGolden.withLine(22, "Name of covariance function  . . . . . . . . . .  DLSEP2"),
       {E + "Unknown covariance function name. Please check input file."}},
      {"plot width only to the end", kGolden.firstLines(30), {}},
  };
  // Runs every case in turn, comparing the shown messages and then calling the case's check when
  // it has one.
  korvel::testing::ExpectReaderCases(*this, cases);
}

}  // namespace
}  // namespace korvel::stcol2d
