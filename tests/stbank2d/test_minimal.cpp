// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstbank, the minimal slope front-end: its description memo from the help
// folder and the rows placed below it, the checks that refuse a run with
// one OK, the slope file it writes with its two inputs, and the displaced
// mesh opened after a run.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/helpwin.h"
#include "stbank2d/gui_min/Mainform.h"
#include "support/formdriver.h"
#include "support/text.h"

namespace korvel::stbank2d {
namespace {

namespace fs = std::filesystem;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;
using minimal::TForm1;

const std::vector<std::string> kDescription = {"A slope", "", "A description of ten more characters"};

// A workspace whose install prefix holds a help root, with the description
// file when describe is set.
void PrepareHelpRoot(Workspace& ws, bool describe) {
  fs::create_directories(ws.dir / "helproot");
  if (describe) Workspace::write(ws.dir / "helproot" / "Stbank.txt", korvel::testing::Join(kDescription));
  ws.fixedLocationsPrefix(ws.dir / "helproot", "stbank2d");
}

class Minimal : public korvel::testing::FormDriver<TForm1> {
 public:
  Minimal()
      : FormDriver<TForm1>([](Environment& env) { return std::make_unique<TForm1>(env); },
                           [](Workspace& ws) { PrepareHelpRoot(ws, true); }) {}
  std::vector<std::string> Written() const { return Lines(Workspace::read(ws.dir / "bank2d.dat")); }
};

class MinimalTest : public ::testing::Test, public Minimal {};

TEST_F(MinimalTest, DescriptionIsReadIntoTheMemoAndSizedAsHelpIs) {
  const forms::Memo& memo = form->StbankMemo;
  EXPECT_EQ(memo.lines(), kDescription);
  EXPECT_EQ(memo.fontName(), "Courier New");
  EXPECT_EQ(memo.fontSize(), 9);
  EXPECT_TRUE(memo.readOnly());
  EXPECT_FALSE(memo.tabStop());
  EXPECT_EQ(memo.color(), form->color());
  // 9 x 1.65 x (3 + 1) = 59.4 and 9 x 0.8 x 36 = 259.2, rounded.
  EXPECT_EQ(memo.height(), 59);
  EXPECT_EQ(memo.width(), 259);
  EXPECT_EQ(Top("GradientHelpButton"), 59 + 83);
  EXPECT_EQ(Top("GradientLabel"), 59 + 83);
  EXPECT_EQ(Top("GradientBox"), 59 + 80);
  EXPECT_EQ(Top("CHelpButton"), 59 + 83 + 28);
  EXPECT_EQ(Top("CMeanBox"), 59 + 80 + 28);
  EXPECT_EQ(form->get<forms::Edit>("GradientBox").text(), "2");
  EXPECT_EQ(form->get<forms::Edit>("CMeanBox").text(), "4");
  EXPECT_EQ(form->find("GradientLabel")->hint(), "The integer slope gradient x/y");
  EXPECT_EQ(form->find("CMeanLabel")->hint(), "Cohesion mean");
}

TEST(MinimalWithoutDescription, SaysSoAndPlacesTheRowsBelowNoText) {
  Workspace ws;
  PrepareHelpRoot(ws, false);
  TForm1 form(ws.env);
  EXPECT_EQ(ws.dialogs.take(), Shown{"Error: Description file Stbank.txt not found. Sorry, no help on this issue."});
  EXPECT_EQ(form.StbankMemo.lines(), std::vector<std::string>{"To be read from help/Stbank.txt"});
  EXPECT_EQ(form.find("GradientHelpButton")->top(), 83);
  EXPECT_EQ(form.find("CHelpButton")->top(), 111);
}

// Each failed check is an error box with one OK; the run stops and
// nothing is written or started. A gradient of 10 stops too, as the
// message says.
TEST_F(MinimalTest, ChecksRefuseTheRun) {
  const std::string positive = "Error: The slope gradient must be a positive integer (eg 1, 2, 3, ...)";
  const std::string below10 = "Error: The slope gradient must be less than 10 in this program.";
  const std::string cohesion = "Error: The soil cohesion must be greater than 0.0";
  struct Case {
    const char* gradient;
    const char* cohesion;
    Shown shown;
  };
  const Case cases[] = {
      {"0", "4", {positive}}, {"", "4", {positive}},   {"-3", "-1", {positive}}, {"11", "4", {below10}},
      {"10", "4", {below10}}, {"9", "0", {cohesion}}, {"1", "-0.5", {cohesion}}, {"2", "", {cohesion}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gradient) + " " + c.cohesion);
    Fresh();
    Type("GradientBox", c.gradient);
    Type("CMeanBox", c.cohesion);
    EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Revised);
    Expect(c.shown);
    EXPECT_FALSE(fs::exists(ws.dir / "bank2d.dat"));
    EXPECT_EQ(ws.runner.commands, std::vector<std::string>{});
  }
}

