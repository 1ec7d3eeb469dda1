// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The 3D pillar data file: the hand-written default file, a round trip,
// the reader's messages and stop rules (the plotted plane, the three-value
// lines and the element type above all), and the plane the writer gives a
// mesh one element wide.
#include <gtest/gtest.h>

#include <functional>

#include "stcol3d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/readercases.h"
#include "support/text.h"

namespace korvel::stcol3d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// The hand-written default file. firstLines(n) keeps its first n lines, and withLine or withLines
// swap in given 1-based lines. Every reader case below is built from it in one of these two ways.
const korvel::testing::GoldenFile kGolden{"gstcol3d"};

// Each label is padded to the width the writer uses, so a label plus the values forms a whole
// data-file line in the layout the round-trip text shows. Saved lines are compared against label
// plus values, so a change in padding breaks those comparisons.
const std::string kPlotLabel = "Display random field? [realization][prop][plane]  ";
const std::string kCountLabel = "Number of elements in X, Y, Z directions . . . .  ";
const std::string kSizeLabel = "Element size in X, Y, and Z directions . . . . .  ";
const std::string kNodesLabel = "Number of nodes per element (8 or 20)  . . . . .  ";
const std::string kScaleLabel = "Correlation length in X, Y, and Z directions . .  ";

// The fixture adds nothing of its own. form, ws, Open, SaveAs, Execute, Text and Type come from
// the FormDriver<TForm1> base.
class Col3dFile : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {
 protected:
};

