// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The 2D settlement data file: a round trip through every kind of line, the
// reader's messages and stop rules as a table (the load section above all),
// and the two reader faults of the load counts: a count outside 0 to 5, and
// load groups left stale when the reading stops inside the load section.
#include <gtest/gtest.h>

#include <functional>

#include "stsink2d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/readercases.h"
#include "support/text.h"

namespace korvel::stsink2d {
namespace {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// Rows without their own load lines edit this golden file with withLine and firstLines; its
// default load section holds two footings.
const korvel::testing::GoldenFile kGolden{"gstsink2d"};

// The default file with its load section (lines 27 to 31) replaced.
std::string WithLoads(const std::vector<std::string>& loads, bool plotting = true) {
  auto lines = Lines(kGolden.text());
  std::vector<std::string> out(lines.begin(), lines.begin() + 26);
  out.insert(out.end(), loads.begin(), loads.end());
  if (plotting) out.insert(out.end(), lines.begin() + 31, lines.end());
  return Join(out);
}

// The count labels end in two blanks like the golden lines, so a value appended to one sits where
// the reader expects it.
constexpr const char* kRGDCount = "Number of rigid footings (max 5) . . . . . . . .  ";
constexpr const char* kUDLCount = "Number of uniformly distributed loads (max 5). .  ";
constexpr const char* kLLDCount = "Number of line loads (max 5) . . . . . . . . . .  ";
// Footing, Udl and Lld build numbered entry lines in the default layout; values are plain text, so
// a case can give too few values or words in place of numbers.
std::string Footing(int k, const std::string& values) {
  return "Footing #" + std::to_string(k) + ": left, right nodes, value, type . . .  " + values;
}
std::string Udl(int k, const std::string& values) {
  return "UDL #" + std::to_string(k) + ": left, right nodes, value . . . . . . . .  " + values;
}
std::string Lld(int k, const std::string& values) {
  return "LLD #" + std::to_string(k) + ": node, value  . . . . . . . . . . . . . .  " + values;
}

class SinkFile : public ::testing::Test, public korvel::testing::FormDriver<TForm1> {
 protected:
  // Reads the selected item of a RadioGroup, which these tests compare with the load counts the
  // reader stored.
  int Item(const char* group) const { return form->get<forms::RadioGroup>(group).itemIndex(); }
};

TEST_F(SinkFile, SaveAtStartUpWritesTheDefaultFile) {
  Execute("FileSave");
  // At start-up the save goes to 2rigid.dat; the file equals the golden text and reads back with
  // no message.
  EXPECT_EQ(Workspace::read(ws.dir / "2rigid.dat"), kGolden.text());
  EXPECT_TRUE(Open(kGolden.text()).empty());
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

TEST_F(SinkFile, WriteReadWriteGivesIdenticalBytes) {
  // Every line kind differs from the default here: three footings with a negative load and mixed
  // roughness, one UDL, two line loads, eight settlement nodes and a pair list, both lists
  // starting with a blank.
  const std::string text = Join({
      "Three loads of each kind",
      "Echo input data to stats file (t/f)? . . . . . .  f",
      "Report progress to standard output (t/f)?. . . .  t",
      "Dump debug data to *.stt file (t/f)? . . . . . .  t",
      "Display first log-E field (t/f)? . . . . . . . .  t",
      "Display first displaced FE mesh (t/f)? . . . . .  t",
      "Use K-G Selective Reduced Integration (t/f)? . .  f",
      "Output settlement statistics (t/f)?  . . . . . .  f",
      "Output effective (block) E values (t/f)? . . . .  t",
      "Output arith/geom/harm ave E-field stats (t/f)?.  t",
      "Generate uniform E-fields (t/f)? . . . . . . . .  t",
      "Number of elements in the X direction  . . . . .  80",
      "Number of elements in the Y direction  . . . . .  25",
      "Element size . . . . . . . . . . . . . . . . . .  0.100000 0.050000",
      "Number of realizations . . . . . . . . . . . . .  500",
      "Generator seed (0 for random seed) . . . . . . .  1234",
      "Poisson's ratio  . . . . . . . . . . . . . . . .  0.300000",
      "Elastic modulus mean and S.D.  . . . . . . . . .  20000.000000 4000.000000",
      "Correlation lengths in X [and Y] directions  . .  2.500000 0.500000",
      "Name of covariance function  . . . . . . . . . .  dlsfr2",
      "Settlement stats node list . . . . . . . . . . .   1 20 41 60 81 7 8 9",
      "Diff. sett. stats node pair list . . . . . . . .   20-41 41-60",
      "",
      "LOADING:",
      "--------",
      "",
      "Number of rigid footings (max 5) . . . . . . . .  3",
      Footing(1, "10 14 1.500000 1"),
      Footing(2, "30 34 2.250000 0"),
      Footing(3, "50 58 -0.125000 1"),
      "Number of uniformly distributed loads (max 5). .  1",
      Udl(1, "60 70 3.000000"),
      "Number of line loads (max 5) . . . . . . . . . .  2",
      Lld(1, "5 0.500000"),
      Lld(2, "75 12.000000"),
      "",
      "PLOTTING INFORMATION:",
      "---------------------",
      "",
      "Show log-E field on displaced mesh plot (t/f)? .  f",
      "Show problem dimensions on displaced mesh plot?.  t",
      "Show plot titles on displaced mesh plot? . . . .  f",
      "Displacement magnification factors (x, y dir). .  1000.000000 500.000000",
      "Width of displaced mesh output plot in inches  .  6.500000",
  });
  EXPECT_EQ(Open(text), Shown{});
  // SaveAs returns the same bytes, so the writer's six-decimal numbers and the leading blank of
  // the node lists read back to the same values.
  EXPECT_EQ(SaveAs("out.dat"), text);
  // Each load group shows the count read, 3, 1 and 2.
  EXPECT_EQ(Item("NumRGDGroup"), 3);
  EXPECT_EQ(Item("NumUDLGroup"), 1);
  EXPECT_EQ(Item("NumLLDGroup"), 2);
  // The box shows -0.125 while the file holds -0.125000; the padding comes from the writer, not
  // from the box.
  EXPECT_EQ(Text("RGDLoadBox03"), "-0.125");
  EXPECT_FALSE(form->get<forms::CheckBox>("RGDRoughCheckBox02").checked());
  EXPECT_EQ(Text("LLDNodeBox02"), "75");
  // The node list box keeps the leading blank of the file line.
  EXPECT_EQ(Text("SetNodeBox"), " 1 20 41 60 81 7 8 9");
  EXPECT_EQ(Text("DifNodeBox"), " 20-41 41-60");
  EXPECT_TRUE(form->find("XMagBox")->enabled());
}

using ReaderCase = korvel::testing::ReaderCase<TForm1>;

TEST_F(SinkFile, ReaderMessagesAndStopRules) {
  // Every stop at a missing line ends its message with this suffix; the defaults fill whatever was
  // not read.
  const std::string E = "Error: ";
  const std::string rest = " Using defaults for remainder of data.";
  // Shared check for rows that stop before any load count is read: the default two footings stay,
  // the second ending at node 44, and the group still shows item 2.
  const auto defaultLoads = [](const TForm1& f) {
    EXPECT_EQ(f.params.NumRGD, 2);
    EXPECT_EQ(f.params.Footings[1].Right, 44);
    EXPECT_EQ(f.get<forms::RadioGroup>("NumRGDGroup").itemIndex(), 2);
  };
  const std::vector<ReaderCase> cases = {
      {"ends before the field plot flag",
       kGolden.firstLines(4),
       {E + "Input file ends before 'display log-modulus' flag." + rest}},
      {"ends before the mesh plot flag",
       kGolden.firstLines(5),
       {E + "Input file ends before 'display displaced mesh' flag." + rest}},
      {"ends before the K-G flag",
       kGolden.firstLines(6),
       {E + "Input file ends before 'K-G Selected Reduced Integration' flag." + rest}},
      {"a short line 2 keeps the echo flag",
       kGolden.withLine(2, "Echo input data"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.EchoData, 1); }},
      {"a short K-G line stops like the end of the file",
       kGolden.withLine(7, "Use K-G"),
       {E + "Input file ends before 'K-G Selected Reduced Integration' flag." + rest},
       [](const TForm1& f) { EXPECT_EQ(f.params.KGsri, 1); }},
      {"a short block line stops",
       kGolden.withLine(9, "Output effective (block) E values"),
       {E + "Input file ends before 'output block elastic moduli' flag." + rest},
       [](const TForm1& f) { EXPECT_EQ(f.params.Nxe, 60); }},
      {"ends before the settlement flag",
       kGolden.firstLines(7),
       {E + "Input file ends before 'output settlement samples' flag." + rest}},
      {"ends before the averages flag",
       kGolden.firstLines(9),
       {E + "Input file ends before 'output averages' flag." + rest}},
      {"ends before the uniform flag",
       kGolden.firstLines(10),
       {E + "Input file ends before 'uniform conductivity' flag." + rest}},
      {"a short uniform line keeps the flag", kGolden.withLine(11, "Generate"), {}},
      {"ends before Nxe",
       kGolden.firstLines(11),
       {E + "Input file ends before number of elements in x-direction entry." + rest}},
      {"ends before Nye",
       kGolden.firstLines(12),
       {E + "Input file ends before number of elements in y-direction entry." + rest}},
      {"ends before the element size",
       kGolden.firstLines(13),
       {E + "Input file ended before element dimensions entry." + rest}},
      {"ends before the realizations",
       kGolden.firstLines(14),
       {E + "Input file ends before number of realizations." + rest}},
      {"ends before the seed", kGolden.firstLines(15), {E + "Input file ends before generator seed entry." + rest}},
      {"ends before Poisson's ratio",
       kGolden.firstLines(16),
       {E + "Input file ends before Poisson's ratio entry." + rest}},
      {"ends before the modulus",
       kGolden.firstLines(17),
       {E + "Input file ends before elastic modulus mean and standard deviation entries." + rest}},
      {"ends before the lengths",
       kGolden.firstLines(18),
       {E + "Input file ends before correlation lengths entry." + rest}},
      {"ends before the covariance",
       kGolden.firstLines(19),
       {E + "Input file ends before covariance function name." + rest}},
      {"ends before the node list",
       kGolden.firstLines(20),
       {E + "Input file ends before settlement stats node list." + rest}},
      {"ends before the pair list",
       kGolden.firstLines(21),
       {E + "Input file ends before differential settlement stats node pair list." + rest}},
      {"Nxe not a number goes on",
       kGolden.withLine(12, "Number of elements in the X direction  . . . . .  many"),
       {E + "Error reading number of elements in x-direction. Please check input data file."},
       [](const TForm1& f) {
         // After an unreadable Nxe the reading goes on: Nxe keeps the default 60, and the load
         // section is still read, giving two footings.
         EXPECT_EQ(f.params.Nxe, 60);
         EXPECT_EQ(f.params.NumRGD, 2);
       }},
      {"Nye without a value",
       kGolden.withLine(13, "Number of elements"),
       {E + "Number of elements in y-direction not specified in data file. Using default."}},
      {"one element size sets both",
       kGolden.withLine(14, "Element size . . . . . . . . . . . . . . . . . .  0.1"),
       {},
       [](const TForm1& f) {
         EXPECT_EQ(f.params.XDimen, 0.1f);
         EXPECT_EQ(f.params.YDimen, 0.1f);
         EXPECT_EQ(f.get<forms::Edit>("YDimenBox").text(), "0.1");
       }},
      {"Poisson's ratio not a number",
       kGolden.withLine(17, "Poisson's ratio  . . . . . . . . . . . . . . . .  v"),
       {E + "Error reading Poisson's ratio from data file. Please check input data file."}},
      {"a modulus mean alone gives a COV of 30%",
       kGolden.withLine(18, "Elastic modulus mean and S.D.  . . . . . . . . .  2.0"),
       {E + "Elastic modulus standard deviation not specified in data file. Using default COV of 30%."},
       [](const TForm1& f) {
         // Only the mean 2.0 is given, so the SD is 30% of it: 0.3 × 2.0 = 0.6, shown in the box
         // as 0.6.
         EXPECT_EQ(f.params.EModMean, 2.0f);
         EXPECT_FLOAT_EQ(f.params.EModSD, 0.6f);
         EXPECT_EQ(f.get<forms::Edit>("EModSDBox").text(), "0.6");
       }},
      {"modulus without a value",
       kGolden.withLine(18, "Elastic modulus"),
       {E + "Elastic modulus statistics not specified in input file. Using defaults."}},
      {"a long covariance name is cut to 7 characters",
       kGolden.withLine(20, "Name of covariance function  . . . . . . . . . .  dlsfr2abc"),
       {E + "Unknown covariance function name. Please check input file."},
       [](const TForm1& f) { EXPECT_STREQ(f.params.Sim.VarFnc, "dlsfr2a"); }},
      {"nine settlement nodes keep eight",
       kGolden.withLine(21, "Settlement stats node list . . . . . . . . . . .   1 2 3 4 5 6 7 8 9"),
       {E + "Too many settlement statistic nodes specified (line 21). Using the default maximum (8)\n"},
       [](const TForm1& f) {
         EXPECT_EQ(f.params.NumSetNodes, 8);
         EXPECT_EQ(f.get<forms::Edit>("SetNodeBox").text(), " 1 2 3 4 5 6 7 8");
       }},
      {"a node list stops quietly at a word",
       kGolden.withLine(21, "Settlement stats node list . . . . . . . . . . .   21 41 x 61"),
       {},
       [](const TForm1& f) {
         // The list stops at the word x with no message: 21 and 41 are kept, and 61 after the word
         // is dropped.
         EXPECT_EQ(f.params.NumSetNodes, 2);
         EXPECT_EQ(f.get<forms::Edit>("SetNodeBox").text(), " 21 41");
       }},
      {"a short node list line keeps the list",
       kGolden.withLine(21, "Settlement stats node list"),
       {},
       [](const TForm1& f) { EXPECT_EQ(f.get<forms::Edit>("SetNodeBox").text(), "21 41"); }},
      {"nine node pairs keep eight",
       kGolden.withLine(22, "Diff. sett. stats node pair list . . . . . . . .   1-2 1-3 1-4 1-5 1-6 1-7 1-8 1-9 2-3"),
       {E + "Too many differential settlement statistic node pairs specified (line 22). Using the default maximum "
            "(8)\n"},
       [](const TForm1& f) {
         // The eighth pair is 1-9, so its right node is 9, and the ninth pair, 2-3, is dropped.
         EXPECT_EQ(f.params.NumDifPairs, 8);
         EXPECT_EQ(f.params.DifNodePairs[7].Right, 9);
       }},
      {"a pair with blanks stops the pair list",
       kGolden.withLine(22, "Diff. sett. stats node pair list . . . . . . . .   21 - 41"),
       {},
       [](const TForm1& f) {
         // "21 - 41" does not read as a pair, so the list is empty, the count is 0 and the box
         // shows nothing.
         EXPECT_EQ(f.params.NumDifPairs, 0);
         EXPECT_EQ(f.get<forms::Edit>("DifNodeBox").text(), "");
       }},
      {"ends in the loading heading", kGolden.firstLines(24), {}, defaultLoads},
      {"ends before the footing count",
       kGolden.firstLines(26),
       {E + "No loads specified in input file! Abandoning input file."},
       defaultLoads},
      {"footing count not a number",
       kGolden.withLine(27, kRGDCount + std::string("two")),
       {E + "Error reading number of rigid footings. Please check input data file."},
       defaultLoads},
      {"a short footing count line keeps the count",
       WithLoads({"Number of rigid", Footing(1, "1 2 3 0"), Footing(2, "4 5 6 0"), kUDLCount + std::string("0"),
                  kLLDCount + std::string("0")}),
       {},
       [](const TForm1& f) {
         // A count line with only a label keeps the default count of 2, and both footing lines
         // after it are still read: the second has left node 4.
         EXPECT_EQ(f.params.NumRGD, 2);
         EXPECT_EQ(f.params.Footings[1].Left, 4);
       }},
      {"three footing values keep the roughness",
       WithLoads({kRGDCount + std::string("1"), Footing(1, "18 24 1.0"), kUDLCount + std::string("0"),
                  kLLDCount + std::string("0")}),
       {},
       [](const TForm1& f) {
         // With three values the roughness keeps its default 1 and the box is checked; the count
         // of 1 hides the second footing's box.
         EXPECT_EQ(f.params.NumRGD, 1);
         EXPECT_EQ(f.params.Footings[0].Rough, 1);
         EXPECT_TRUE(f.get<forms::CheckBox>("RGDRoughCheckBox01").checked());
         EXPECT_FALSE(f.find("RGDRoughCheckBox02")->visible());
       }},
      {"two footing values abandon",
       WithLoads({kRGDCount + std::string("1"), Footing(1, "18 24")}),
       {E + "Input file missing complete rigid footing info. Please check."}},
      {"ends in the footings",
       WithLoads({kRGDCount + std::string("2"), Footing(1, "1 5 2.0 0")}, false),
       {E + "Input file missing complete rigid footing info. Please check input data file."},
       [](const TForm1& f) {
         // The reading stops at the missing second footing, yet the first footing, already read,
         // is stored and shown: right node 5.
         EXPECT_EQ(f.params.Footings[0].Right, 5);
         EXPECT_EQ(f.get<forms::Edit>("RGDStopNodeBox01").text(), "5");
       }},
      {"ends after the footings",
       kGolden.firstLines(29),
       {},
       [](const TForm1& f) {
         // firstLines(29) ends right after the two default footings, which ends the reading with
         // no message and leaves NumUDL at 0.
         EXPECT_EQ(f.params.NumRGD, 2);
         EXPECT_EQ(f.params.NumUDL, 0);
       }},
      {"ends after no footings",
       WithLoads({kRGDCount + std::string("0")}, false),
       {E + "No loads specified in input file! Abandoning input file."}},
      {"distributed load count not a number",
       WithLoads({kRGDCount + std::string("0"), kUDLCount + std::string("?")}),
       {E + "Error reading number of uniformly distributed loads. Please check input data file."}},
      {"an empty distributed load line",
       WithLoads({kRGDCount + std::string("0"), kUDLCount + std::string("1"), ""}),
       {E + "Input file missing complete UDL info. Please check input data file."}},
      {"two distributed load values",
       WithLoads({kRGDCount + std::string("0"), kUDLCount + std::string("1"), Udl(1, "3 9")}),
       {E + "Input file missing complete UDL info. Please check."}},
      {"ends after distributed loads",
       WithLoads({kRGDCount + std::string("0"), kUDLCount + std::string("1"), Udl(1, "3 9 1.5")}, false),
       {},
       [](const TForm1& f) {
         // The one UDL read is shown, and its load box holds 1.5.
         EXPECT_EQ(f.params.NumUDL, 1);
         EXPECT_TRUE(f.find("UDLSpecs")->visible());
         EXPECT_EQ(f.get<forms::Edit>("UDLLoadBox01").text(), "1.5");
       }},
      {"ends before the line loads without other loads",
       WithLoads({kRGDCount + std::string("0"), kUDLCount + std::string("0")}, false),
       {E + "No loads specified in input file! Abandoning input file."}},
      {"line load count not a number",
       WithLoads({kRGDCount + std::string("1"), Footing(1, "1 5 2 1"), kUDLCount + std::string("0"),
                  kLLDCount + std::string("-")}),
       {E + "Error reading number of line loads. Please check input data file."}},
      {"an empty line load line",
       WithLoads({kRGDCount + std::string("0"), kUDLCount + std::string("0"), kLLDCount + std::string("1"), ""}),
       {E + "Input file missing complete LLD info. Please check input data file."}},
      {"one line load value",
       WithLoads(
           {kRGDCount + std::string("0"), kUDLCount + std::string("0"), kLLDCount + std::string("1"), Lld(1, "7")}),
       {E + "Input file missing complete LLD info. Please check."}},
      {"ends after the last line load: the plot fields keep their defaults",
       WithLoads(
           {kRGDCount + std::string("0"), kUDLCount + std::string("0"), kLLDCount + std::string("1"), Lld(1, "7 2.5")},
           false),
       {},
       [](const TForm1& f) {
         // The file ends after the single line load, so the plot width keeps the default 4.0.
         EXPECT_EQ(f.params.NumLLD, 1);
         EXPECT_EQ(f.params.LLDs[0].Load, 2.5f);
         EXPECT_EQ(f.params.PlotWidth, 4.0f);
       }},
      {"one magnification sets both",
       kGolden.withLine(39, "Displacement magnification factors (x, y dir). .  0.2"),
       {},
       [](const TForm1& f) {
         // One magnification sets x and y alike, and the y box shows 0.2.
         EXPECT_EQ(f.params.XMag, 0.2f);
         EXPECT_EQ(f.params.YMag, 0.2f);
         EXPECT_EQ(f.get<forms::Edit>("YMagBox").text(), "0.2");
       }},
      {"magnification not a number goes on",
       kGolden.withLine(39, "Displacement magnification factors (x, y dir). .  big"),
       {E + "Error reading displacement magnification factors. Please check input data file."}},
      {"width not a number",
       kGolden.withLine(40, "Width of displaced mesh output plot in inches  .  wide"),
       {E + "Error reading displaced mesh plot width. Please check input data file."},
       [](const TForm1& f) { EXPECT_EQ(f.params.PlotWidth, 4.0f); }},
      {"ends in the plotting section", kGolden.firstLines(37), {}},
  };
  // ExpectReaderCases runs the table against this fixture.
  korvel::testing::ExpectReaderCases(*this, cases);
}

// A count beyond the five entries of a kind is refused like a count that
// does not read: nothing beyond the five entries is read or stored, and the
// group can show the count the record holds.
TEST_F(SinkFile, LoadCountsOutsideZeroToFiveAreRefused) {
  // A case is the load section to put in place of the default and the one message expected.
  struct Case {
    std::vector<std::string> loads;
    std::string message;
  };
  // All seven footing lines are complete, so the count of 7, above five, is the only thing the
  // reader can refuse.
  std::vector<std::string> sevenFootings = {kRGDCount + std::string("7")};
  for (int k = 1; k <= 7; ++k) sevenFootings.push_back(Footing(k, "1 3 1.0 1"));
  // The counts 7, -1, 6 and the largest int32 each give the same message as a count that does not
  // read as a number.
  const Case cases[] = {
      {sevenFootings, "Error: Error reading number of rigid footings. Please check input data file."},
      {{kRGDCount + std::string("-1")}, "Error: Error reading number of rigid footings. Please check input data file."},
      {{kRGDCount + std::string("0"), kUDLCount + std::string("6")},
       "Error: Error reading number of uniformly distributed loads. Please check input data file."},
      {{kRGDCount + std::string("0"), kUDLCount + std::string("0"), kLLDCount + std::string("2147483647")},
       "Error: Error reading number of line loads. Please check input data file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Fresh() comes before each Open; the default plotting lines follow each load section.
    Fresh();
    EXPECT_EQ(Open(WithLoads(c.loads)), Shown{c.message});
    const SinkParams& p = form->params;
    // Whatever was refused, every stored count stays between 0 and kMaxLoads.
    for (int32_t count : {p.NumRGD, p.NumUDL, p.NumLLD}) {
      EXPECT_GE(count, 0);
      EXPECT_LE(count, kMaxLoads);
    }
    // Each group shows the count the record holds, so the form and the params agree after a
    // refusal.
    EXPECT_EQ(Item("NumRGDGroup"), p.NumRGD);
    EXPECT_EQ(Item("NumUDLGroup"), p.NumUDL);
    EXPECT_EQ(Item("NumLLDGroup"), p.NumLLD);
    // Reading the boxes back keeps the counts read before the refusal.
    const int32_t counts[] = {p.NumRGD, p.NumUDL, p.NumLLD};
    // ReadAllEdits succeeds and changes none of the three counts read before the refusal.
    EXPECT_TRUE(form->ReadAllEdits());
    EXPECT_EQ(p.NumRGD, counts[0]);
    EXPECT_EQ(p.NumUDL, counts[1]);
    EXPECT_EQ(p.NumLLD, counts[2]);
  }
}

// When the reading stops inside the load section, the groups still show
// the counts and loads read so far, so that reading the boxes back (before
// a save) keeps them.
TEST_F(SinkFile, ReadingStoppedInTheLoadsShowsTheLoadsReadSoFar) {
  // One footing and two UDLs are declared, but UDL #2 has a single value, so the reading stops
  // there with the short form of the message.
  EXPECT_EQ(Open(WithLoads({kRGDCount + std::string("1"), Footing(1, "5 9 2.5 0"), kUDLCount + std::string("2"),
                            Udl(1, "3 4 1.5"), Udl(2, "3")})),
            Shown{"Error: Input file missing complete UDL info. Please check."});
  // The groups show the counts read so far, 1 and 2, not the defaults.
  EXPECT_EQ(Item("NumRGDGroup"), 1);
  EXPECT_EQ(Item("NumUDLGroup"), 2);
  EXPECT_TRUE(Shows("UDLSpecs"));
  // Two UDL rows give the panel a height of 2 × 24 + 20 = 68.
  EXPECT_EQ(form->find("UDLSpecs")->height(), 2 * 24 + 20);
  // The second UDL row is shown, and the second footing row is hidden, since the footing count is
  // 1.
  EXPECT_TRUE(Shows("UDLLoadBox02"));
  EXPECT_FALSE(Shows("RGDStartNodeBox02"));
  // The boxes hold the values read: the first UDL ends at node 4 and the footing load is 2.5.
  EXPECT_EQ(Text("UDLStopNodeBox01"), "4");
  EXPECT_EQ(Text("RGDLoadBox01"), "2.5");

  // UDL #2 was never read, so its nodes are 0 and 0; declining the question lets the save go on.
  ws.dialogs.reviseAnswers = {false};
  const auto saved = Lines(
      SaveAs("out.dat",
             {"Revise(Error): UDL #2: right node is at or to the left of the left node. Do you wish to revise this?"}));
  EXPECT_EQ(saved.at(26), kRGDCount + std::string("1"));
  EXPECT_EQ(saved.at(27), Footing(1, "5 9 2.500000 0"));
  EXPECT_EQ(saved.at(28), kUDLCount + std::string("2"));
  EXPECT_EQ(saved.at(29), Udl(1, "3 4 1.500000"));
  EXPECT_EQ(saved.at(30), Udl(2, "0 0 0.000000"));
}

}  // namespace
}  // namespace korvel::stsink2d
