// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The earth-pressure data file: the default file, round trips, and the
// reader's messages and stop rules.
#include <gtest/gtest.h>

#include <string>

#include "stwall2d/gui/Mainform.h"
#include "support/fakes.h"
#include "support/formdriver.h"
#include "support/readercases.h"
#include "support/text.h"

namespace korvel::stwall2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using ReaderCase = korvel::testing::ReaderCase<TForm1>;

const korvel::testing::GoldenFile kGolden{"gstwall2d"};

// A gtest fixture joined with the form driver, so Open and SaveAs act on a fresh workspace.
class WallFile : public ::testing::Test, public testing::FormDriver<TForm1> {};

TEST_F(WallFile, WriteReadWriteGivesIdenticalBytes) {
  // The file uses uncommon forms the reader has to keep: a title with dots and double blanks, the
  // optional "[rough?]" flag, bounded and f(phi) distributions, three correlation rows and two
  // sample pairs.
  std::string text = Join({
      "Wall  with . dots and  blanks ",
      "Echo input data to stats file (t/f)? . . . . . .  f",
      "Report progress to standard output (t/f)?. . . .  f",
      "Dump debug data to *.stt file (t/f)? . . . . . .  t",
      "Display a random field to *.fld (t/f)? . . . . .  t 3 psi",
      "Plot displaced FE mesh to *.dis (t/f)? . . . . .  t 2",
      "Output soil force samples? . . . . . . . . . . .  f",
      "Number of elements in X and Y directions . . . .  40 30",
      "Element size in X and Y directions . . . . . . .  0.25 0.125",
      "Wall depth in elements [rough?]  . . . . . . . .  12 t",
      "Displacement increment, plastic tol, stress tol.  -2e-05 0.005 0.002",
      "Max displacement steps, max iterations . . . . .  60 400",
      "Cohesion mean/SD, dist, lower/upper/loc/scale  .  0 0 bounded 5 15 0.5 2",
      "Friction angle mean, SD, dist  . . . . . . . . .  30 5  lognormal",
      "Dilation mean/SD, dist, a, b, f(phi) . . . . . .  0 0 f(phi) 1 -1 sin",
      "Elastic modulus mean, SD, dist . . . . . . . . .  100000 20000 normal",
      "Poisson's ratio mean, SD, dist . . . . . . . . .  0.3 0 deterministic",
      "Unit weight mean, SD, dist . . . . . . . . . . .  20 6 lognormal",
      "Pressure coeff mean/SD, dist, a, b, f(phi) . . .  0 0 f(phi) 1 -1 tan",
      "Number of realizations . . . . . . . . . . . . .  500",
      "Generator seed (0 for random seed) . . . . . . .  1234",
      "Scale of fluctuation in X [and Y] directions . .  2.5 1.5",
      "Name of covariance function  . . . . . . . . . .  dlsep2",
      "",
      "Material Property Correlation Matrix Data",
      "=========================================",
      "Property 1    Property 2    Correlation",
      "----------    ----------    -----------",
      "   c              phi           -0.500000",
      "   phi            e             0.250000",
      "   e              gam           0.100000",
      "",
      "Show element boundaries  . . . . . . . . . . . .  f",
      "Show random field as background [log?] [prop?] .  t f gam",
      "Width of displaced mesh output plot in inches  .  5.5",
      "Number of soil property samples to take  . . . .  2",
      "Locations of samples: (x,y) index pairs  . . . .  3 4 10 12",
      "Output sampled soil properties to *.sam? . . . .  t",
  });
  // Open returns the messages it showed; an empty list means the file was read without complaint.
  EXPECT_TRUE(Open(text).empty());
  // The bounded line is written back with the mean read from the bounds.
  std::string expected = text;
  // The 16 characters "0 0 bounded 5 15" become "10 0 bounded 5 15": the mean of 0 is not kept,
  // and 10 lies midway between the bounds 5 and 15.
  expected.replace(expected.find("0 0 bounded 5 15"), 16, "10 0 bounded 5 15");
  EXPECT_EQ(SaveAs("out.dat"), expected);
  // Reading the written text back and saving it again must give the same bytes, so the rewrite
  // happens only once.
  EXPECT_TRUE(Open(expected, "out.dat").empty());
  EXPECT_EQ(SaveAs("again.dat"), expected);
}

TEST_F(WallFile, DefaultFileReadsBackToTheDefaults) {
  EXPECT_TRUE(Open(kGolden.text()).empty());
  // The text written from the defaults matches the default file byte for byte.
  EXPECT_EQ(form->DataFileText(), kGolden.text());
  // Opened with no file name given, the text yields a BaseName of the workspace path joined with
  // "in".
  EXPECT_EQ(form->BaseName, (ws.dir / "in").string());
}

