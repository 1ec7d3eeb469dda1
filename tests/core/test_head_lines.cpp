// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The common head of the data file on a toy form: its lines as each program
// writes them, and gstlevee2d's debug line ("%d %d") with its check box, code
// group, realisation box and centroids check box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/programs.h"
#include "kit/registry.h"
#include "support/fakes.h"
#include "support/text.h"
#include "support/toyform.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::ToyForm;
using testing::Workspace;
using Shown = std::vector<std::string>;

const std::string kLeveeDebugLabel = "Debug code (0,1,2,or 3), [realization no.] . . .  ";
const std::string kDumpDebugEof =
    "Error: Input file ends before 'dump debug' flag. Using defaults for remainder of data.";

// A toy form with a program's constants, its engine in the tools folder (so
// that no start-up message is shown).
std::unique_ptr<ToyForm> MakeForm(Workspace& ws, const char* id) {
  const ProgramInfo& program = kit::Program(id);
  fs::create_directories(ws.dir / "bin");
  Workspace::write(ws.dir / "bin" / program.engine, "");
  auto form = std::make_unique<ToyForm>(program, ws.env);
  EXPECT_EQ(ws.dialogs.take(), Shown{});
  return form;
}

// Lines 1 to 4 as each program writes them at its defaults.
TEST(HeadLines, WrittenAtTheDefaults) {
  struct Case {
    const char* program;
    std::vector<std::string> head;
  };
  const Case cases[] = {
      {"gstwall2d",
       {"Active Earth Pressure Analysis", "Echo input data to stats file (t/f)? . . . . . .  t",
        "Report progress to standard output (t/f)?. . . .  t", "Dump debug data to *.stt file (t/f)? . . . . . .  f"}},
      {"gstcol3d",
       {"3D Pillar capacity", "Echo input data to *.stt file (t/f)? . . . . . .  t",
        "Report progress to standard output (t/f)?. . . .  t", "Dump debug data to *.stt file (t/f)? . . . . . .  f"}},
      {"gstsink3d",
       {"Stochastic Settlement Under Two Rigid Footings", "Echo input data to stats file (t/f)? . . . . . .  t",
        "Report progress to standard output (t/f)?. . . .  f", "Dump debug data to *.stt file (t/f)? . . . . . .  f"}},
      {"gstseep2d",
       {"Stochastic Analysis of Steady State 2-D Flow", "Echo input data to stats file (t/f)? . . . . . .  t",
        "Report progress to standard output (t/f)?. . . .  t", "Dump debug data to stats file (t/f)? . . . . . .  f"}},
      {"gstlevee2d",
       {"Stochastic Flow Through a 2-D Earth Dam", "Echo input data to stats file (t/f)? . . . . . .  t",
        "Report progress to standard output (t/f)?. . . .  t", kLeveeDebugLabel + "0 0"}},
      {"gstbank",
       {"Stability of a 2:1 clay slope", "Echo input data to stats file (t/f)? . . . . . .  t",
        "Report progress to standard output (t/f)?. . . .  t", "Dump debug data to *.stt file (t/f)? . . . . . .  f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    Workspace ws;
    auto form = MakeForm(ws, c.program);
    auto lines = Lines(form->DataFileText());
    lines.resize(4);
    EXPECT_EQ(lines, c.head);
  }
}

class LeveeHead : public ::testing::Test {
 protected:
  LeveeHead() : form(MakeForm(ws, "gstlevee2d")) {}

  // Reads a file of the title, the two flags and the given debug lines.
  Shown Read(const std::string& debugLines) {
    Workspace::write(ws.dir / "in.dat", "Title\n" + std::string(48, '.') + "  t\n" + std::string(48, '.') + "  t\n" +
                                            debugLines);
    form->DataFileName = (ws.dir / "in.dat").string();
    form->ReadDataFile();
    return ws.dialogs.take();
  }
  std::string LineFour() { return Lines(form->DataFileText()).at(3); }

  forms::CheckBox& check(const char* name) { return form->get<forms::CheckBox>(name); }
  forms::RadioGroup& group() { return form->get<forms::RadioGroup>("DebugCodeGroup"); }
  forms::Edit& simBox() { return form->get<forms::Edit>("DebugSimBox"); }
  // Whether the realisation label and box and the centroids check box are
  // enabled, all three together.
  bool meshDebugEnabled() {
    const bool on = simBox().enabled();
    EXPECT_EQ(form->get<forms::Label>("DebugSimLabel").enabled(), on);
    EXPECT_EQ(check("DebugCentroidsCheckBox").enabled(), on);
    return on;
  }

  Workspace ws;
  std::unique_ptr<ToyForm> form;
};

TEST_F(LeveeHead, ControlsAtTheDefaults) {
  EXPECT_EQ(check("DebugCheckBox").caption(), "Output debug information?");
  EXPECT_FALSE(check("DebugCheckBox").checked());
  EXPECT_EQ(group().caption(), "Debug Code");
  EXPECT_EQ(group().items(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(group().hint(), "Debug code 1 = general, 2 = first/last mesh, 3 = mesh at each iteration");
  EXPECT_EQ(group().itemIndex(), 0);
  EXPECT_FALSE(group().enabled());
  EXPECT_EQ(form->get<forms::Label>("DebugSimLabel").caption(), "Realization number:");
  EXPECT_EQ(simBox().text(), "0");
  EXPECT_EQ(check("DebugCentroidsCheckBox").caption(), "Show element centroids on mesh plots?");
  EXPECT_FALSE(check("DebugCentroidsCheckBox").checked());
  EXPECT_FALSE(meshDebugEnabled());
}

TEST_F(LeveeHead, ReadingTheDebugLine) {
  struct Case {
    std::string line;
    int32_t code, sim;
    bool checked;
    int item;  // of the code group, which is enabled exactly when checked
    bool meshDebug;
    std::string writtenBack;
  };
  const std::string value = std::string(48, '.') + "  ";
  const Case cases[] = {
      {value + "2 5", 2, 5, true, 1, true, "2 5"},
      {value + "3", 3, 0, true, 2, true, "3 0"},
      {value + "1 9", 1, 9, true, 0, false, "1 9"},
      {value + "0 4", 0, 4, false, 0, false, "0 4"},
      // A code beyond the group is kept as read; the group shows no item.
      {value + "7 1", 7, 1, true, -1, true, "7 1"},
      // No value, or none that converts: nothing changes, without a message.
      {std::string(49, '.'), 0, 0, false, 0, false, "0 0"},
      {value + "t", 0, 0, false, 0, false, "0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    form->setdefaults();
    EXPECT_EQ(Read(c.line + "\n" + value + "3\n"), Shown{});
    EXPECT_EQ(form->DebugCode, c.code);
    EXPECT_EQ(form->DebugSim, c.sim);
    EXPECT_EQ(simBox().text(), std::to_string(c.sim));
    EXPECT_EQ(check("DebugCheckBox").checked(), c.checked);
    EXPECT_EQ(group().enabled(), c.checked);
    EXPECT_EQ(group().itemIndex(), c.item);
    EXPECT_EQ(meshDebugEnabled(), c.meshDebug);
    EXPECT_EQ(LineFour(), kLeveeDebugLabel + c.writtenBack);
  }
}

TEST_F(LeveeHead, FileEndingBeforeTheDebugLineStopsTheReading) {
  EXPECT_EQ(Read(""), Shown{kDumpDebugEof});
  EXPECT_EQ(form->DebugCode, 0);
}

TEST_F(LeveeHead, Handlers) {
  form->FormChanged = false;
  check("DebugCheckBox").userClick();
  EXPECT_EQ(form->DebugCode, 1);
  EXPECT_TRUE(form->FormChanged);
  EXPECT_TRUE(group().enabled());
  EXPECT_EQ(group().itemIndex(), 0);
  EXPECT_FALSE(meshDebugEnabled());

  form->FormChanged = false;
  group().userSelect(2);
  EXPECT_EQ(form->DebugCode, 3);
  EXPECT_TRUE(form->FormChanged);
  EXPECT_TRUE(meshDebugEnabled());
  form->FormChanged = false;
  group().userSelect(2);
  EXPECT_FALSE(form->FormChanged);

  check("DebugCentroidsCheckBox").userClick();
  EXPECT_EQ(form->DebugCentroids, 1);
  EXPECT_TRUE(form->FormChanged);

  // The realisation box is read back before a save even while it has the
  // focus.
  simBox().userType("12");
  form->action("FileSave").execute();
  EXPECT_EQ(Lines(Workspace::read(ws.dir / "stlevee2d.dat")).at(3), kLeveeDebugLabel + "3 12");

  // Unchecking turns debugging off and puts the group back to its first item.
  check("DebugCheckBox").userClick();
  EXPECT_EQ(form->DebugCode, 0);
  EXPECT_FALSE(group().enabled());
  EXPECT_EQ(group().itemIndex(), 0);
  EXPECT_FALSE(meshDebugEnabled());
  EXPECT_EQ(ws.dialogs.take(), Shown{});
}

TEST_F(LeveeHead, DebugHelpTopicAndRows) {
  form->get<forms::Button>("DebugHelpButton").fireClick();
  EXPECT_STREQ(form->HelpTitle, "Debug Code");
  ws.dialogs.take();  // no help file in the workspace

  // The debug row's controls beside its Help button, the code group a little
  // higher, the centroids row below the group, the toy's first row 24 below.
  EXPECT_EQ(form->get<forms::Button>("DebugHelpButton").top(), 114);
  EXPECT_EQ(check("DebugCheckBox").top(), 114);
  EXPECT_EQ(group().top(), 109);
  EXPECT_EQ(check("DebugCentroidsCheckBox").top(), 152);
  EXPECT_EQ(simBox().top(), 149);
  EXPECT_EQ(form->get<forms::Button>("CountHelpButton").top(), 176);
  // No two visible controls overlap.
  const auto& controls = form->controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const forms::Control& a = *controls[i];
      const forms::Control& b = *controls[j];
      if (!a.visible() || !b.visible()) continue;
      const bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() ||
                         a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
      EXPECT_TRUE(apart) << a.name() << " overlaps " << b.name();
    }
  }
}

TEST(HeadLines, FlagProgramsKeepTheDebugFlag) {
  Workspace ws;
  auto form = MakeForm(ws, "gstwall2d");
  EXPECT_EQ(form->find("DebugCodeGroup"), nullptr);
  form->get<forms::CheckBox>("DebugCheckBox").userClick();
  EXPECT_EQ(form->Debug, 1);
  EXPECT_EQ(Lines(form->DataFileText()).at(3), "Dump debug data to *.stt file (t/f)? . . . . . .  t");
  form->get<forms::Button>("DebugHelpButton").fireClick();
  EXPECT_STREQ(form->HelpTitle, "Debug Flag");
}

}  // namespace
}  // namespace korvel
