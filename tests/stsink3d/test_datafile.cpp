// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The 3D settlement data file: a round trip, the plot lines with their
// plane triples and lower-case flags, the reader's messages and stop rules
// as a table, and the correlation-length line that ends the reading with a
// notice that the rest of the file was not read.
#include <gtest/gtest.h>

#include <functional>

#include "stsink3d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/readercases.h"
#include "support/text.h"

namespace korvel::stsink3d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// The default 3D data file, compared byte for byte after each save.
const korvel::testing::GoldenFile kGolden{"gstsink3d"};

// Line prefixes, each label padded with dots and followed by two spaces. The values are appended
// after them.
constexpr const char* kFieldLine = "Display log-E field (t/f)? . . . . . . . . . . .  ";
constexpr const char* kMeshLine = "Display displaced FE mesh (t/f)? . . . . . . . .  ";
constexpr const char* kCount = "Number of rigid footings (max 5) . . . . . . . .  ";
// Builds footing line k (1-based) with the given values after the label.
std::string Footing(int k, const std::string& values) {
  return std::to_string(k) + ": x-start, x-end, y-start, y-end, load, sd . .  " + values;
}
// The default file with its footing lines (24 to 26) replaced.
std::string WithFootings(const std::vector<std::string>& footings, bool plotting = true) {
  auto lines = Lines(kGolden.text());
  std::vector<std::string> out(lines.begin(), lines.begin() + 23);
  out.insert(out.end(), footings.begin(), footings.end());
  if (plotting) out.insert(out.end(), lines.begin() + 26, lines.end());
  return Join(out);
}

class Sink3dFile : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {};

