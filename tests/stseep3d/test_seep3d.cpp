// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstseep3d: what differs from gstseep2d. The single flag of the output
// line, the z count, the three sizes, the wall counts of the group, the
// z-direction check and the horizontal x-direction wording, and the two
// histogram kinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/histwin.h"
#include "stseep3d/gui/Mainform.h"
#include "support/enginedriver.h"
#include "support/text.h"

namespace korvel::stseep3d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

// Every test here builds its text from this golden file with withLine, withLines, firstLines or
// valued, so each file differs from the default only in the lines a case names.
const korvel::testing::GoldenFile kGolden{"gstseep3d"};

// gtest builds a new fixture for each TEST_F, so ws, form and the dialog answers start anew in
// every test.
class SeepDriver : public korvel::testing::EngineDriver<TForm1> {
 public:
  SeepDriver() : EngineDriver<TForm1>("stseep3d") {}
};

class Seep3d : public ::testing::Test, public SeepDriver {};

// Shown entries carry their dialog's prefix: E starts plain error messages, kNo starts questions
// that offer a revision, and kEntry ends the questions about an entry, not those asking to revise
// "this".
const std::string E = "Error: ";
const std::string kNo = "Revise(Error): ";
const std::string kEntry = " Do you wish to revise your entry?";

TEST_F(Seep3d, SaveAtStartUpWritesTheDefaultFileWhichReadsBackSilently) {
  Execute("FileSave");
  // The file written at start-up equals the golden text, reads back with no message, and
  // DataFileText returns the same text, so writer and reader agree on every line.
  EXPECT_EQ(Workspace::read(ws.dir / "stseep3d.dat"), kGolden.text());
  EXPECT_EQ(Open(kGolden.text()), Shown{});
  EXPECT_EQ(form->DataFileText(), kGolden.text());
}

// One reader row: what labels the trace, text is the file opened, messages is the exact list
// shown, and check, empty unless given, inspects the params after reading.
struct ReaderCase {
  const char* what;
  std::string text;
  Shown messages;
  std::function<void(const SeepParams&)> check = {};
};

TEST_F(Seep3d, ReaderMessagesOfTheLinesThatDiffer) {
  const std::string flowEof =
      E + "Input file ends before 'output flow rates' flag. Using defaults for remainder of data.";
  const std::vector<ReaderCase> cases = {
      {"a short output line ends the reading", kGolden.withLine(5, "Output flow"), {flowEof}},
      {"file ending before the output line", kGolden.firstLines(4), {flowEof}},
      {"two element sizes give z the y value",
       kGolden.withLine(13, kGolden.valued(13, "0.1 0.2")),
       {},
       [](const SeepParams& p) {
         EXPECT_FLOAT_EQ(p.XDimen, 0.1f);
         EXPECT_FLOAT_EQ(p.YDimen, 0.2f);
         EXPECT_FLOAT_EQ(p.ZDimen, 0.2f);
       }},
      {"one correlation length sets all three",
       kGolden.withLine(18, kGolden.valued(18, "3")),
       {},
       [](const SeepParams& p) { EXPECT_FLOAT_EQ(p.Sim.ZScale, 3.0f); }},
      {"short y line says it with a full stop",
       kGolden.withLine(11, "Number of elements"),
       {E + "Input file missing number of elements in the y-direction. Using defaults."}},
      {"short z line",
       kGolden.withLine(12, "Number of elements"),
       {E + "Input file missing number of elements in the z-direction. Using default."}},
      {"z count not a number",
       kGolden.withLine(12, kGolden.valued(12, "z")),
       {E + "Error reading number of elements in z-direction. Please check input data file."}},
      {"file ending before the z count",
       kGolden.firstLines(11),
       {E + "Input file ends before number of elements in z-direction. Using defaults for remainder of data."}},
      {"two walls, one x value",
       kGolden.withLines(
           {{9, kGolden.valued(9, "2")}, {10, kGolden.valued(10, "12")}, {11, kGolden.valued(11, "20 6 6")}}),
       {E + "Input file missing number of elements between walls and to right of rightmost walls. Setting them "
            "equal to number of elements to left of leftmost wall."},
       [](const SeepParams& p) {
         EXPECT_EQ(p.Nx3, 12);
         EXPECT_EQ(p.Nc2, 6);
       }},
  };
  // Fresh() runs before each Open, SCOPED_TRACE names the row of any failing check, and check runs
  // only where a row sets it.
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    EXPECT_EQ(Open(c.text), c.messages);
    if (c.check) c.check(form->params);
  }
}

