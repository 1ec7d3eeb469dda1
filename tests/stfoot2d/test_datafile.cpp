// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The bearing-capacity data file: the hand-written default file, a round
// trip, the reader's messages and stop rules (the footing line above all),
// and the correlation grid after a refused table entry.
#include <gtest/gtest.h>

#include <functional>

#include "stfoot2d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/readercases.h"
#include "support/text.h"

namespace korvel::stfoot2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// The default file of this program. Its lines are cut or swapped by the reader cases below.
const korvel::testing::GoldenFile kGolden{"gstfoot2d"};

// The label is a const char*, so the cases wrap it in std::string before appending values.
constexpr const char* kFootings = "Number of footings, width  . . . . . . . . . . .  ";

// The driver base supplies form, ws, Open, SaveAs and Enabled.
class FootFile : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {
 protected:
  // The cases show that item 0 of the group is one footing and item 1 is two.
  int NumFootItem() const { return form->get<forms::RadioGroup>("NumFootGroup").itemIndex(); }
};

// The smoke table checks that Save at start-up writes the default file;
// here it reads back without a message and is written again unchanged.
TEST_F(FootFile, DefaultFileReadsBackToTheDefaults) {
  // The golden file opens with no message, and DataFileText writes the same bytes back.
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

// The text has two footings with a gap, a mesh plot and a non-default background. It also carries
// the four trailing mesh-plot lines after the table, so those are covered by the byte comparison
// too.
TEST_F(FootFile, WriteReadWriteGivesIdenticalBytes) {
  const std::string text = Join({
      "Two footings",
      "Echo input data to stats file (t/f)? . . . . . .  f",
      "Report progress to standard output (t/f)?. . . .  t",
      "Dump debug data to *.stt file (t/f)? . . . . . .  t",
      "Display a random field (t/f)?  . . . . . . . . .  t 2 phi",
      "Display displaced FE mesh (t/f)? . . . . . . . .  t 3",
      "Normalize bearing capacity (/det)? . . . . . . .  t",
      "Output bearing capacity samples? . . . . . . . .  f",
      "Number of elements in X and Y directions . . . .  40 16",
      "Element size in X and Y directions . . . . . . .  0.25 0.125",
      "Number of footings, width, gap . . . . . . . . .  2 6 4",
      "Displacement increment, plastic tol, bearing tol  0.002 0.005 0.01",
      "Max displacement steps, max iterations . . . . .  60 400",
      "Cohesion mean/SD, dist, lower/upper/loc/scale  .  100 0 bounded 80 120 0.5 2",
      "Friction angle mean, SD, dist  . . . . . . . . .  0.6 0.1 tnormal",
      "Dilation angle mean, SD, dist  . . . . . . . . .  5 0 deterministic",
      "Elastic modulus mean, SD, dist . . . . . . . . .  100000 20000 lognormal",
      "Poisson's ratio mean, SD, dist . . . . . . . . .  0.3 0 deterministic",
      "Number of realizations . . . . . . . . . . . . .  500",
      "Generator seed (0 for random seed) . . . . . . .  1234",
      "Correlation length in X [and Y] directions . . .  2.5 1.5",
      "Name of covariance function  . . . . . . . . . .  dlsep2",
      "",
      "Material Property Correlation Matrix Data",
      "=========================================",
      "Property 1    Property 2    Correlation",
      "----------    ----------    -----------",
      "   c              phi           -0.500000",
      "   phi            e             0.250000",
      "",
      "Show element boundaries  . . . . . . . . . . . .  f",
      "Show random field as background [log?] [prop?] .  t f e",
      "Width of displaced mesh output plot in inches  .  5.5",
      "Plot offset in x- [and y-] directions (inches) .  1.5",
  });
  EXPECT_EQ(Open(text), Shown{});
  EXPECT_EQ(SaveAs("out.dat"), text);
  // Two footings select item 1 and enable the gap box.
  EXPECT_EQ(NumFootItem(), 1);
  EXPECT_TRUE(Enabled("FootGapBox"));
}

using ReaderCase = korvel::testing::ReaderCase<TForm1>;

TEST_F(FootFile, ReaderMessagesAndStopRules) {
  const std::string E = "Error: ";
  // This one message covers every footing line whose values are present but not accepted: a count
  // alone, three footings, a million, or none.
  const std::string footingError = E + "Error reading number and size of footings. Please check input data file.";
  // A refused footing line keeps one footing of 5 with the gap box off.
  const auto keepsDefaultFootings = [](const TForm1& f) {
    // After any refused footing line, the record keeps one footing of width 5, item 0 of the
    // group, and a disabled gap box.
    EXPECT_EQ(f.params.NumFoot, 1);
    EXPECT_EQ(f.params.FootWidth, 5);
    EXPECT_EQ(f.get<forms::RadioGroup>("NumFootGroup").itemIndex(), 0);
    EXPECT_FALSE(f.find("FootGapBox")->enabled());
  };
  const std::vector<ReaderCase> cases = {
      {"ends before the normalise flag",
       kGolden.firstLines(6),
       {E + "Input file ends before 'normalize bearing capacity' flag. Using defaults for remainder of data."}},
      {"ends before the samples flag",
       kGolden.firstLines(7),
       {E + "Input file ends before 'output bearing capacity samples' flag. Using defaults for remainder of data."}},
      {"ends before the footings",
       kGolden.firstLines(10),
       {E + "Input file missing number of footings, width, and gap. Using defaults for remainder of data."}},
      {"ends before the increment",
       kGolden.firstLines(11),
       {E + "Input file ends before displacement increment and tolerances. Using defaults for remainder of data."}},
      {"ends before the cohesion",
       kGolden.firstLines(13),
       {E + "Input file missing cohesion properties. Using defaults for remainder of data."}},
      {"flags read",
       kGolden.withLine(7, "Normalize bearing capacity (/det)? . . . . . . .  t"),
       {},
       [](const TForm1& f) {
         // A t flag sets the record to 1 and ticks the matching box.
         EXPECT_EQ(f.params.NormBear, 1);
         EXPECT_TRUE(f.get<forms::CheckBox>("NormBearCheckBox").checked());
       }},
      {"no footing values",
       kGolden.withLine(11, "Number of footings"),
       {E + "Number and size of footings not specified in input file. Using defaults."},
       keepsDefaultFootings},
      {"two footings without a gap",
       kGolden.withLine(11, kFootings + std::string("2 6")),
       {E + "Error reading gap between footings. Please check input data file."},
       [](const TForm1& f) {
         // The count and width of "2 6" are kept even though the gap is missing. The gap stays at
         // its default of 5, and the gap box is enabled because there are two footings.
         EXPECT_EQ(f.params.NumFoot, 2);
         EXPECT_EQ(f.params.FootWidth, 6);
         EXPECT_EQ(f.params.FootGap, 5);
         EXPECT_EQ(f.get<forms::RadioGroup>("NumFootGroup").itemIndex(), 1);
         EXPECT_TRUE(f.find("FootGapBox")->enabled());
       }},
      {"one footing leaves the gap",
       kGolden.withLine(11, kFootings + std::string("1 6 3")),
       {},
       [](const TForm1& f) {
         // With one footing, the gap on the line is ignored: FootGap stays 5 and the gap box stays
         // disabled. The width 6 is taken.
         EXPECT_EQ(f.params.FootWidth, 6);
         EXPECT_EQ(f.params.FootGap, 5);
         EXPECT_FALSE(f.find("FootGapBox")->enabled());
       }},
      {"two footings with a gap",
       kGolden.withLine(11, kFootings + std::string("2 6 3")),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.FootGap, 3); }},
      {"count alone", kGolden.withLine(11, kFootings + std::string("2")), {footingError}, keepsDefaultFootings},
      {"three footings", kGolden.withLine(11, kFootings + std::string("3 6 2")), {footingError}, keepsDefaultFootings},
      {"a million footings",
       kGolden.withLine(11, kFootings + std::string("1000000 6")),
       {footingError},
       keepsDefaultFootings},
      {"no footing", kGolden.withLine(11, kFootings + std::string("0 6")), {footingError}, keepsDefaultFootings},
      {"two tolerances",
       kGolden.withLine(12, "Displacement increment, plastic tol, bearing tol  0.002 0.01"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.BearTol, 0.01f); }},
      {"f(phi) cohesion stops",
       kGolden.withLine(14, "Cohesion mean/SD, dist, a, b, f(phi) . . . . . .  0 0 f(phi) 1 -1 sin"),
       {E + "Error: unknown distribution type specified for cohesion. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.Sim.Nsim, 1000); }},
      {"field plot of the unit weight",
       kGolden.withLine(5, "Display a random field (t/f)?  . . . . . . . . .  t 1 gam"),
       {E + "Unknown soil property type to display as a random field. Should be one of c, phi, psi, e, or v. Trying "
            "cohesion."},
       [](const TForm1& f) {
         // The unknown property gam leaves the plot on and falls back to cohesion.
         EXPECT_EQ(f.params.Sim.PltFld, 1);
         EXPECT_STREQ(f.params.Sim.PltFldType, "c");
       }},
      {"background of the unit weight",
       kGolden.withLine(30, "Show random field as background [log?] [prop?] .  t t gam"),
       {E + "Unknown soil property type to display as a random field on displaced mesh plot. Should be one of c, "
            "phi, psi, e, or v. Trying cohesion."}},
      {"ends after the table", kGolden.firstLines(28), {}},
      {"plot width not a number stops silently",
       kGolden.withLine(31, "Width of displaced mesh output plot in inches  .  wide"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.PlotWidth, 4.0f); }},
      {"no plot offset line", kGolden.firstLines(31), {}},
      {"mesh plot flag and realisation",
       kGolden.withLine(6, "Display displaced FE mesh (t/f)? . . . . . . . .  t 3"),
       {},
       [](const TForm1& f) {
         // "t 3" sets the realisation plotted on the displaced mesh, and the plot width box
         // becomes enabled.
         EXPECT_EQ(f.params.PltMeshRealization, 3);
         EXPECT_TRUE(f.find("PlotWidthBox")->enabled());
       }},
  };
  // Runs every case above against this fixture.
  korvel::testing::ExpectReaderCases(*this, cases);
}