// A run writes the slope file with the two inputs and gstbank's wording,
// starts the engine and, in its window, opens the displaced mesh.
TEST_F(MinimalTest, RunWritesTheInputsAndOpensTheMesh) {
  Type("GradientBox", "9");
  Type("CMeanBox", "5.5");
  form->show();
  ws.runner.effect = [&](const Command&) { Workspace::write(ws.dir / "bank2d.dis", "%!PS\n"); };
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  Expect({});
  ASSERT_EQ(ws.runner.commands.size(), 2u);
  EXPECT_EQ(ws.runner.commands[0], *form->locations.EnginePath + " bank2d.dat");
  EXPECT_EQ(ws.runner.commands[1], *form->locations.GhostViewPath + " bank2d.dis");
  const auto lines = Written();
  EXPECT_EQ(lines.at(10), "Integer slope gradient (x/y) . . . . . . . . . .  9");
  EXPECT_EQ(lines.at(14), "Cohesion mean, SD, dist  . . . . . . . . . . . .  5.5 2 lognormal");
  EXPECT_FALSE(form->FormChanged);
}

// gstbank starts on bank2d.dat, gstbank2d's default name too: it replaces a
// slope file only when it is one of its own (gstbank's labels, from this
// or an earlier session) or when the user says so.
TEST_F(MinimalTest, ARunReplacesOnlyItsOwnSlopeFileWithoutAsking) {
  const std::string ask = "Replace: bank2d.dat already exists. Replace it?";
  auto ownEarlier = korvel::testing::Lines(korvel::testing::Golden("gstbank"));
  ownEarlier[10] = "Integer slope gradient (x/y) . . . . . . . . . .  5";
  struct Case {
    const char* what;
    std::string there;  // bank2d.dat before the run ("": none)
    std::deque<bool> replace;
    Shown shown;
    bool runs;
  };
  const Case cases[] = {
      {"no file", "", {}, {}, true},
      {"gstbank2d's file, No", korvel::testing::Golden("gstbank2d"), {false}, {ask}, false},
      {"gstbank2d's file, Yes", korvel::testing::Golden("gstbank2d"), {true}, {ask}, true},
      {"a file of gstbank's from an earlier session", korvel::testing::Join(ownEarlier), {}, {}, true},
      {"a file of gstbank's with another title", "Another title\n" + korvel::testing::Join(ownEarlier).substr(30),
       {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(ws.dir / "bank2d.dat");
    if (!c.there.empty()) Workspace::write(ws.dir / "bank2d.dat", c.there);
    Fresh();
    ws.runner.commands.clear();
    Type("GradientBox", "3");
    ws.dialogs.replaceAnswers = c.replace;
    EXPECT_EQ(form->RunExecute(), c.runs ? TForm1Base::RunOutcome::Done : TForm1Base::RunOutcome::NotWritten);
    Expect(c.shown);
    EXPECT_EQ(ws.runner.commands.size(), c.runs ? 1u : 0u);
    if (c.runs)
      EXPECT_EQ(Written().at(10), "Integer slope gradient (x/y) . . . . . . . . . .  3");
    else
      EXPECT_EQ(Workspace::read(ws.dir / "bank2d.dat"), c.there);
  }
  // A file this window wrote is replaced at the next run without a question.
  Type("GradientBox", "4");
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  Expect({});
}

// Without a window (korvel run) the mesh is not opened; a file read back
// gives its two inputs and nothing else.
TEST_F(MinimalTest, WithoutAWindowNoViewerAndAFileReadBackGivesTheInputs) {
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  EXPECT_EQ(ws.runner.commands.size(), 1u);
  auto lines = Written();
  lines[10] = "Integer slope gradient (x/y) . . . . . . . . . .  7";
  lines[14] = "Cohesion mean, SD, dist  . . . . . . . . . . . .  2.5 2 lognormal";
  lines[16] = "Dilation angle mean, SD, dist  . . . . . . . . .  9 0 deterministic";
  Workspace::write(ws.dir / "in.dat", korvel::testing::Join(lines));
  form->DataFileName = (ws.dir / "in.dat").string();
  form->ReadDataFile();
  Expect({});
  EXPECT_EQ(form->params.Gradient, 7);
  EXPECT_EQ(form->params.CMean, 2.5f);
  EXPECT_EQ(form->get<forms::Edit>("GradientBox").text(), "7");
  form->DataFileName = "bank2d.dat";
  EXPECT_TRUE(form->CreateRunFileExecute());
  EXPECT_EQ(Written().at(16), "Dilation angle mean, SD, dist  . . . . . . . . .  0 0 deterministic");
}

}  // namespace
}  // namespace korvel::stbank2d
