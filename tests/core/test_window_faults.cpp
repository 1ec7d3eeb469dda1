// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Faults of the shared main window that could change what is saved or mix
// up results, each shown on the toy form (or the soil blocks on a bare
// form): the base name of a file in a folder with a dot, a box that does
// not convert, a value that its box's format rounds, a cancelled run, an
// open summary after a new run, the keys and the tab stops of the actions
// and Help buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dataline.h"
#include "core/fields.h"
#include "core/process.h"
#include "core/programs.h"
#include "core/summarywin.h"
#include "kit/registry.h"
#include "soil/correlation.h"
#include "soil/propertyblock.h"
#include "soil/simulation.h"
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

// A float that "%.7g" (the boxes' format) does not give back exactly.
constexpr float kSevenDigitsShort = 0.123456791f;

class WindowFaults : public ::testing::Test {
 protected:
  WindowFaults() : form(std::make_unique<ToyForm>(kit::Program("gstwall2d"), ws.env)) { ws.dialogs.take(); }

  void Execute(const char* action) { form->action(action).execute(); }
  void Type(forms::Edit& box, const std::string& text) {
    box.userType(text);
    box.fireExit();
  }
  std::string Written(const fs::path& file) { return Workspace::read(file); }
  bool Enabled(const char* action) { return form->action(action).enabled(); }

  Workspace ws;
  std::unique_ptr<ToyForm> form;
};

// ---- the base name keeps the folder

TEST_F(WindowFaults, FileInAFolderWithADotKeepsItsFolderInTheBaseName) {
  const fs::path folder = ws.dir / ".demo" / "work";
  fs::create_directories(folder);
  form->DataFileName = (folder / "stwall2d.dat").string();
  ASSERT_TRUE(form->CreateRunFileExecute());
  Workspace::write(folder / "stwall2d.stt", "");

  ws.dialogs.openAnswers.push_back((folder / "stwall2d.dat").string());
  Execute("FileOpen");
  EXPECT_EQ(form->BaseName, (folder / "stwall2d").string());
  EXPECT_EQ(form->get<forms::Edit>("BasenameBox").text(), (folder / "stwall2d").string());
  EXPECT_TRUE(Enabled("MenuViewSummary")) << "the result actions look beside the data file";

  // Save As likewise; a name with two dots is cut at the last.
  fs::create_directories(ws.dir / "runs.old");
  ws.dialogs.saveAsAnswers.push_back((ws.dir / "runs.old" / "wall.v2.dat").string());
  Execute("FileSaveAs");
  EXPECT_EQ(form->BaseName, (ws.dir / "runs.old" / "wall.v2").string());
  EXPECT_TRUE(fs::exists(ws.dir / "runs.old" / "wall.v2.dat"));

  // A name typed into the base-name box is taken as it stands.
  Type(form->get<forms::Edit>("BasenameBox"), "case.a");
  EXPECT_EQ(form->BaseName, "case.a");
  EXPECT_EQ(form->DataFileName, "case.a.dat");
}

// ---- a box that does not convert ends the operation that reads it

struct StoppedOperation {
  const char* action;
  Shown shown;  // the boxes shown, the conversion error last
};

TEST_F(WindowFaults, TextThatDoesNotConvertEndsEveryOperationThatReadsTheBoxes) {
  const std::string error = "Convert: 'abc' is not a valid integer value";
  const StoppedOperation operations[] = {
      {"FileSave", {error}},  {"FileSaveAs", {"SaveDialog", error}},
      {"RunStwall2d", {error}}, {"FilePrint", {error}},
      {"FileNew", {error}},   {"FileOpen", {error}},
      {"FileExit", {error}},
  };
  form->show();
  for (const StoppedOperation& op : operations) {
    SCOPED_TRACE(op.action);
    form->CountBox.userType("abc");
    if (std::string(op.action) == "FileSaveAs") ws.dialogs.saveAsAnswers.push_back((ws.dir / "other.dat").string());
    Execute(op.action);
    EXPECT_EQ(ws.dialogs.take(), op.shown);
    EXPECT_FALSE(fs::exists(ws.dir / "stwall2d.dat")) << "nothing written";
    EXPECT_FALSE(fs::exists(ws.dir / "other.dat"));
    EXPECT_EQ(ws.runner.commands, Shown{}) << "nothing started";
    EXPECT_EQ(ws.printer.dialogs, 0) << "nothing printed";
    EXPECT_TRUE(form->showing());
    EXPECT_EQ(form->CountBox.text(), "abc") << "the form is kept as it is";
    EXPECT_EQ(form->params.Count, 3);
    form->NewCancelled = false;
    form->DataFileName = "stwall2d.dat";
    form->BaseName = "stwall2d";
    form->get<forms::Edit>("BasenameBox").setText("stwall2d");
  }
}