TEST_F(WallFile, ReaderMessagesAndStopRules) {
  const std::string E = "Error: ";
  const std::vector<ReaderCase> cases = {
      {"empty file", "", {E + "Input file is empty. Using defaults."}},
      {"one line without LF", "Title only", {E + "Input file is empty. Using defaults."}},
      {"title only",
       "Title\n",
       {E + "Input file ends before 'echo data' flag. Using defaults for remainder of data."},
       [](const TForm1& f) { EXPECT_EQ(f.JobTitle, "Title"); }},
      {"ends before debug",
       kGolden.firstLines(3),
       {E + "Input file ends before 'dump debug' flag. Using defaults for remainder of data."}},
      {"ends before field plot",
       kGolden.firstLines(4),
       {E + "Input file ends before 'display first random field' flag. Using defaults for remainder of data."}},
      {"ends before mesh plot",
       kGolden.firstLines(5),
       {E + "Input file ends before 'display displaced mesh' flag. Using defaults for remainder of data."}},
      {"ends before reaction samples",
       kGolden.firstLines(6),
       {E + "Input file ends before 'output wall reaction samples' flag. Using defaults for remainder of data."}},
      {"ends before elements",
       kGolden.firstLines(7),
       {E + "Input file ended before number of elements. Using defaults for remainder of data."}},
      {"ends before element size",
       kGolden.firstLines(8),
       {E + "Input file ended before element dimensions. Using defaults for remainder of data."}},
      {"ends before wall",
       kGolden.firstLines(9),
       {E + "Input file ends before wall depth. Using defaults for remainder of data."}},
      {"ends before tolerances",
       kGolden.firstLines(10),
       {E + "Input file ends before displacement increment and tolerances. Using defaults for remainder of data."}},
      {"ends before steps",
       kGolden.firstLines(11),
       {E + "Input file ends before maximum displacement steps and iterations. Using defaults for remainder of data."}},
      {"ends before cohesion",
       kGolden.firstLines(12),
       {E + "Input file missing cohesion properties. Using defaults for remainder of data."}},
      {"ends after the covariance line",
       kGolden.firstLines(23),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.correlations.at(0, 1), 0.0f); }},
      {"ends after the table", kGolden.firstLines(29), {}},
      {"single element count",
       kGolden.withLine(8, "Number of elements in X and Y directions . . . .  40"),
       {},
       [](const TForm1& f) {
         // With only one count on the line, Nye is given the same value as Nxe.
         EXPECT_EQ(f.params.Nxe, 40);
         // Both counts are 40, although only one number was on the line.
         EXPECT_EQ(f.params.Nye, 40);
       }},
      {"no element count",
       kGolden.withLine(8, "Number of elements in X and Y directions . . . ."),
       {E + "Number of elements not specified in input file. Using defaults."}},
      {"bad element count",
       kGolden.withLine(8, "Number of elements in X and Y directions . . . .  many"),
       {E + "Error reading number of elements from input file. Please check input file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.Nxe, 32); }},
      {"bad element size",
       kGolden.withLine(9, "Element size in X and Y directions . . . . . . .  x"),
       {E + "Error reading element size from input file. Please check input file."}},
      {"no element size",
       kGolden.withLine(9, "Element size"),
       {E + "Element size not specified in input file. Using defaults."}},
      {"wall depth alone keeps roughness",
       kGolden.withLine(10, "Wall depth in elements [rough?]  . . . . . . . .  12"),
       {},
       [](const TForm1& f) {
         EXPECT_EQ(f.params.WallDepth, 12);
         // A wall depth without the roughness flag leaves WallRough at 0, so the flag is optional.
         EXPECT_EQ(f.params.WallRough, 0);
       }},
      {"rough wall",
       kGolden.withLine(10, "Wall depth in elements [rough?]  . . . . . . . .  12 t"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.WallRough, 1); }},
      {"no wall depth",
       kGolden.withLine(10, "Wall depth"),
       {E + "Wall depth not specified in input file. Using defaults."}},
      {"bad wall depth",
       kGolden.withLine(10, "Wall depth in elements [rough?]  . . . . . . . .  deep"),
       {E + "Error reading wall depth. Please check input data file."}},
      {"two tolerances",
       kGolden.withLine(11, "Displacement increment, plastic tol, stress tol.  -0.0001 0.005"),
       {},
       [](const TForm1& f) {
         EXPECT_EQ(f.params.DispInc, -0.0001f);
         EXPECT_EQ(f.params.PlastTol, 0.005f);
         // With two numbers on the line, the stress tolerance takes the plastic tolerance, 0.005.
         EXPECT_EQ(f.params.BearTol, 0.005f);
       }},
      {"one tolerance",
       kGolden.withLine(11, "Displacement increment, plastic tol, stress tol.  -0.0001"),
       {E + "Error reading displacement increment and tolerances. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.DispInc, -0.00001f); }},
      {"no tolerances",
       kGolden.withLine(11, "Displacement"),
       {E + "Displacement increment and tolerances not specified in input file. Using defaults."}},
      {"steps alone",
       kGolden.withLine(12, "Max displacement steps, max iterations . . . . .  60"),
       {E + "Error reading maximum displacement steps and iterations from input file. Using defaults."},
       [](const TForm1& f) { EXPECT_EQ(f.params.Maxst, 50); }},
      {"no steps",
       kGolden.withLine(12, "Max"),
       {E + "Maximum displacement steps and iterations not specified in input file. Using defaults."}},
      {"plot width not a number stops silently",
       kGolden.withLine(32, "Width of displaced mesh output plot in inches  .  wide"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.DumpSamp, 0); }},
      {"insufficient locations",
       kGolden.withLine(33, "Number of soil property samples to take  . . . .  2"),
       {E + "Insufficient sample locations specified to match number of samples. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.SampleSoil, 1); }},
      {"too few pairs",
       kGolden.withLines({{33, "Number of soil property samples to take  . . . .  3"},
                          {34, "Locations of samples: (x,y) index pairs  . . . .  1 2 3 4"}}),
       {E + "Error reading sample locations. Please check input data file."},
       [](const TForm1& f) {
         EXPECT_EQ(f.params.SampleX[1], 3);
         // Three samples are asked for but only two pairs are given. The pairs read so far are
         // kept: the second is (3, 4), at index 1.
         EXPECT_EQ(f.params.SampleY[1], 4);
       }},
      {"bad sample count",
       kGolden.withLine(33, "Number of soil property samples to take  . . . .  some"),
       {E + "Error reading number of soil property samples to take. Please check input data file."}},
  };
  // Each case is run on a fresh read, comparing the messages and then calling the case's check.
  korvel::testing::ExpectReaderCases(*this, cases);
}

// Samples are capped at 64 after a warning, but the locations box shows all 70 pairs as they were
// in the file.
TEST_F(WallFile, MoreThan64SamplesAreCappedAndTheBoxKeepsEveryPair) {
  auto lines = Lines(kGolden.text());
  lines[32] = "Number of soil property samples to take  . . . .  70";
  std::string pairs;
  // x runs k % 30 + 1 and y runs k % 20 + 1, so every pair stays inside 1..30 by 1..20. For
  // example, k = 1 gives "2 2".
  for (int k = 1; k <= 70; ++k) pairs += " " + std::to_string(k % 30 + 1) + " " + std::to_string(k % 20 + 1);
  lines[33] = "Locations of samples: (x,y) index pairs  . . . . " + pairs;
  EXPECT_EQ(Open(Join(lines)), (Shown{"Error: Warning: input file specifies too many sample points (limit is 64). "
                                      "Please check input data file."}));
  EXPECT_EQ(form->params.NumSamples, 64);
  // substr(1) drops the leading blank that the loop put before the first pair.
  EXPECT_EQ(form->get<forms::Edit>("SampLocBox").text(), pairs.substr(1));
  std::string saved = SaveAs("capped.dat");
  auto out = Lines(saved);
  // The save writes the capped count and only the first 64 pairs; the six extra pairs in the box
  // are dropped.
  EXPECT_EQ(out[32], "Number of soil property samples to take  . . . .  64");
  std::string first64;
  for (int k = 1; k <= 64; ++k) first64 += " " + std::to_string(k % 30 + 1) + " " + std::to_string(k % 20 + 1);
  EXPECT_EQ(out[33], "Locations of samples: (x,y) index pairs  . . . . " + first64);
}

TEST_F(WallFile, UnreadableFileKeepsTheDefaultsAndTheChosenPath) {
  // The open dialog is answered with a path to a file that does not exist.
  ws.dialogs.openAnswers.push_back((ws.dir / "missing.dat").string());
  form->FileOpenExecute();
  EXPECT_EQ(ws.dialogs.take(), (Shown{"OpenDialog", "Error: Unable to open " + (ws.dir / "missing.dat").string() +
                                                        ". Please check path and that the file exists."}));
  // BaseName keeps the program's default "stwall2d", while DataFileName still takes the chosen
  // path.
  EXPECT_EQ(form->BaseName, "stwall2d");
  EXPECT_EQ(form->DataFileName, (ws.dir / "missing.dat").string());
}

TEST_F(WallFile, BinaryAndDamagedBytesNeverCrashTheReader) {
  std::string binary;
  // 131 is odd, so over every run of 256 values of i each byte value appears once; the 4096 bytes
  // hold 16 such runs.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 131 + 7) % 256));
  std::string nul = kGolden.text();
  // The NUL replaces byte 60, which falls inside the default text.
  nul[60] = '\0';
  std::string cr = kGolden.text();
  for (char& ch : cr)
    if (ch == '\n') ch = '\r';
  for (const std::string& text :
       {binary, nul, cr, std::string(1 << 20, 'x'), kGolden.text().substr(0, kGolden.text().size() - 1)}) {
    Open(text);
    // Whatever the reader makes of these bytes, reading is never counted as a user change.
    EXPECT_FALSE(form->FormChanged);
  }
}

}  // namespace
}  // namespace korvel::stwall2d