// A save straight after start-up writes the golden text exactly. Opening that text shows no
// message, and DataFileText gives it back unchanged.
TEST_F(Sink3dFile, SaveAtStartUpWritesTheDefaultFile) {
  Execute("FileSave");
  EXPECT_EQ(Workspace::read(ws.dir / "2rigid.dat"), kGolden.text());
  EXPECT_TRUE(Open(kGolden.text()).empty());
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

// The plot triples "0 10 0" and "0 0 7" choose planes Y and Z. The count is 1, and dropping the
// second footing line keeps the file in step, so Open shows nothing and SaveAs returns identical
// bytes.
TEST_F(Sink3dFile, WriteReadWriteGivesIdenticalBytes) {
  auto lines = Lines(kGolden.text());
  lines[0] = "One footing, planes across y and z";
  lines[4] = kFieldLine + std::string("t 3 0 10 0");
  lines[5] = kMeshLine + std::string("t 2 0 0 7");
  lines[7] = "Output effective (block) E values (t/f)? . . . .  t";
  lines[10] = "Number of elements in X, Y, Z directions . . . .  40 30 20";
  lines[11] = "Element size in X, Y, and Z directions . . . . .  0.100000 0.200000 0.300000";
  lines[12] = "Max iterations, covergence tolerance . . . . . .  500 0.001000";
  lines[17] = "Correlation length in X, Y, and Z directions . .  2.000000 3.000000 4.000000";
  lines[18] = "Name of covariance function  . . . . . . . . . .  dlafs3";
  lines[23] = kCount + std::string("1");
  lines[24] = Footing(1, "5 9 6 12 2.500000 0.750000");
  lines.erase(lines.begin() + 25);
  const std::string text = Join(lines);
  EXPECT_EQ(Open(text), Shown{});
  EXPECT_EQ(SaveAs("out.dat"), text);
  EXPECT_EQ(form->params.PltFldSel, 3);
  EXPECT_EQ(form->params.PltFldPlane, kYAxis);
  EXPECT_EQ(form->get<forms::Edit>("PltFldIndexBox").text(), "10");
  EXPECT_EQ(form->params.PltMeshPlane, kZAxis);
  EXPECT_EQ(form->get<forms::Edit>("RGDLoadSDBox01").text(), "0.75");
  EXPECT_FALSE(form->find("RGDLoadSDBox02")->visible());
}

// The plot lines: the flag from a lower-case first letter only, the carried
// value, the plane from the first positive of three (missing ones are 0).
TEST_F(Sink3dFile, PlotLinesReadTheFlagSelectorAndPlane) {
  // In each case the flag needs a lower-case first letter, so "true" counts and "T" does not. A
  // missing plane value counts as 0. With no positive plane value, or an unreadable selector, the
  // index falls back to 32 on plane X.
  struct Case {
    const char* values;
    uint8_t flag;
    int32_t sel, index, plane;
  };
  const Case cases[] = {
      {"t 1 0 0 7", 1, 1, 7, kZAxis},  {"T 1 5", 0, 1, 5, kXAxis},      {"t 4", 1, 4, 32, kXAxis},
      {"true 1 0 9", 1, 1, 9, kYAxis}, {"f 1 0 0 0", 0, 1, 32, kXAxis}, {"x", 0, 1, 32, kXAxis},
      {"t x 0 9", 1, 1, 32, kXAxis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    Fresh();
    EXPECT_EQ(Open(kGolden.withLine(6, kMeshLine + std::string(c.values))), Shown{});
    EXPECT_EQ(form->params.PltMesh, c.flag);
    EXPECT_EQ(form->get<forms::CheckBox>("PltMeshCheckBox").checked(), c.flag != 0);
    EXPECT_EQ(form->params.PltMeshSel, c.sel);
    EXPECT_EQ(form->params.PltMeshIndex, c.index);
    EXPECT_EQ(form->params.PltMeshPlane, c.plane);
    EXPECT_EQ(form->get<forms::Edit>("PltMeshIndexBox").text(), std::to_string(c.index));
    EXPECT_EQ(form->get<forms::ComboBox>("PltMeshPlaneBox").itemIndex(), c.plane);
    EXPECT_EQ(form->find("PltMeshIndexBox")->enabled(), c.flag != 0);
  }
}

TEST(Sink3dPlane, WrittenTriple) {
  // A set flag puts the index in the slot of its plane, for example 10 on Y gives {0, 10, 0}. A
  // clear flag writes {32, 0, 0}. Plane 3 with 65 returns false, and t is then {32, 0, 0}.
  PlaneTriple t{};
  EXPECT_TRUE(WrittenPlane(true, 10, kYAxis, 64, t));
  EXPECT_EQ(t, (PlaneTriple{0, 10, 0}));
  EXPECT_TRUE(WrittenPlane(false, 10, kYAxis, 64, t));
  EXPECT_EQ(t, (PlaneTriple{32, 0, 0}));
  EXPECT_FALSE(WrittenPlane(true, 10, 3, 65, t));
  EXPECT_EQ(t, (PlaneTriple{32, 0, 0}));
}

using ReaderCase = korvel::testing::ReaderCase<TForm1>;

TEST_F(Sink3dFile, ReaderMessagesAndStopRules) {
  // Messages for a file that ends early append rest to their own text.
  const std::string E = "Error: ";
  const std::string rest = " Using defaults for remainder of data.";
  const std::vector<ReaderCase> cases = {
      {"ends before the field plot line",
       kGolden.firstLines(4),
       {E + "Input file ends before 'display log-elastic modulus field' flag." + rest}},
      {"ends before the mesh plot line",
       kGolden.firstLines(5),
       {E + "Input file ends before 'display displaced mesh' flag." + rest}},
      {"a short settlement line stops",
       kGolden.withLine(7, "Output settlement"),
       {E + "Input file ends before 'output settlement samples' flag." + rest}},
      {"ends before the element counts",
       kGolden.firstLines(10),
       {E + "Input file ends before number of elements entry." + rest}},
      {"two element counts give z the second",
       kGolden.withLine(11, "Number of elements in X, Y, Z directions . . . .  40 20"),
       {},
       [](const TForm1& f) {
         // Given two counts, z takes the second one, and its box shows it.
         EXPECT_EQ(f.params.Nxe, 40);
         EXPECT_EQ(f.params.Nye, 20);
         EXPECT_EQ(f.params.Nze, 20);
         EXPECT_EQ(f.get<forms::Edit>("NzeBox").text(), "20");
       }},
      {"element counts not a number abandon",
       kGolden.withLine(11, "Number of elements in X, Y, Z directions . . . .  many"),
       {E + "Error reading number of elements. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.NumRGD, 2); }},
      {"element counts missing go on",
       kGolden.withLine(11, "Number of elements"),
       {E + "Number of elements not specified by input data file. Using defaults."}},
      {"ends before the element sizes",
       kGolden.firstLines(11),
       {E + "Input file ends before element dimension entry." + rest}},
      {"one element size sets all three",
       kGolden.withLine(12, "Element size in X, Y, and Z directions . . . . .  0.2"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.ZDimen, 0.2f); }},
      {"element sizes not a number abandon",
       kGolden.withLine(12, "Element size in X, Y, and Z directions . . . . .  big"),
       {E + "Error reading element dimensions. Please check input data file."}},
      {"element sizes missing",
       kGolden.withLine(12, "Element size"),
       {E + "Element dimensions not specified by input data file. Using defaults."}},
      {"ends before the iterations",
       kGolden.firstLines(12),
       {E + "Input file ends before iterations and convergence tolerance entry." + rest}},
      {"iterations not a number go on",
       kGolden.withLine(13, "Max iterations, covergence tolerance . . . . . .  lots"),
       {E + "Error reading max iterations and convergence tolerance. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.Sim.Nsim, 1000); }},
      {"one value sets the iteration limit only",
       kGolden.withLine(13, "Max iterations, covergence tolerance . . . . . .  700"),
       {},
       [](const TForm1& f) {
         // A single value sets only the iteration limit. The tolerance keeps 0.005.
         EXPECT_EQ(f.params.Maxit, 700);
         EXPECT_EQ(f.params.CGTol, 0.005f);
       }},
      {"a short iterations line is passed over", kGolden.withLine(13, "Max iterations"), {}},
      {"ends before the lengths",
       kGolden.firstLines(17),
       {E + "Input file ends before correlation lengths entries." + rest}},
      {"two lengths give z the second",
       kGolden.withLine(18, "Correlation length in X, Y, and Z directions . .  2 5"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.params.Sim.ZScale, 5.0f); }},
      {"lengths missing go on",
       kGolden.withLine(18, "Correlation length"),
       {E + "Correlation lengths not specified in input file. Using defaults."}},
      {"an unknown covariance name",
       kGolden.withLine(19, "Name of covariance function  . . . . . . . . . .  dlafr3"),
       {E + "Unknown covariance function name. Please check input file."}},
      {"ends before the footing count",
       kGolden.firstLines(23),
       {E + "No loads specified in input file! Abandoning input file."}},
      {"footing count not a number",
       kGolden.withLine(24, kCount + std::string("two")),
       {E + "Error reading number of rigid footings. Please check input data file."}},
      {"five footing values leave the SD at 0",
       WithFootings({kCount + std::string("1"), Footing(1, "3 6 4 8 2.0")}),
       {},
       [](const TForm1& f) {
         // With five values the load SD stays 0. The count group selects index 1 for one footing.
         EXPECT_EQ(f.params.Footings[0].YEnd, 8);
         EXPECT_EQ(f.params.Footings[0].LoadSD, 0.0f);
         EXPECT_EQ(f.get<forms::RadioGroup>("NumRGDGroup").itemIndex(), 1);
       }},
      {"four footing values abandon",
       WithFootings({kCount + std::string("1"), Footing(1, "3 6 4 8")}),
       {E + "Input file missing complete rigid footing info. Please check input file."}},
      {"an empty footing line abandons",
       WithFootings({kCount + std::string("1"), ""}),
       {E + "Input file missing complete rigid footing info. Please check input data file."}},
      {"ends in the footings",
       WithFootings({kCount + std::string("2"), Footing(1, "1 5 1 5 2 0")}, false),
       {E + "Input file missing complete rigid footing info. Please check input data file."}},
      {"ends after the footings", WithFootings({kCount + std::string("1"), Footing(1, "1 5 1 5 2 0")}, false), {}},
  };
  // The four footing-value case and the empty-line case give different wording, "input file" and
  // "input data file", and each case checks its own text.
  korvel::testing::ExpectReaderCases(*this, cases);
}

// A correlation-length line whose value does not read ends the reading: its
// message speaks only of the lengths, so a second notice says the rest of
// the file was not read, and the later lines keep their defaults.
TEST_F(Sink3dFile, UnreadableLengthsSayTheRestWasNotRead) {
  // Index 17 holds an unreadable length, index 18 a covariance name, and the count becomes 1 with
  // the second footing line removed. Reading stops at the lengths, so the covariance name and the
  // footing count keep their defaults, dlavx3 and 2.
  auto lines = Lines(kGolden.text());
  lines[17] = "Correlation length in X, Y, and Z directions . .  long";
  lines[18] = "Name of covariance function  . . . . . . . . . .  dlsep3";
  lines[23] = kCount + std::string("1");
  lines.erase(lines.begin() + 25);
  EXPECT_EQ(Open(Join(lines)),
            (Shown{"Error: Correlation lengths not specified in data file. Using defaults.",
                   "Error: The rest of the input file was not read. Using defaults for remainder of data."}));
  EXPECT_STREQ(form->params.Sim.VarFnc, "dlavx3");
  EXPECT_EQ(form->params.NumRGD, 2);
}

}  // namespace
}  // namespace korvel::stsink3d
