// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The demo engine run as the front-end runs it, on data files written by
// hand in the gstwall2d layout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/process.h"
#include "core/summary.h"
#include "demo/formats.h"
#include "demo/scratch_dir.h"
#include "support/paths.h"

namespace korvel::demo {
namespace {

using testing_support::ScratchDir;

// The values a test changes; the rest are the front-end's defaults.
struct DataFile {
  // Each field is the text written after its label in text(); a test overwrites the fields it
  // needs before writing the file.
  std::string fieldPlot = "f 1 c";
  std::string meshPlot = "f 1";
  std::string dumpReact = "t";
  std::string elements = "32 32";
  std::string sizes = "0.1 0.1";
  std::string wall = "16 f";
  std::string cohesion = "0 0 deterministic";
  std::string friction = "0.57735 0.173205 tlognormal";
  std::string unitWeight = "20 6 lognormal";
  std::string nsim = "100";
  std::string seed = "0";
  std::string correlations;  // entry lines of the table
  std::string numSamples = "0";
  std::string locations;
  std::string dumpSamp = "f";

  // Produces the whole data file: a title line, then each label followed by two spaces and its
  // value, in the fixed order the engine's reader walks. Values a test never changes are written
  // literally here.
  std::string text() const {
    std::string t = "Active Earth Pressure Analysis\n";
    // Captures t by reference, so each call appends one line in the order the calls are made.
    auto line = [&](const char* label, const std::string& value) { t += std::string(label) + "  " + value + "\n"; };
    line("Echo input data to stats file (t/f)? . . . . . .", "t");
    line("Report progress to standard output (t/f)?. . . .", "f");
    line("Dump debug data to *.stt file (t/f)? . . . . . .", "f");
    line("Display a random field to *.fld (t/f)? . . . . .", fieldPlot);
    line("Plot displaced FE mesh to *.dis (t/f)? . . . . .", meshPlot);
    line("Output soil force samples? . . . . . . . . . . .", dumpReact);
    line("Number of elements in X and Y directions . . . .", elements);
    line("Element size in X and Y directions . . . . . . .", sizes);
    line("Wall depth in elements [rough?]  . . . . . . . .", wall);
    line("Displacement increment, plastic tol, stress tol.", "-1e-05 0.001 0.001");
    line("Max displacement steps, max iterations . . . . .", "50 300");
    line("Cohesion mean, SD, dist  . . . . . . . . . . . .", cohesion);
    line("Friction angle mean, SD, dist  . . . . . . . . .", friction);
    line("Dilation angle mean, SD, dist  . . . . . . . . .", "0 0 deterministic");
    line("Elastic modulus mean, SD, dist . . . . . . . . .", "100000 0 deterministic");
    line("Poisson's ratio mean, SD, dist . . . . . . . . .", "0.3 0 deterministic");
    line("Unit weight mean, SD, dist . . . . . . . . . . .", unitWeight);
    line("Pressure coeff mean/SD, dist, a, b, f(phi) . . .", "0 0 f(phi) 1 -1 1");
    line("Number of realizations . . . . . . . . . . . . .", nsim);
    line("Generator seed (0 for random seed) . . . . . . .", seed);
    line("Scale of fluctuation in X [and Y] directions . .", "1 1");
    line("Name of covariance function  . . . . . . . . . .", "dlavx2");
    t += "\nMaterial Property Correlation Matrix Data\n=========================================\n"
         "Property 1    Property 2    Correlation\n----------    ----------    -----------\n";
    // The table entries go straight under the dashed header; with no entries this leaves a blank
    // line before the next label.
    t += correlations + "\n";
    line("Show element boundaries  . . . . . . . . . . . .", "t");
    line("Show random field as background [log?] [prop?] .", "t t c");
    line("Width of displaced mesh output plot in inches  .", "4");
    line("Number of soil property samples to take  . . . .", numSamples);
    // No separator follows this label, so a locations value must start with its own space, as " 5
    // 5 10 3" does.
    t += "Locations of samples: (x,y) index pairs  . . . . " + locations + "\n";
    line("Output sampled soil properties to *.sam? . . . .", dumpSamp);
    return t;
  }
};

// The engine's exit status, and everything it wrote to the output callback joined in arrival
// order.
struct EngineRun {
  int status = 0;
  std::string output;
};

// Runs the built stwall2d with the data file name as its only argument and the scratch folder as
// its working folder, so run.cap, run.stt and the other outputs land beside run.dat.
EngineRun RunEngine(const ScratchDir& dir, const std::string& dataFile) {
  Command c;
  c.program = KorvelDemoToolDir() + "/stwall2d";
  c.args = {dataFile};
  c.workDir = dir.path().string();
  c.display = "stwall2d " + dataFile;
  EngineRun r;
  r.status = RunAndWait(c, [&](const std::string& s) { r.output += s; });
  return r;
}

// getline drops the newline, so a trailing newline adds no empty last element and an empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Counts lines holding anything besides spaces and tabs; "a\n\n b\n" gives 2, so blank lines never
// count as records.
std::size_t Records(const std::string& text) {
  std::size_t n = 0;
  for (const auto& l : Lines(text))
    if (l.find_first_not_of(" \t") != std::string::npos) ++n;
  return n;
}

// What the front-end's summary window would show of the statistics file.
SummaryResult Summary(const ScratchDir& dir) {
  // EXPECT_TRUE records a failure without stopping the test; the empty SummaryResult returned then
  // makes the later Contains checks fail rather than dereference nothing.
  auto r = ExtractSummaryFile(dir.file("run.stt"), SummaryVariant::Standard);
  EXPECT_TRUE(r);
  return r.value_or(SummaryResult{});
}

// True when text occurs anywhere inside any one line, not only as a whole line.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(DemoEngine, DeterministicSoilGivesTheRankineValuesInEveryRealisation) {
  ScratchDir dir;
  DataFile d;
  // Twenty elements of 0.3 make the mesh 6 across, and ten elements of wall reach down 3.
  d.elements = "20 20";
  d.sizes = "0.3 0.3";
  d.wall = "10";                                // H = 3
  d.friction = "30 0  deterministic";           // phi itself, 30 degrees
  d.unitWeight = "18 0 deterministic";
  d.nsim = "5";
  d.seed = "7";
  dir.write("run.dat", d.text());
  EngineRun r = RunEngine(dir, "run.dat");
  ASSERT_EQ(r.status, 0) << r.output;