// Save before any Open writes the form's start-up record, and that must equal the golden text byte
// for byte. The same text must then open with no message, and DataFileText must give it back, so
// the default record, the reader and the writer agree.
TEST_F(Col3dFile, SaveAtStartUpWritesTheDefaultFile) {
  Execute("FileSave");
  EXPECT_EQ(Workspace::read(ws.dir / "col3d.dat"), kGolden.text());
  EXPECT_TRUE(Open(kGolden.text()).empty());
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

// Almost every line holds a value other than the default. A field the reader skips or the writer
// formats differently then shows up as a byte difference on the save.
TEST_F(Col3dFile, WriteReadWriteGivesIdenticalBytes) {
  const std::string text = Join({
      "A square pillar",
      "Echo input data to *.stt file (t/f)? . . . . . .  f",
      "Report progress to standard output (t/f)?. . . .  t",
      "Dump debug data to *.stt file (t/f)? . . . . . .  t",
      "Display random field? [realization][prop][plane]  t 3 e 0 5 0",
      "Normalize pillar capacity (/det)?. . . . . . . .  t",
      "Output pillar capacity samples?. . . . . . . . .  f",
      "Number of elements in X, Y, Z directions . . . .  10 12 14",
      "Element size in X, Y, and Z directions . . . . .  0.250000 0.125000 0.200000",
      "Number of nodes per element (8 or 20)  . . . . .  20",
      "Displacement increment, plastic tol, bearing tol  0.002 0.005 0.01",
      "Max displacement steps, max iterations . . . . .  60 400",
      "Cohesion mean/SD, dist, lower/upper/loc/scale  .  100 0 bounded 80 120 0.5 2",
      "Friction angle mean, SD, dist  . . . . . . . . .  30 3  normal",
      "Dilation angle mean, SD, dist  . . . . . . . . .  5 0 deterministic",
      "Elastic modulus mean, SD, dist . . . . . . . . .  100000 20000 lognormal",
      "Poisson's ratio mean, SD, dist . . . . . . . . .  0.3 0 deterministic",
      "Number of realizations . . . . . . . . . . . . .  500",
      "Generator seed (0 for random seed) . . . . . . .  1234",
      "Correlation length in X, Y, and Z directions . .  2.500000 1.500000 0.500000",
      "Name of covariance function  . . . . . . . . . .  dlsfr3",
      "",
      "Material Property Correlation Matrix Data",
      "=========================================",
      "Property 1    Property 2    Correlation",
      "----------    ----------    -----------",
      "   c              phi           -0.500000",
      "   phi            e             0.250000",
      "",
  });
  // Open returns the messages it showed, so an empty Shown means a clean read. The save must then
  // reproduce the input exactly.
  EXPECT_EQ(Open(text), Shown{});
  EXPECT_EQ(SaveAs("out.dat"), text);
  // These are the controls the read has to set. A 20-node element selects item 1 of the group. The
  // triple 0 5 0 has its only non-zero part in y, so the plane box holds item 1 with index 5, and
  // it is enabled because the flag is t. dlsfr3 is item 4 of the covariance list.
  EXPECT_EQ(form->get<forms::RadioGroup>("ElTypeGroup").itemIndex(), 1);
  EXPECT_EQ(form->get<forms::ComboBox>("PltFldPlaneBox").itemIndex(), 1);
  EXPECT_EQ(Text("PltFldIndexBox"), "5");
  EXPECT_TRUE(form->find("PltFldPlaneBox")->enabled());
  EXPECT_EQ(form->get<forms::ComboBox>("VarFncBox").itemIndex(), 4);
}

using ReaderCase = korvel::testing::ReaderCase<TForm1>;

// The plane the record and the controls hold.
void ExpectPlane(const TForm1& f, int32_t index, int32_t axis) {
  // Both the record fields and the two controls are checked, so a reader that sets one side
  // without the other fails here.
  EXPECT_EQ(f.params.PltFldIndex, index);
  EXPECT_EQ(f.params.PltFldPlane, axis);
  EXPECT_EQ(f.get<forms::Edit>("PltFldIndexBox").text(), std::to_string(index));
  EXPECT_EQ(f.get<forms::ComboBox>("PltFldPlaneBox").itemIndex(), axis);
}

// All three counts are checked in the record, but only the z box among the controls. The z box is
// the one filled from a repeated value when the line gives fewer than three.
void ExpectCounts(const TForm1& f, int32_t x, int32_t y, int32_t z) {
  EXPECT_EQ(f.params.Nxe, x);
  EXPECT_EQ(f.params.Nye, y);
  EXPECT_EQ(f.params.Nze, z);
  EXPECT_EQ(f.get<forms::Edit>("NzeBox").text(), std::to_string(z));
}

// Each case gives a name, a file text, the messages Open should show in order, and optionally a
// check run on the form afterwards.
TEST_F(Col3dFile, ReaderMessagesAndStopRules) {
  const std::string E = "Error: ";
  // Every stop message ends with this suffix. From that point the remaining fields keep their
  // defaults.
  const std::string using_ = " Using defaults for remainder of data.";
  // This message is expected only while the plot flag is on. The same short triple with the flag
  // off reads silently.
  const std::string incomplete = E + "Incomplete plot plane specification on line 5 of the data file. Using default.";
  // Unlike the incomplete message, this one is expected even with the plot off, when all three
  // components are zero.
  const std::string noComponent =
      E + "Plot plane specification on line 5 does not have a non-zero component. Using default plot plane.";
  // A file cut by firstLines(n) ends just before line n+1, and the message names that line's
  // entry. For example, firstLines(4) ends before the plot line. Ending inside the table head is
  // not an error.
  const std::vector<ReaderCase> cases = {
      // Where the file ends.
      {"ends before the plot line",
       kGolden.firstLines(4),
       {E + "Input file ends before 'display first random field' flag." + using_}},
      {"ends before the normalise flag",
       kGolden.firstLines(5),
       {E + "Input file ends before 'normalize pillar capacity' flag." + using_}},
      {"ends before the samples flag",
       kGolden.firstLines(6),
       {E + "Input file ends before 'output pillar capacity samples' flag." + using_}},
      {"ends before the element counts",
       kGolden.firstLines(7),
       {E + "Input file ended before number of elements." + using_}},
      {"ends before the element sizes",
       kGolden.firstLines(8),
       {E + "Input file ended before element dimensions." + using_}},
      {"ends before the element type",
       kGolden.firstLines(9),
       {E + "Input file ends before 'number of nodes per element' entry." + using_}},
      {"ends before the increment",
       kGolden.firstLines(10),
       {E + "Input file ends before displacement increment and tolerances." + using_}},
      {"ends before the step limits",
       kGolden.firstLines(11),
       {E + "Input file ends before maximum displacement steps and iterations." + using_}},
      {"ends before the cohesion", kGolden.firstLines(12), {E + "Input file missing cohesion properties." + using_}},
      {"ends before Poisson's ratio",
       kGolden.firstLines(16),
       {E + "Input file missing Poisson's ratio properties." + using_}},
      {"ends before the realisations",
       kGolden.firstLines(17),
       {E + "Input file ends before number of realizations entry." + using_}},
      {"ends before the correlation lengths",
       kGolden.firstLines(19),
       {E + "Input file ends before correlation lengths entry." + using_}},
      {"ends before the covariance name",
       kGolden.firstLines(20),
       {E + "Input file ends before covariance function name." + using_}},
      {"ends in the table head", kGolden.firstLines(24), {}},

      // Line 5: the plane triple.
      {"plane across y",
       kGolden.withLine(5, kPlotLabel + "t 1 c 0 5 0"),
       {},
       [](const TForm1& f) {
         // For "0 5 0", the first non-zero component picks the axis and gives the index: y at 5.
         // The index box is enabled because the flag is t.
         ExpectPlane(f, 5, kYAxis);
         EXPECT_TRUE(f.find("PltFldIndexBox")->enabled());
       }},
      {"plane across z, first non-zero wins",
       kGolden.withLine(5, kPlotLabel + "t 1 c 0 0 7"),
       {},
       [](const TForm1& f) { ExpectPlane(f, 7, kZAxis); }},
      {"x before y",
       kGolden.withLine(5, kPlotLabel + "t 1 c 3 4 0"),
       {},
       [](const TForm1& f) { ExpectPlane(f, 3, kXAxis); }},
      {"no plane: half of the x count after line 8",
       kGolden.withLines({{5, kPlotLabel + "t 1 phi"}, {8, kCountLabel + "12 6 4"}}),
       {},
       [](const TForm1& f) {
         // With no triple on the plot line, the plane is set only after the count line is read: x
         // at half of the x count, so 12 gives 6. The property "phi" read before the missing
         // triple is kept.
         ExpectPlane(f, 6, kXAxis);
         EXPECT_STREQ(f.params.Sim.PltFldType, "phi");
       }},
      {"one element in x still plots node 1",
       kGolden.withLines({{5, kPlotLabel + "t 1 c"}, {8, kCountLabel + "1 6 4"}}),
       {},
       [](const TForm1& f) { ExpectPlane(f, 1, kXAxis); }},
      {"no value on line 5",
       kGolden.withLines({{5, "Display random field? [realization][prop][plane]"}, {8, kCountLabel + "10"}}),
       {},
       [](const TForm1& f) { ExpectPlane(f, 5, kXAxis); }},
      {"incomplete plane with the plot on",
       kGolden.withLines({{5, kPlotLabel + "t 1 c 0 5"}, {8, kCountLabel + "10"}}),
       {incomplete},
       [](const TForm1& f) { ExpectPlane(f, 5, kXAxis); }},
      {"incomplete plane with the plot off", kGolden.withLine(5, kPlotLabel + "f 1 c 3"), {}},
      {"zero plane, plot off",
       kGolden.withLine(5, kPlotLabel + "f 1 c 0 0 0"),
       {noComponent},
       [](const TForm1& f) { ExpectPlane(f, 8, kXAxis); }},
      {"unknown property, then the plane",
       kGolden.withLine(5, kPlotLabel + "t 1 x 0 2 0"),
       {E + "Unknown soil property type to display as a random field. Should be one of c, phi, psi, e, or v. Trying "
            "cohesion."},
       [](const TForm1& f) {
         // The unknown property x falls back to c, and reading does not stop there. The triple 0 2
         // 0 after it still gives y at 2, with no further message.
         EXPECT_STREQ(f.params.Sim.PltFldType, "c");
         ExpectPlane(f, 2, kYAxis);
       }},
      {"an element count line that does not read keeps the plane",
       kGolden.withLines({{5, kPlotLabel + "t 1 c"}, {8, kCountLabel + "many"}}),
       {E + "Error reading number of elements from input file. Please check input file."},
       [](const TForm1& f) { ExpectPlane(f, 8, kXAxis); }},

      // The three-value lines.
      {"one count for all three",
       kGolden.withLine(8, kCountLabel + "12"),
       {},
       [](const TForm1& f) { ExpectCounts(f, 12, 12, 12); }},
      {"two counts: z takes y",
       kGolden.withLine(8, kCountLabel + "12 6"),
       {},
       [](const TForm1& f) { ExpectCounts(f, 12, 6, 6); }},
      {"no counts",
       kGolden.withLine(8, "Number of elements"),
       {E + "Number of elements not specified in input file. Using defaults."},
       [](const TForm1& f) { ExpectCounts(f, 16, 16, 20); }},
      {"two sizes: z takes y",
       kGolden.withLine(9, kSizeLabel + "0.2 0.3"),
       {},
       [](const TForm1& f) {
         // From "0.2 0.3", x takes 0.2 and z repeats y's 0.3. The z box shows "0.3", not a padded
         // form.
         EXPECT_EQ(f.params.XDimen, 0.2f);
         EXPECT_EQ(f.params.ZDimen, 0.3f);
         EXPECT_EQ(f.get<forms::Edit>("ZDimenBox").text(), "0.3");
       }},
      {"no sizes",
       kGolden.withLine(9, "Element size"),
       {E + "Element size not specified in input file. Using defaults."}},
      {"sizes that do not read",
       kGolden.withLine(9, kSizeLabel + "wide"),
       {E + "Error reading element size from input file. Please check input file."}},
      {"one correlation length for all three",
       kGolden.withLine(20, kScaleLabel + "2.5"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.Sim.ZScale, 2.5f); }},
      {"two correlation lengths: z takes y",
       kGolden.withLine(20, kScaleLabel + "4 2"),
       {},
       [](const TForm1& f) {
         // From "4 2", z repeats y's 2. The box shows "2", with no decimals.
         EXPECT_EQ(f.params.Sim.XScale, 4.0f);
         EXPECT_EQ(f.params.Sim.ZScale, 2.0f);
         EXPECT_EQ(f.get<forms::Edit>("ZScaleBox").text(), "2");
       }},

      // The element type.
      {"20 nodes",
       kGolden.withLine(10, kNodesLabel + "20"),
       {},
       [](const TForm1& f) {
         // A 20-node count selects item 1 of the group. Item 0 is 8 nodes.
         EXPECT_EQ(f.params.ElType, 20);
         EXPECT_EQ(f.get<forms::RadioGroup>("ElTypeGroup").itemIndex(), 1);
       }},
      {"27 nodes",
       kGolden.withLine(10, kNodesLabel + "27"),
       {E + "The number of elements per node must be either 8 or 20. Please check input file. Using default value "
            "of 8 nodes per element."},
       [](const TForm1& f) {
         // 27 is refused with a message, and the record and the group fall back to 8 nodes, item
         // 0.
         EXPECT_EQ(f.params.ElType, 8);
         EXPECT_EQ(f.get<forms::RadioGroup>("ElTypeGroup").itemIndex(), 0);
       }},
      {"no node count",
       kGolden.withLine(10, "Number of nodes per element"),
       {E + "Number of nodes per element not specified in input file. Using default."}},
      {"node count that does not read",
       kGolden.withLine(10, kNodesLabel + "eight"),
       {E + "Error reading number of nodes per element. Please check input file."}},

      // Solver lines, properties, covariance.
      {"two tolerances",
       kGolden.withLine(11, "Displacement increment, plastic tol, bearing tol  0.002 0.01"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.BearTol, 0.01f); }},
      {"one tolerance value",
       kGolden.withLine(11, "Displacement increment, plastic tol, bearing tol  0.002"),
       {E + "Error reading displacement increment and tolerances. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.DispInc, 0.001f); }},
      {"one step limit",
       kGolden.withLine(12, "Max displacement steps, max iterations . . . . .  60"),
       {E + "Error reading maximum displacement steps and iterations from input file. Using defaults."}},
      {"blank before lognormal clears tan(phi)",
       kGolden.withLine(14, "Friction angle mean, SD, dist  . . . . . . . . .  30 3  lognormal"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.TanPhi, 0); }},
      {"bounded cohesion with six numbers stops",
       kGolden.withLines({{13, "Cohesion mean/SD, dist, lower/upper/loc/scale  .  100 0 bounded 80 120 0.5"},
                          {18, "Number of realizations . . . . . . . . . . . . .  50"}}),
       {E + "Too few parameters specified for bounded cohesion distribution. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.Sim.Nsim, 1000); }},
      {"2D covariance name",
       kGolden.withLine(21, "Name of covariance function  . . . . . . . . . .  dlavx2"),
       {E + "Unknown covariance function name. Please check input file."}},
  };
  // Runs every case above against this fixture.
  korvel::testing::ExpectReaderCases(*this, cases);
}

// A file that ends before the element counts keeps the plane the record
// and the box had: no question about the plane at the next save, which
// writes the default plane.
TEST_F(Col3dFile, FileEndingBeforeTheCountsKeepsTheShownPlane) {
  // The plot line keeps its flag and property but has no triple. Cutting the file to six lines
  // means the count line, which would set the default plane, is never read.
  auto lines = Lines(kGolden.withLine(5, kPlotLabel + "t 1 c"));
  lines.resize(6);
  EXPECT_EQ(Open(Join(lines)),
            Shown{"Error: Input file ends before 'output pillar capacity samples' flag. Using defaults for remainder "
                  "of data."});
  // The plane stays at 8, half of the default x count 16, in both the record and the box. The save
  // therefore writes the x plane as "8 0 0". at(4) is the fifth line, the plot line.
  EXPECT_EQ(form->params.PltFldIndex, 8);
  EXPECT_EQ(Text("PltFldIndexBox"), "8");
  EXPECT_EQ(Lines(SaveAs("out.dat")).at(4), kPlotLabel + "t 1 c 8 0 0");
}

// With the plot off, a mesh one element wide is written with node 1 of x,
// which the reader takes back without a message.
TEST_F(Col3dFile, OneElementInXWritesNodeOne) {
  // With one element in x the writer gives node 1 of x, and reading that back shows no message and
  // restores index 1.
  Type("NxeBox", "1");
  EXPECT_EQ(Lines(SaveAs("out.dat")).at(4), kPlotLabel + "f 1 c 1 0 0");
  EXPECT_EQ(Open(Workspace::read(ws.dir / "out.dat")), Shown{});
  EXPECT_EQ(form->params.PltFldIndex, 1);
}

// An unknown covariance name stays in the record until the boxes are read:
// the next save writes the list's choice.
TEST_F(Col3dFile, UnknownCovarianceIsReplacedByTheListsChoice) {
  // The unknown name gives one message, yet the record keeps the text exactly as read. The save
  // takes the name from the list instead, so the output equals the golden file.
  EXPECT_EQ(Open(kGolden.withLine(21, "Name of covariance function  . . . . . . . . . .  DLSEP3")),
            Shown{"Error: Unknown covariance function name. Please check input file."});
  EXPECT_STREQ(form->params.Sim.VarFnc, "DLSEP3");
  EXPECT_EQ(SaveAs("out.dat"), kGolden.text());
}

}  // namespace
}  // namespace korvel::stcol3d