// The plot offset is a constant of the file: another value is not read and
// the next save writes 1.5 again.
TEST_F(FootFile, PlotOffsetIsWrittenButNeverRead) {
  // The offset 3 2 is not taken and gives no message. The save writes the golden file again, with
  // 1.5 as the offset.
  EXPECT_EQ(Open(kGolden.withLine(32, "Plot offset in x- [and y-] directions (inches) .  3 2")), Shown{});
  EXPECT_EQ(SaveAs("out.dat"), kGolden.text());
}

// A refused table entry ends the reading; the entries accepted before it
// stay in the matrix and the grid shows them (a pair with a deterministic
// property is zeroed as after any table).
TEST_F(FootFile, GridShowsTheEntriesAcceptedBeforeARefusedOne) {
  // The friction angle is made normal so that the c-phi pair is not zeroed as a pair with a
  // deterministic property. The three entries are inserted straight after the table head, and the
  // k0 entry is the refused one.
  auto lines = Lines(kGolden.text());
  lines[14] = "Friction angle mean, SD, dist  . . . . . . . . .  30 3  normal";
  lines.insert(lines.begin() + 27,
               {"   c              phi           -0.500000", "   c              psi           0.300000",
                "   c              k0            0.200000"});
  EXPECT_EQ(Open(Join(lines)),
            Shown{"Error: Input file contains unknown property type in correlation matrix. Please check input file."});
  // The c-phi value read before the refusal reaches both the matrix and the grid, and its box is
  // enabled.
  EXPECT_EQ(form->get<forms::Edit>("CorBox01").text(), "-0.5");
  EXPECT_TRUE(form->find("CorBox01")->enabled());
  // The c-psi entry was accepted, but it is 0 after the read, the zeroing of pairs with a
  // deterministic property.
  EXPECT_EQ(form->correlations.at(0, 2), 0.0f);
  // Only the c-phi pair is written back. The table then ends with a blank line, so the zeroed
  // c-psi pair is not written.
  const auto saved = Lines(SaveAs("out.dat"));
  EXPECT_EQ(saved.at(27), "   c              phi           -0.500000");
  EXPECT_EQ(saved.at(28), "");
}