TEST_F(WindowFaults, OneErrorBoxEvenWhenSeveralBoxesDoNotConvert) {
  form->CountBox.userType("abc");
  form->SizeBox.userType("x1");
  Execute("FileSave");
  EXPECT_EQ(ws.dialogs.take(), Shown{"Convert: 'abc' is not a valid integer value"});

  // A lone box that is left still says what is wrong with it.
  form->SizeBox.fireExit();
  EXPECT_EQ(ws.dialogs.take(), Shown{"Convert: 'x1' is not a valid floating point value"});

  // Once mended, Save writes what the form shows.
  form->CountBox.userType("4");
  form->SizeBox.userType("0.25");
  Execute("FileSave");
  EXPECT_EQ(ws.dialogs.take(), Shown{});
  const auto lines = Lines(Written(ws.dir / "stwall2d.dat"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Number of parts: . . . . . . . . . . . . . . . .  4");
  EXPECT_EQ(lines.back(), "Size of a part . . . . . . . . . . . . . . . . .  0.25");
}

// ---- a value survives its box

// Values that the boxes show rounded are read back exactly as stored, so
// reading every box (as Save and Run do) changes nothing; text the user
// typed is converted as before.
TEST_F(WindowFaults, ValueShownRoundedSurvivesEveryReadingOfTheBoxes) {
  Workspace::write(ws.dir / "in.dat", form->DataFileText());
  std::string text = Workspace::read(ws.dir / "in.dat");
  text.replace(text.rfind("0.5"), 3, "0.123456791");
  Workspace::write(ws.dir / "in.dat", text);
  ws.dialogs.openAnswers.push_back((ws.dir / "in.dat").string());
  Execute("FileOpen");
  ASSERT_EQ(form->SizeBox.text(), "0.1234568");
  ASSERT_EQ(form->params.Size, kSevenDigitsShort);

  EXPECT_TRUE(form->ReadAllEdits());
  EXPECT_EQ(form->params.Size, kSevenDigitsShort);
  EXPECT_FALSE(form->FormChanged) << "nothing was typed";

  // A box shown in a fixed format, as the displacement increment is.
  form->params.Size = -1e-9f;
  form->SizeBox.setText(strformat("%.8f", -1e-9));
  form->ReadAllEdits();
  EXPECT_EQ(form->params.Size, -1e-9f);
  EXPECT_NE(form->DataFileText().find(".  -1e-09\n"), std::string::npos);

  // An integer box likewise keeps its stored value.
  form->params.Count = 7;
  form->ReadAllEdits();
  EXPECT_EQ(form->params.Count, 7);
  EXPECT_FALSE(form->FormChanged);

  // Retyping the shown text changes nothing; other text is converted.
  form->SizeBox.userType("-0.00000000");
  form->ReadAllEdits();
  EXPECT_EQ(form->params.Size, -1e-9f);
  form->SizeBox.userType("0.5");
  form->CountBox.userType("5");
  form->ReadAllEdits();
  EXPECT_EQ(form->params.Size, 0.5f);
  EXPECT_EQ(form->params.Count, 5);
  EXPECT_TRUE(form->FormChanged);
}

// The boxes of the soil blocks read through the same readers: the
// simulation settings, the property distributions and the correlations.
TEST(ValueSurvivesItsBox, SoilBlocks) {
  forms::Form form("Form1");
  testing::FakeDialogs dialogs;
  bool changed = false;
  FormContext ctx{form, dialogs, changed};
  const soil::PropertyList& list = soil::kStwall2dProperties;

  soil::SimulationSettings sim;
  soil::SimulationBlock simulation(ctx, sim, soil::kStwall2dSimLabels, soil::Dimensions::Two, &list);
  std::vector<soil::PropertyDistribution> props(static_cast<std::size_t>(list.size()));
  uint8_t tanPhi = 0;
  std::vector<std::unique_ptr<soil::PropertyBlock>> blocks;
  for (int i = 0; i < list.size(); ++i)
    blocks.push_back(std::make_unique<soil::PropertyBlock>(ctx, list, i, props[static_cast<std::size_t>(i)],
                                                           list[i].isFriction() ? &tanPhi : nullptr));
  soil::CorrelationMatrix correlations(list.size());
  soil::CorrelationGrid grid(ctx, list, correlations);

  soil::SimulationSettings shown;
  shown.Nsim = 1000;
  shown.XScale = kSevenDigitsShort;
  shown.YScale = 3 * kSevenDigitsShort;
  simulation.SetDefaults(shown);
  soil::PropertyDistribution& normal = props[0];
  soil::SetDistName(normal, "normal");
  normal.Mean = 10 * kSevenDigitsShort;
  normal.SD = kSevenDigitsShort;
  soil::PropertyDistribution& bounded = props[5];
  soil::SetDistName(bounded, "bounded");
  bounded.Lower = kSevenDigitsShort;
  bounded.Upper = 100 * kSevenDigitsShort;
  bounded.Location = 2 * kSevenDigitsShort;
  bounded.Scale = 5 * kSevenDigitsShort;
  for (auto& b : blocks) b->ShowRecord();
  correlations.at(0, 5) = correlations.at(5, 0) = kSevenDigitsShort;
  grid.RefreshCorrelationBoxes();
  ASSERT_EQ(form.get<forms::Edit>("XScaleBox").text(), "0.1234568");
  ASSERT_EQ(form.get<forms::Edit>("CorBox05").text(), "0.1234568");

  simulation.NsimReadExecute();
  simulation.XScaleReadExecute();
  simulation.YScaleReadExecute();
  for (auto& b : blocks) b->ReadAllEdits();
  grid.ReadAllEdits();

  EXPECT_EQ(sim.XScale, kSevenDigitsShort);
  EXPECT_EQ(sim.YScale, 3 * kSevenDigitsShort);
  EXPECT_EQ(normal.Mean, 10 * kSevenDigitsShort);
  EXPECT_EQ(normal.SD, kSevenDigitsShort);
  EXPECT_EQ(bounded.Lower, kSevenDigitsShort);
  EXPECT_EQ(bounded.Upper, 100 * kSevenDigitsShort);
  EXPECT_EQ(bounded.Location, 2 * kSevenDigitsShort);
  EXPECT_EQ(bounded.Scale, 5 * kSevenDigitsShort);
  EXPECT_EQ(correlations.at(0, 5), kSevenDigitsShort);
  EXPECT_FALSE(changed);
  EXPECT_EQ(dialogs.take(), Shown{});
}

// ---- a cancelled run

constexpr const char* kStatistics =
    "Initial generator seed = 1234\n\nStatistics based on 10 realizations\nmean reaction 1.0\n";

TEST_F(WindowFaults, CancelledRunSaysSoAndKeepsItsFilesFromPassingForResults) {
  Workspace::write(ws.dir / "stwall2d.dis", "%!PS old mesh\n");
  Workspace::write(ws.dir / "stwall2d.stt", std::string(kStatistics) + "old\n");
  Execute("FileNew");
  ASSERT_TRUE(Enabled("MenuViewSummary"));
  Execute("MenuViewSummary");
  ASSERT_TRUE(form->summaryWindow().showing());

  // The engine rewrites the statistics and starts a random field, then the
  // user cancels it; the mesh plot it never touched.
  ws.runner.effect = [](const Command&) {
    Workspace::write("stwall2d.stt", "Initial generator seed = 99\n");
    Workspace::write("stwall2d.fld", "partial");
  };
  ws.runner.statuses = {kCancelledStatus};
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Cancelled);
  EXPECT_EQ(ws.dialogs.take(), Shown{"Error: " + RunCancelledMessage(kit::Program("gstwall2d"))});
  EXPECT_EQ(RunCancelledMessage(kit::Program("gstwall2d")),
            "The run of stwall2d was cancelled before it finished. The result files it wrote are incomplete, so they "
            "cannot be viewed until a run completes.");
  EXPECT_FALSE(Enabled("MenuViewSummary"));
  EXPECT_FALSE(Enabled("MenuViewField"));
  EXPECT_TRUE(Enabled("MenuViewMesh"));
  EXPECT_FALSE(form->summaryWindow().showing()) << "no summary of a partial file";

  // New and Open look at the files again, and still leave them out.
  Execute("FileNew");
  EXPECT_FALSE(Enabled("MenuViewSummary"));
  EXPECT_FALSE(Enabled("MenuViewField"));

  // A failed run does not make them whole either; a completed one does.
  // (After New the data file the first run wrote is not the open document:
  // replacing it is asked.)
  ws.runner.effect = {};
  ws.runner.statuses = {1};
  ws.dialogs.replaceAnswers = {true};
  form->RunExecute();
  ws.dialogs.take();
  EXPECT_FALSE(Enabled("MenuViewSummary"));
  ws.runner.effect = [](const Command&) { Workspace::write("stwall2d.stt", kStatistics); };
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  EXPECT_TRUE(Enabled("MenuViewSummary"));
  EXPECT_TRUE(Enabled("MenuViewField"));
}

// ---- an open summary follows a new run

TEST_F(WindowFaults, OpenSummaryShowsTheNewRunsStatisticsOrCloses) {
  Workspace::write(ws.dir / "stwall2d.stt", std::string(kStatistics) + "first run\n");
  Execute("FileNew");
  Execute("MenuViewSummary");
  ASSERT_TRUE(form->summaryWindow().showing());
  ASSERT_EQ(form->summaryWindow().SumMemo.lines().back(), "first run");

  ws.runner.effect = [](const Command&) { Workspace::write("stwall2d.stt", std::string(kStatistics) + "second run\n"); };
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  EXPECT_TRUE(form->summaryWindow().showing());
  EXPECT_EQ(form->summaryWindow().SumMemo.lines().back(), "second run");

  // A run that leaves no summary closes the window, without a message.
  ws.runner.effect = [](const Command&) { Workspace::write("stwall2d.stt", "nothing to see\n"); };
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  EXPECT_FALSE(form->summaryWindow().showing());
  EXPECT_EQ(ws.dialogs.take(), Shown{});
}

// ---- keys and tab stops

TEST_F(WindowFaults, RunAndDocumentationHaveFunctionKeysAndHelpButtonsNoTabStop) {
  EXPECT_EQ(form->action("RunStwall2d").shortcut(), "F5");
  EXPECT_EQ(form->action("HelpGenDoc").shortcut(), "F1");
  std::vector<std::string> shortcuts;
  for (const auto& a : form->actions())
    if (!a->shortcut().empty()) shortcuts.push_back(a->shortcut());
  std::sort(shortcuts.begin(), shortcuts.end());
  EXPECT_EQ(std::adjacent_find(shortcuts.begin(), shortcuts.end()), shortcuts.end()) << "no two actions share a key";

  for (const char* help : {"EchoDataHelpButton", "VerboseHelpButton", "DebugHelpButton", "CountHelpButton"})
    EXPECT_FALSE(form->get<forms::Button>(help).tabStop()) << help;
  EXPECT_TRUE(form->CountBox.tabStop());
}

}  // namespace
}  // namespace korvel