TEST_F(Seep3d, TheOutputLineHoldsOneFlag) {
  EXPECT_EQ(Saved().at(4), "Output flow, grads, uplifts (t/f)? . . . . . . .  t");
}

TEST_F(Seep3d, WallGroupSetsItsOwnCounts) {
  // Each choice writes its own counts: item 2 puts 8 in all three x boxes, item 1 puts 10 in
  // nxeBox, and item 0 puts 20 there and disables nc1Box.
  Select("NumWallGroup", 2);
  for (const char* box : {"nxeBox", "nx2Box", "nx3Box"}) EXPECT_EQ(Text(box), "8") << box;
  Select("NumWallGroup", 1);
  EXPECT_EQ(Text("nxeBox"), "10");
  Select("NumWallGroup", 0);
  EXPECT_EQ(Text("nxeBox"), "20");
  EXPECT_FALSE(Enabled("nc1Box"));
}

// A click into the x count reads it, as leaving it does; the other counts
// are read only when left.
TEST_F(Seep3d, TheXCountIsReadOnAClickToo) {
  // TypeOnly changes the text without leaving the box, so Nxe becomes 12 by the click alone, while
  // Nye keeps 20 after its click and becomes 13 only after Leave.
  TypeOnly("nxeBox", "12");
  Click("nxeBox");
  EXPECT_EQ(form->params.Nxe, 12);
  EXPECT_TRUE(form->FormChanged);
  TypeOnly("nyeBox", "13");
  Click("nyeBox");
  EXPECT_EQ(form->params.Nye, 20);
  Leave("nyeBox");
  EXPECT_EQ(form->params.Nye, 13);
}

TEST_F(Seep3d, NoZElementsAreQuestionedEvenWithoutWalls) {
  Type("nzeBox", "0");
  Type("nxeBox", "0");
  // Both answers are false, so the save asks about z first, then about the x count, and still
  // writes the file.
  ws.dialogs.reviseAnswers = {false, false};
  Execute("FileSave");
  Expect({kNo + "The number of elements in the z-direction (parallel to the walls, if any) must be greater than zero." +
              kEntry,
          kNo + "The number of elements in the horizontal x-direction must be greater than zero." + kEntry});
  EXPECT_TRUE(fs::exists(ws.dir / "stseep3d.dat"));
}

TEST_F(Seep3d, AZeroSizeInZIsANonPositiveElementSize) {
  Type("ZDimenBox", "0");
  // One true answer is queued for the single size question, which a zero z size raises with the
  // same wording as any non-positive size.
  ws.dialogs.reviseAnswers = {true};
  Execute("FileSave");
  Expect({kNo + "You have specified a non-positive element size. Do you wish to revise this?"});
}

TEST_F(Seep3d, OnlyTheFlowAndConductivityHistogramsAndTheSummary) {
  // findAction returns null for the views this form lacks.
  for (const char* action : {"ViewFlowHist", "ViewCondHist", "ViewSummary"})
    EXPECT_NE(form->findAction(action), nullptr);
  for (const char* action : {"ViewGradHist", "ViewFlownet", "ViewField"}) EXPECT_EQ(form->findAction(action), nullptr);
}

}  // namespace
}  // namespace korvel::stseep3d