// A NaN read from the file fails the checks that refuse values not above 0.
TEST_F(FootFile, NotANumberFailsTheChecksForNonPositiveValues) {
  // Each file opens without a message, and the NaN then fails the save's check. Answering true to
  // revise ends the checks at that first question, so each case expects exactly one.
  const std::string ask = " Do you wish to revise this?";
  struct Case {
    int line;
    const char* text;
    std::string question;
  };
  const Case cases[] = {
      {10, "Element size in X and Y directions . . . . . . .  nan 0.2",
       "Revise(Error): You have specified a non-positive element size." + ask},
      {12, "Displacement increment, plastic tol, bearing tol  nan 0.001 0.001",
       "Revise(Warning): You have specified a nonpositive displacement increment (footing will move upwards)." + ask},
      {12, "Displacement increment, plastic tol, bearing tol  0.001 nan 0.001",
       "Revise(Error): You have specified a nonpositive plasticity convergence tolerance." + ask},
      {12, "Displacement increment, plastic tol, bearing tol  0.001 0.001 nan",
       "Revise(Error): You have specified a nonpositive bearing convergence tolerance." + ask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Open(kGolden.withLine(c.line, c.text)), Shown{});
    ws.dialogs.reviseAnswers = {true};
    Execute("FileSave");
    Expect({c.question});
  }
}

}  // namespace
}  // namespace korvel::stfoot2d