  // Ka = 1/3: reaction 18 * 9 / 6 = 27, moment 27 * 3 / 3 = 27.
  const auto cap = Lines(dir.read("run.cap"));
  // One line per realisation, so nsim 5 gives exactly five.
  ASSERT_EQ(cap.size(), 5u);
  // Every line is identical because each soil property has SD 0, so no realisation differs from
  // another.
  for (const auto& l : cap) EXPECT_EQ(l, "2.700000e+01  2.700000e+01");

  SummaryResult s = Summary(dir);
  EXPECT_EQ(s.outcome, SummaryOutcome::Shown);
  EXPECT_TRUE(Contains(s.lines, "Initial generator seed = 7"));
  EXPECT_TRUE(Contains(s.lines, "Statistics based on 5 realizations"));
  EXPECT_TRUE(Contains(s.lines, "not finite-element results"));
  EXPECT_FALSE(Contains(s.lines, "Warning"));
  // The defaults leave sample, field and mesh output off ("f"), so only run.cap and run.stt are
  // expected.
  EXPECT_FALSE(dir.exists("run.sam"));
  EXPECT_FALSE(dir.exists("run.fld"));
  EXPECT_FALSE(dir.exists("run.dis"));

  const std::string stt = dir.read("run.stt");
  // rfind with position 0 can only match at the start, so this checks that the file begins with
  // the header.
  EXPECT_EQ(stt.rfind("KORVEL demo engine stwall2d\n", 0), 0u);
  EXPECT_NE(stt.find("Input data as read:"), std::string::npos);  // EchoData
}

TEST(DemoEngine, RandomRunWritesEveryRequestedOutputReproducibly) {
  ScratchDir dir;
  DataFile d;
  d.fieldPlot = "t 2 phi";
  d.meshPlot = "t 1";
  d.cohesion = "5 2 lognormal";
  // One table entry, between cohesion and friction angle; cohesion is made random so the entry has
  // two random properties to join.
  d.correlations = "   c              phi           -0.500000\n";
  d.nsim = "50";
  d.seed = "12345";
  d.numSamples = "2";
  // Two (x,y) index pairs, (5,5) and (10,3), both inside the default 32 by 32 mesh.
  d.locations = " 5 5 10 3";
  d.dumpSamp = "t";
  dir.write("run.dat", d.text());
  ASSERT_EQ(RunEngine(dir, "run.dat").status, 0);

  const std::string cap = dir.read("run.cap");
  EXPECT_EQ(Records(cap), 50u);
  std::string error;
  EXPECT_TRUE(ParseSampleColumn(cap, 4, error)) << error;  // Rankine columns with sampling
  const std::string sam = dir.read("run.sam");
  // Fifty realisations times two sampling positions.
  EXPECT_EQ(Records(sam), 100u);  // two samples a realisation
  auto phi = ParseSampleColumn(sam, 1, error);
  ASSERT_TRUE(phi) << error;
  for (double v : *phi) {
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 90.0);
  }

  auto field = ReadField(dir.file("run.fld"), error);
  ASSERT_TRUE(field) << error;
  // The field follows the default element count of 32 in X.
  EXPECT_EQ(field->nx, 32);
  EXPECT_EQ(field->property, "phi");
  // The displaced mesh plot is checked only for its PostScript header.
  EXPECT_EQ(dir.read("run.dis").rfind("%!PS-Adobe-3.0", 0), 0u);

