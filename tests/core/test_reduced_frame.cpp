// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The reduced frame of gstbank on a toy form: a File menu with Exit only, no
// Edit menu and no head rows, defaults set once, no save prompt, checks that
// refuse with one OK, and the program's action after a run that ended well.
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
using Names = std::vector<std::string>;

const char* const kGradient = "The slope gradient must be a positive integer (eg 1, 2, 3, ...)";

class ReducedFrame : public ::testing::Test {
 protected:
  ReducedFrame() : form(std::make_unique<ToyForm>(kit::Program("gstbank"), ws.env)) {
    EXPECT_EQ(ws.dialogs.take(), Names{});
  }

  void Type(forms::Edit& box, const std::string& text) {
    box.userType(text);
    box.fireExit();
  }
  Names MenuCaptions() const {
    Names out;
    for (const auto& m : form->menus()) out.push_back(m.caption);
    return out;
  }

  Workspace ws;
  std::unique_ptr<ToyForm> form;
};

TEST_F(ReducedFrame, MenusToolBarAndRows) {
  EXPECT_EQ(MenuCaptions(), (Names{"&File", "&Run", "Re&sults", "He&lp"}));
  EXPECT_EQ(form->menus().front().actions, Names{"FileExit"});
  EXPECT_EQ(form->toolBar(), (Names{"RunStbank2d", "MenuViewMesh", "MenuViewField", "MenuViewSummary", "HelpGenDoc"}));
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FilePrintSetup", "FilePrint", "EditCut1",
                           "EditCopy1", "EditPaste1"})
    EXPECT_EQ(form->findAction(name), nullptr) << name;
  for (const char* name : {"FileExit", "RunStbank2d", "HelpAbout", "HelpGenDoc"})
    EXPECT_TRUE(form->action(name).enabled()) << name;
  for (const char* name : {"JobTitleLabel", "JobTitleBox", "BasenameLabel", "BasenameBox", "EchoDataHelpButton",
                           "EchoDataCheckBox", "VerboseCheckBox", "DebugHelpButton", "DebugCheckBox"})
    EXPECT_EQ(form->find(name), nullptr) << name;
  // The program's own rows stand where it put them.
  EXPECT_EQ(form->get<forms::Button>("CountHelpButton").top(), 100);
}

// Exit after a change: the full frame asks the save prompt (here answered
// Cancel, so the window stays), the reduced frame closes at once.
TEST(Frames, ExitAfterAChange) {
  struct Case {
    const char* program;
    Names shown;
    bool closed;
  };
  const Case cases[] = {{"gstwall2d", {"SavePrompt"}, false}, {"gstbank", {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    Workspace ws;
    ToyForm form(kit::Program(c.program), ws.env);
    ws.dialogs.take();
    form.show();
    form.CountBox.userType("9");  // still being typed
    ws.dialogs.saveAnswers = {SaveAnswer::Cancel};
    form.action("FileExit").execute();
    EXPECT_EQ(ws.dialogs.take(), c.shown);
    EXPECT_EQ(!form.showing(), c.closed);
  }
}

TEST_F(ReducedFrame, DefaultsAreSetOnce) {
  Type(form->CountBox, "9");
  ASSERT_TRUE(form->FormChanged);
  form->setdefaults();
  EXPECT_EQ(form->params.Count, 9);
  EXPECT_EQ(form->CountBox.text(), "9");
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(ws.dialogs.take(), Names{});
}

TEST_F(ReducedFrame, ARefusingCheckStopsTheRun) {
  form->checks = [](ToyForm& f) { return f.params.Count < 1 && f.Refuse(kGradient); };
  Type(form->CountBox, "0");
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Revised);
  EXPECT_EQ(ws.dialogs.take(), Names{std::string("Error: ") + kGradient});
  EXPECT_FALSE(fs::exists(ws.dir / "bank2d.dat"));
  EXPECT_EQ(ws.runner.commands, Names{});
}

TEST_F(ReducedFrame, ARunThatEndsWellOpensTheMeshView) {
  form->afterRun = [](ToyForm& f) { f.action("MenuViewMesh").execute(); };
  ws.runner.effect = [&](const Command&) { Workspace::write(ws.dir / "bank2d.dis", "%!PS\n"); };
  Type(form->CountBox, "2");
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  ASSERT_EQ(ws.runner.commands.size(), 2u);
  EXPECT_EQ(ws.runner.commands[0], *form->locations.EnginePath + " bank2d.dat");
  EXPECT_EQ(ws.runner.commands[1], *form->locations.GhostViewPath + " bank2d.dis");
  EXPECT_EQ(ws.dialogs.take(), Names{});
  // The head is written in full, though the form shows none of it.
  auto lines = Lines(Workspace::read(ws.dir / "bank2d.dat"));
  lines.resize(4);
  EXPECT_EQ(lines, (Names{"Stability of a 2:1 clay slope", "Echo input data to stats file (t/f)? . . . . . .  t",
                          "Report progress to standard output (t/f)?. . . .  t",
                          "Dump debug data to *.stt file (t/f)? . . . . . .  f"}));
}

TEST_F(ReducedFrame, AFailedRunDoesNotOpenTheView) {
  bool opened = false;
  form->afterRun = [&](ToyForm&) { opened = true; };
  ws.runner.statuses = {1};
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::EngineFailed);
  EXPECT_FALSE(opened);
  EXPECT_EQ(ws.dialogs.take().size(), 1u);
}

}  // namespace
}  // namespace korvel