  SummaryResult s = Summary(dir);
  EXPECT_EQ(s.outcome, SummaryOutcome::Shown);
  EXPECT_TRUE(Contains(s.lines, "Rankine reaction (sampled soil)"));

  // The same seed gives the same realisations.
  ASSERT_EQ(RunEngine(dir, "run.dat").status, 0);
  EXPECT_EQ(dir.read("run.cap"), cap);
}

TEST(DemoEngine, SeedZeroTakesOneFromTheClockAndReportsIt) {
  ScratchDir dir;
  DataFile d;
  // The seed stays at its default "0", which asks the engine to choose one.
  d.nsim = "3";
  dir.write("run.dat", d.text());
  ASSERT_EQ(RunEngine(dir, "run.dat").status, 0);
  const std::string stt = dir.read("run.stt");
  auto at = stt.find("Initial generator seed = ");
  ASSERT_NE(at, std::string::npos);
  // 25 is the length of "Initial generator seed = ", so atol reads the number that follows it, and
  // it must be positive.
  EXPECT_GT(std::atol(stt.c_str() + at + 25), 0);
}

TEST(DemoEngine, WarningsForNothingToSimulateAndForSamplesOutsideTheMesh) {
  ScratchDir dir;
  DataFile d;
  d.nsim = "0";
  dir.write("run.dat", d.text());
  // A stale run.fld that this run, with field output off, is expected to remove.
  dir.write("run.fld", "left over from an earlier run\n");
  ASSERT_EQ(RunEngine(dir, "run.dat").status, 0);
  SummaryResult s = Summary(dir);
  EXPECT_EQ(s.outcome, SummaryOutcome::Shown);
  EXPECT_TRUE(Contains(s.lines, "Warning: the number of realizations is 0"));
  EXPECT_TRUE(Contains(s.lines, "Statistics based on 0 realizations"));
  // With zero realisations nothing is sampled, so no run.cap is written.
  EXPECT_FALSE(dir.exists("run.cap"));
  EXPECT_FALSE(dir.exists("run.fld"));  // not this run's

  d.nsim = "4";
  d.numSamples = "2";
  // The first pair's x of 40 lies beyond the 32 elements, so the engine clamps it to 32; the
  // second pair, (3,3), stays inside.
  d.locations = " 40 5 3 3";
  dir.write("run.dat", d.text());
  ASSERT_EQ(RunEngine(dir, "run.dat").status, 0);
  s = Summary(dir);
  EXPECT_TRUE(Contains(s.lines, "Warning: sampling positions outside the mesh"));
  EXPECT_TRUE(Contains(s.lines, "sample #0 at (40,5) moved to (32,5)"));
}

TEST(DemoEngine, ReaderMessagesThatDoNotStopTheReadingBecomeAWarning) {
  ScratchDir dir;
  DataFile d;
  d.nsim = "2";
  // Not a number: the reader reports it but goes on, and the run still completes its two
  // realisations.
  d.elements = "many";
  dir.write("run.dat", d.text());
  ASSERT_EQ(RunEngine(dir, "run.dat").status, 0);
  SummaryResult s = Summary(dir);
  EXPECT_TRUE(Contains(s.lines, "Warning: the data file reader reported:"));
  EXPECT_TRUE(Contains(s.lines, "Error reading number of elements from input file. Please check input file."));
  EXPECT_TRUE(Contains(s.lines, "Statistics based on 2 realizations"));
}

TEST(DemoEngine, UnreadableInputEndsWithAnErrorReportAndANonZeroStatus) {
  ScratchDir dir;
  // No data file at all.
  EngineRun r = RunEngine(dir, "run.dat");
  EXPECT_NE(r.status, 0);
  SummaryResult s = Summary(dir);
  EXPECT_EQ(s.outcome, SummaryOutcome::Shown);  // the report explains
  EXPECT_TRUE(Contains(s.lines, "Error: the data file run.dat could not be read:"));
  EXPECT_TRUE(Contains(s.lines, "Unable to open run.dat."));

  // A file that stops in the property lines.
  DataFile d;
  // An unknown distribution name stops the reading, so no statistics section is written.
  d.cohesion = "0 0 weird";
  dir.write("run.dat", d.text());
  r = RunEngine(dir, "run.dat");
  EXPECT_NE(r.status, 0);
  s = Summary(dir);
  EXPECT_TRUE(Contains(s.lines, "Error: unknown distribution type specified for cohesion."));
  EXPECT_FALSE(Contains(s.lines, "Statistics based on"));

  // A wall that does not reach into the soil.
  d.cohesion = "0 0 deterministic";
  d.wall = "0";
  dir.write("run.dat", d.text());
  EXPECT_NE(RunEngine(dir, "run.dat").status, 0);
  EXPECT_TRUE(Contains(Summary(dir).lines, "Error: the wall must extend at least one element down"));
}

}  // namespace
}  // namespace korvel::demo
