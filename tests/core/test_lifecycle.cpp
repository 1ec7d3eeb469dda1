// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The document life cycle of the full frame, driven through a toy form's
// controls and actions for each program's constants (its ProgramInfo): the
// save prompt of New, Open and Exit, Save As, the file dialogs, the
// base-name box, Run, the view actions and File Print. What differs between
// the programs is read from their ProgramInfo: names, engine, default title
// and base name, and the flags for the file dialogs and the base-name box.
// The reduced frame has a life cycle of its own (test_reduced_frame.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/printwin.h"
#include "core/programs.h"
#include "core/summarywin.h"
#include "kit/registry.h"
#include "support/formdriver.h"
#include "support/text.h"
#include "support/toyform.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::FormDriver;
using testing::Lines;
using testing::Shown;
using testing::ToyForm;
using testing::Workspace;

// The toy's count line as written, without its value.
const std::string kCountLine = "Number of parts: . . . . . . . . . . . . . . . .  ";
const std::string kNegativeCount = std::string("Revise(Error): ") + ToyForm::kNegativeCount;
// A warning of the toy's, asked when a test sets it up.
const char* const kLargeSize = "You have specified a part size in excess of 1.0. Do you wish to revise this?";

const char* const kResultActions[] = {"MenuViewMesh", "MenuViewField", "MenuViewSummary"};

std::vector<const ProgramInfo*> FullFramePrograms() {
  std::vector<const ProgramInfo*> out;
  for (const kit::FrontEnd* f : kit::FrontEnds())
    if (!f->info.minimalFrame) out.push_back(&f->info);
  return out;
}

// A workspace whose tools folder holds the program's engine, so that
// EnginePath is BinDir/<engine>, and a toy form with the program's constants.
class Lifecycle : public ::testing::TestWithParam<const ProgramInfo*>, public FormDriver<ToyForm> {
 public:
  Lifecycle()
      : FormDriver<ToyForm>([](Environment& env) { return std::make_unique<ToyForm>(*GetParam(), env); },
                            [](Workspace& ws) {
                              fs::create_directories(ws.dir / "bin");
                              Workspace::write(ws.dir / "bin" / GetParam()->engine, "");
                            }) {}

  const ProgramInfo& program() const { return *GetParam(); }
  std::string base() const { return program().defaultBaseName; }
  std::string dataFile() const { return base() + ".dat"; }
  std::string caps() const { return program().engineCaps; }
  // The Run menu's action, found by its role; its name is checked below.
  std::string runAction() const { return form->findAction(forms::Action::Role::Run)->name(); }
  std::string enginePath() const { return (ws.dir / "bin" / program().engine).string(); }
  std::string runMessage() const {
    return "Error: Unable to execute " + std::string(program().engine) + ". Check that it is in the BINDIR set in " +
           ws.style.settingsFile + ".";
  }

  // Creates BaseName-style output files in the current folder.
  void Touch(const std::string& base, std::initializer_list<const char*> extensions) {
    for (const char* ext : extensions) Workspace::write(ws.dir / (base + ext), "x\n");
  }
  void TouchAllResults() { Touch(base(), {".dis", ".fld", ".stt"}); }

  // The result actions that are enabled, in menu order.
  Shown EnabledResults() const {
    Shown out;
    for (const char* name : kResultActions)
      if (form->action(name).enabled()) out.push_back(name);
    return out;
  }

  bool Exists(const fs::path& p) const { return fs::exists(ws.dir / p); }
  // The count line of a written data file, or "" when it has none.
  std::string CountWritten(const fs::path& p) const {
    auto lines = Lines(Workspace::read(ws.dir / p));
    return lines.size() > 4 ? lines[4] : "";
  }
  std::string CountWritten() const { return CountWritten(dataFile()); }
};

std::string ProgramName(const ::testing::TestParamInfo<const ProgramInfo*>& info) { return info.param->id; }

INSTANTIATE_TEST_SUITE_P(Programs, Lifecycle, ::testing::ValuesIn(FullFramePrograms()), ProgramName);

TEST_P(Lifecycle, StartUpEnablesTheUnconditionalActionsAndNoResultWithoutFiles) {
  for (const std::string& name : {std::string("FileNew"), std::string("FileOpen"), std::string("FileSave"),
                                  std::string("FileSaveAs"), std::string("FilePrintSetup"), std::string("FilePrint"),
                                  std::string("FileExit"), runAction(), std::string("HelpAbout"),
                                  std::string("HelpGenDoc")})
    EXPECT_TRUE(form->action(name).enabled()) << name;
  EXPECT_EQ(EnabledResults(), Shown{});
  EXPECT_EQ(form->JobTitle, program().defaultJobTitle);
  EXPECT_EQ(form->DataFileName, dataFile());
}

// The Run action's name is "Run" and the engine's name with a capital, the
// one action of the Run menu.
TEST(RunAction, IsNamedAfterTheEngineAndIsTheRunMenu) {
  const struct {
    const char* program;
    const char* action;
  } cases[] = {{"gstwall2d", "RunStwall2d"}, {"gstlevee2d", "RunStlevee2d"}, {"gstbank", "RunStbank2d"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    Workspace ws;
    ToyForm form(kit::Program(c.program), ws.env);
    const forms::Action* run = form.findAction(forms::Action::Role::Run);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->name(), c.action);
    EXPECT_EQ(run->caption(), "&Run");
    EXPECT_EQ(run->shortcut(), "F5");
    const auto& menus = form.menus();
    const auto menu =
        std::find_if(menus.begin(), menus.end(), [](const forms::Menu& m) { return m.caption == "&Run"; });
    ASSERT_NE(menu, menus.end());
    EXPECT_EQ(menu->actions, std::vector<std::string>{c.action});
  }
}

// ---- the save prompt

// An operation that asks the save prompt first, and how to tell that it went
// on after the prompt.
struct PromptedOperation {
  const char* name;
  std::function<void(Lifecycle&)> run;
  Shown afterPrompt;  // the boxes it shows once it goes on
  std::function<bool(const Lifecycle&)> wentOn;
};

// An answer to the prompt with the form state that leads to it.
struct PromptAnswer {
  const char* what;
  const char* countTyped;  // typed into CountBox, focus kept
  const char* baseTyped;   // typed into BasenameBox, focus kept (nullptr: none)
  SaveAnswer answer;
  std::deque<bool> revise;
  bool unwritable;   // the unwritable file's message follows the prompt
  bool checkAsked;   // the negative count's question follows the prompt
  bool goesOn;
  const char* written;  // the count written to the data file, or nullptr
};

TEST_P(Lifecycle, SavePromptOfNewOpenAndExit) {
  bool closed = false;
  auto atDefaults = [](const Lifecycle& t) { return t.form->CountBox.text() == "3" && !t.form->FormChanged; };
  const PromptedOperation operations[] = {
      {"New", [](Lifecycle& t) { t.Execute("FileNew"); }, {}, atDefaults},
      // The open dialog is cancelled: the form stays at its defaults.
      {"Open",
       [](Lifecycle& t) {
         t.ws.dialogs.openAnswers.push_back(std::nullopt);
         t.Execute("FileOpen");
       },
       {"OpenDialog"}, atDefaults},
      {"Exit", [&closed](Lifecycle& t) { closed = t.form->close(); }, {},
       [&closed](const Lifecycle&) { return closed; }},
  };
  const PromptAnswer answers[] = {
      {"Yes, a check answered Yes", "-1", nullptr, SaveAnswer::Yes, {true}, false, true, false, nullptr},
      {"Yes, a check answered No", "-1", nullptr, SaveAnswer::Yes, {false}, false, true, true, "-1"},
      {"Yes", "40", nullptr, SaveAnswer::Yes, {}, false, false, true, "40"},
      {"Yes, the file cannot be written", "40", "nofolder/x", SaveAnswer::Yes, {}, true, false, true, nullptr},
      {"No", "40", nullptr, SaveAnswer::No, {}, false, false, true, nullptr},
      {"Cancel", "40", nullptr, SaveAnswer::Cancel, {}, false, false, false, nullptr},
  };
  for (const PromptedOperation& op : operations) {
    for (const PromptAnswer& a : answers) {
      SCOPED_TRACE(std::string(op.name) + ": " + a.what);
      fs::remove(ws.dir / dataFile());
      closed = false;
      Fresh();
      TypeOnly("CountBox", a.countTyped);
      if (a.baseTyped) TypeOnly("BasenameBox", a.baseTyped);
      ws.dialogs.saveAnswers.push_back(a.answer);
      ws.dialogs.reviseAnswers = a.revise;
      op.run(*this);

      Shown expected = {"SavePrompt"};
      if (a.checkAsked) expected.push_back(kNegativeCount);
      if (a.unwritable)
        expected.push_back("Error: Unable to open nofolder/x.dat to write output data file. Check your available "
                           "disk space.");
      if (a.goesOn) expected.insert(expected.end(), op.afterPrompt.begin(), op.afterPrompt.end());
      Expect(expected);
      // An operation that stopped at the prompt did not get to its dialog.
      ws.dialogs.openAnswers.clear();
      EXPECT_EQ(op.wentOn(*this), a.goesOn);
      if (a.written)
        EXPECT_EQ(CountWritten(), kCountLine + a.written);
      else
        EXPECT_FALSE(Exists(dataFile()));
      if (!a.goesOn) {
        // Everything stays as it was, the value being typed included.
        EXPECT_EQ(form->CountBox.text(), a.countTyped);
        EXPECT_TRUE(form->FormChanged);
        EXPECT_EQ(form->DataFileName, dataFile());
      }
    }
  }
}

TEST_P(Lifecycle, CancelledNewMakesTheNextOpenStopWithoutItsDialog) {
  TypeOnly("CountBox", "40");
  ws.dialogs.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::Cancel};
  Execute("FileNew");
  EXPECT_TRUE(form->NewCancelled);
  Execute("FileOpen");
  Expect({"SavePrompt", "SavePrompt"});
  EXPECT_FALSE(form->NewCancelled);
  EXPECT_EQ(form->params.Count, 40);
}

TEST_P(Lifecycle, ExitWithoutChangesClosesAtOnce) {
  form->show();
  Execute("FileExit");
  EXPECT_FALSE(form->showing());
}

TEST_P(Lifecycle, OpenCancelledInItsDialogShowsTheDefaultsNotThePreviousFile) {
  Type("CountBox", "40");
  Type("JobTitleBox", "Previous");
  Execute("FileSave");
  ws.dialogs.openAnswers.push_back((ws.dir / dataFile()).string());
  Execute("FileOpen");
  ASSERT_EQ(form->JobTitle, "Previous");
  ws.dialogs.openAnswers.push_back(std::nullopt);
  Execute("FileOpen");
  Expect({"OpenDialog", "OpenDialog"});
  EXPECT_EQ(form->JobTitle, program().defaultJobTitle);
  EXPECT_EQ(form->CountBox.text(), "3");
  EXPECT_EQ(form->DataFileName, dataFile());
  EXPECT_FALSE(form->FormChanged);
}

TEST_P(Lifecycle, SaveThatCannotWriteKeepsFormChanged) {
  TypeOnly("BasenameBox", "nofolder/x");
  Execute("FileSave");
  Expect({"Error: Unable to open nofolder/x.dat to write output data file. Check your available disk space."});
  EXPECT_TRUE(form->FormChanged);
}

// ---- the file dialogs

TEST_P(Lifecycle, FileDialogsHaveTheProgramsTitleAndFilter) {
  const bool plain = program().plainFileDialogs;
  const std::string filter =
      plain ? "Data files|*.dat|All files|*.*" : "Data files (*.dat)|*.dat|All files (*.*)|*.*";
  ws.dialogs.openAnswers.push_back(std::nullopt);
  Execute("FileOpen");
  EXPECT_EQ(ws.dialogs.lastFileDialog.title, plain ? "" : "Open file");
  EXPECT_EQ(ws.dialogs.lastFileDialog.filter, filter);
  EXPECT_EQ(ws.dialogs.lastFileDialog.defaultExt, "dat");
  ws.dialogs.saveAsAnswers.push_back(std::nullopt);
  Execute("FileSaveAs");
  EXPECT_EQ(ws.dialogs.lastFileDialog.title, plain ? "" : "Save file");
  EXPECT_EQ(ws.dialogs.lastFileDialog.filter, filter);
  EXPECT_EQ(ws.dialogs.lastFileDialog.defaultExt, "dat");
  Expect({"OpenDialog", "SaveDialog"});
}

// ---- Save As

TEST_P(Lifecycle, SaveAsDialogStartsAtTheDataFileInTheCurrentFolder) {
  ws.dialogs.saveAsAnswers.push_back(std::nullopt);
  Execute("FileSaveAs");
  Expect({"SaveDialog"});
  EXPECT_EQ(ws.dialogs.lastSaveAsName, dataFile());
  EXPECT_EQ(ws.dialogs.lastSaveAsFolder, fs::current_path().string());
  EXPECT_EQ(form->DataFileName, dataFile());
  EXPECT_FALSE(Exists(dataFile()));

  Type("BasenameBox", "runs/first");
  ws.dialogs.saveAsAnswers.push_back(std::nullopt);
  Execute("FileSaveAs");
  Expect({"SaveDialog"});
  EXPECT_EQ(ws.dialogs.lastSaveAsName, "runs/first.dat");
}

// The base name is the file name without its last extension; a name chosen
// without an extension gets ".dat".
TEST_P(Lifecycle, SaveAsCutsTheBaseNameAtTheLastDotOfTheFileName) {
  fs::create_directories(ws.dir / "runs.old");
  struct Case {
    fs::path chosen, written, base;
  };
  const Case cases[] = {
      {ws.dir / "wall.dat", ws.dir / "wall.dat", ws.dir / "wall"},
      {ws.dir / "runs.old" / "wall.dat", ws.dir / "runs.old" / "wall.dat", ws.dir / "runs.old" / "wall"},
      {ws.dir / "a.b.dat", ws.dir / "a.b.dat", ws.dir / "a.b"},
      {ws.dir / "x.v2.dat", ws.dir / "x.v2.dat", ws.dir / "x.v2"},
      {ws.dir / "nodot", ws.dir / "nodot.dat", ws.dir / "nodot"},
      {ws.dir / "runs.old" / "nodot", ws.dir / "runs.old" / "nodot.dat", ws.dir / "runs.old" / "nodot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    Type("CountBox", "40");
    ws.dialogs.saveAsAnswers.push_back(c.chosen.string());
    Execute("FileSaveAs");
    Expect({"SaveDialog"});
    EXPECT_EQ(form->DataFileName, c.written.string());
    EXPECT_EQ(form->BaseName, c.base.string());
    EXPECT_EQ(form->get<forms::Edit>("BasenameBox").text(), c.base.string());
    EXPECT_EQ(CountWritten(c.written), kCountLine + "40");
    EXPECT_FALSE(form->FormChanged);
    Type("CountBox", "3");
  }
}

TEST_P(Lifecycle, SaveAsRevisedKeepsTheNewNamesAndWritesNothing) {
  TypeOnly("CountBox", "-1");
  ws.dialogs.saveAsAnswers.push_back((ws.dir / "new.dat").string());
  ws.dialogs.reviseAnswers = {true};
  Execute("FileSaveAs");
  Expect({"SaveDialog", kNegativeCount});
  EXPECT_EQ(form->DataFileName, (ws.dir / "new.dat").string());
  EXPECT_EQ(form->BaseName, (ws.dir / "new").string());
  EXPECT_EQ(form->get<forms::Edit>("BasenameBox").text(), (ws.dir / "new").string());
  EXPECT_FALSE(Exists("new.dat"));
  EXPECT_TRUE(form->FormChanged);
}

// ---- the base-name box

// The box sets the data file and, where the program says so, enables the
// result actions by the files that exist under the new name.
TEST_P(Lifecycle, BaseNameBoxSetsTheDataFileAndTheResultActions) {
  TouchAllResults();
  Touch("C:\\runs\\a", {".stt"});
  fs::create_directories(ws.dir / "runs");
  Touch("runs/b", {".dis", ".fld"});
  struct Case {
    std::string typed, dataFile;
    Shown enabled;
  };
  const Case cases[] = {
      {"C:\\runs\\a", "C:\\runs\\a.dat", {"MenuViewSummary"}},
      {"runs/b", "runs/b.dat", {"MenuViewMesh", "MenuViewField"}},
      // A name without output files disables every result action at once.
      {"other", "other.dat", {}},
      {base(), dataFile(), {"MenuViewMesh", "MenuViewField", "MenuViewSummary"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Fresh();
    const Shown atStart = EnabledResults();
    Type("BasenameBox", c.typed);
    EXPECT_EQ(form->BaseName, c.typed);
    EXPECT_EQ(form->DataFileName, c.dataFile);
    EXPECT_EQ(EnabledResults(), program().baseNameEnablesResults ? c.enabled : atStart);
    EXPECT_EQ(form->FormChanged, c.typed != base());
  }
}

TEST_P(Lifecycle, RetypingTheBaseNameChangesNothing) {
  Type("BasenameBox", base());
  EXPECT_FALSE(form->FormChanged);
  std::string other = base();  // case matters
  for (char& ch : other)
    if (std::isalpha(static_cast<unsigned char>(ch))) {
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      break;
    }
  Type("BasenameBox", other);
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(form->DataFileName, other + ".dat");
}

// ---- Run

TEST_P(Lifecycle, RunWritesTheFileThenStartsTheEngineAndEnablesWhatItLeft) {
  std::string fileAtStart;
  ws.runner.effect = [&](const Command&) {
    fileAtStart = Workspace::read(ws.dir / dataFile());
    Touch(base(), {".stt"});
  };
  Type("CountBox", "40");
  Execute(runAction());
  EXPECT_EQ(ws.runner.commands, Shown{enginePath() + " " + dataFile()});
  // The engine ran on the file as the form stood.
  EXPECT_EQ(Lines(fileAtStart).at(4), kCountLine + "40");
  EXPECT_FALSE(form->FormChanged);
  EXPECT_EQ(EnabledResults(), Shown{"MenuViewSummary"});
}

TEST_P(Lifecycle, RunRevisedWritesNothingAndStartsNothing) {
  TypeOnly("CountBox", "-1");
  ws.dialogs.reviseAnswers = {true};
  Execute(runAction());
  Expect({kNegativeCount});
  EXPECT_TRUE(ws.runner.commands.empty());
  EXPECT_FALSE(Exists(dataFile()));
  EXPECT_TRUE(form->FormChanged);
}

TEST_P(Lifecycle, RunGoesOnAfterAWarningAnsweredNo) {
  form->checks = [](ToyForm& f) { return f.params.Size > 1 && f.Ask(kLargeSize, /*warning=*/true); };
  Type("SizeBox", "1.5");
  ws.dialogs.reviseAnswers = {false};
  Execute(runAction());
  Expect({std::string("Revise(Warning): ") + kLargeSize});
  EXPECT_EQ(ws.runner.commands, Shown{enginePath() + " " + dataFile()});
  EXPECT_EQ(Lines(Workspace::read(ws.dir / dataFile())).at(5),
            "Size of a part . . . . . . . . . . . . . . . . .  1.5");
}

TEST_P(Lifecycle, EngineFailureNamesTheSettingsFileAndKeepsTheResultActions) {
  Touch(base(), {".dis"});
  Execute("FileNew");
  fs::remove(ws.dir / (base() + ".dis"));
  ws.runner.effect = [&](const Command&) { Touch(base(), {".stt"}); };
  ws.runner.statuses = {kNotStartedStatus};
  Execute(runAction());
  Expect({runMessage()});
  EXPECT_EQ(ws.runner.commands.size(), 1u);
  EXPECT_TRUE(Exists(dataFile()));
  EXPECT_EQ(EnabledResults(), Shown{"MenuViewMesh"});
}

// A run on a file that could not be written would not match the form, so
// the engine is not started.
TEST_P(Lifecycle, RunStopsBeforeTheEngineWhenTheFileCannotBeWritten) {
  TypeOnly("BasenameBox", "nofolder/x");
  Execute(runAction());
  Expect({"Error: Unable to open nofolder/x.dat to write output data file. Check your available disk space."});
  EXPECT_TRUE(ws.runner.commands.empty());
}

TEST_P(Lifecycle, RunWithoutSettingsFileFailsWithTheRunMessage) {
  fs::remove(ws.style.settingsFile);
  Execute("FileNew");
  ASSERT_EQ(Take().size(), 1u);  // the missing settings file
  Execute(runAction());
  Expect({runMessage()});
  EXPECT_TRUE(Exists(dataFile()));
}

// ---- view actions

TEST_P(Lifecycle, ViewActions) {
  const std::string fieldview = (ws.dir / "bin" / "fieldview").string() + " " + base() + ".fld";
  const std::string gv = "/usr/bin/gv ";
  const std::string missingMesh = "Error: Displaced mesh file (" + base() +
                                  ".dis) not found. Unable to view mesh. Make sure that plot displaced mesh option "
                                  "is turned on in data form, then rerun " +
                                  caps() + ".";
  const std::string missingField = "Error: Random field file (" + base() +
                                   ".fld) not found and so unable to view it. Make sure that FIELDVIEW log-elastic "
                                   "modulus field option is turned on in data form, then rerun " +
                                   caps() + ".";
  const std::string staleMesh = "Stale: Form has changed. You will be viewing an old displaced mesh.";
  const std::string staleField = "Stale: Form has changed. You will be viewing an old random field.";
  struct Case {
    const char* what;
    const char* action;
    const char* extension;
    bool fileThere;
    bool changed;
    std::deque<bool> staleAnswers;
    std::deque<int> statuses;
    Shown shown;
    Shown commands;
  };
  const Case cases[] = {
      {"mesh", "MenuViewMesh", ".dis", true, false, {}, {}, {}, {gv + base() + ".dis"}},
      {"mesh missing", "MenuViewMesh", ".dis", false, false, {}, {}, {missingMesh}, {}},
      {"mesh missing, changed", "MenuViewMesh", ".dis", false, true, {}, {}, {missingMesh}, {}},
      {"stale mesh, Cancel", "MenuViewMesh", ".dis", true, true, {false}, {}, {staleMesh}, {}},
      {"stale mesh, OK", "MenuViewMesh", ".dis", true, true, {true}, {}, {staleMesh}, {gv + base() + ".dis"}},
      {"field", "MenuViewField", ".fld", true, false, {}, {}, {}, {fieldview, gv + "graph1.ps"}},
      {"field, fieldview fails", "MenuViewField", ".fld", true, false, {}, {2}, {}, {fieldview}},
      {"field missing", "MenuViewField", ".fld", false, false, {}, {}, {missingField}, {}},
      {"stale field, Cancel", "MenuViewField", ".fld", true, true, {false}, {}, {staleField}, {}},
      {"stale field, OK", "MenuViewField", ".fld", true, true, {true}, {}, {staleField}, {fieldview, gv + "graph1.ps"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TouchAllResults();
    Fresh();
    ASSERT_TRUE(form->action(c.action).enabled());
    // The action tests its file again when it runs.
    if (!c.fileThere) fs::remove(ws.dir / (base() + c.extension));
    if (c.changed) TypeOnly("CountBox", "40");
    ws.dialogs.staleAnswers = c.staleAnswers;
    ws.runner.statuses = c.statuses;
    ws.runner.commands.clear();
    Execute(c.action);
    Expect(c.shown);
    EXPECT_EQ(ws.runner.commands, c.commands);
  }
}

TEST_P(Lifecycle, ViewMeshNamesTheBaseNameInForce) {
  Touch("C:\\runs\\a", {".dis"});
  Type("BasenameBox", "C:\\runs\\a");
  // Where the box leaves the actions alone, they are as a run would leave them.
  if (!program().baseNameEnablesResults) form->action("MenuViewMesh").setEnabled(true);
  ASSERT_TRUE(form->action("MenuViewMesh").enabled());
  fs::remove(ws.dir / "C:\\runs\\a.dis");
  Execute("MenuViewMesh");
  Expect({"Error: Displaced mesh file (C:\\runs\\a.dis) not found. Unable to view mesh. Make sure that plot "
          "displaced mesh option is turned on in data form, then rerun " +
          caps() + "."});
}

TEST_P(Lifecycle, SummaryAsksBeforeShowingAnOldSummary) {
  Workspace::write(ws.dir / (base() + ".stt"),
                   "Initial generator seed = 7\nStatistics based on 10 realizations\nmean 1.5\n");
  Fresh();
  TypeOnly("JobTitleBox", "Retitled");
  ws.dialogs.staleAnswers = {false, true};
  Execute("MenuViewSummary");
  EXPECT_FALSE(form->summaryWindow().showing());
  Execute("MenuViewSummary");
  Expect({"Stale: Form has changed. You will be viewing an old summary.",
          "Stale: Form has changed. You will be viewing an old summary."});
  EXPECT_TRUE(form->summaryWindow().showing());
  EXPECT_EQ(form->summaryWindow().SumLabel.caption(), "Retitled");
  EXPECT_EQ(form->summaryWindow().SumMemo.lines(),
            (Shown{"", "Initial generator seed = 7", "", "Statistics based on 10 realizations", "", "mean 1.5"}));

  fs::remove(ws.dir / (base() + ".stt"));
  Execute("MenuViewSummary");
  Expect({"Error: Results file, " + base() + ".stt, not found! Run " + caps() + " before viewing summary."});
}

// ---- File Print

TEST_P(Lifecycle, PrintWithoutASavedFileSaysSo) {
  Execute("FilePrint");
  Expect({"Error: Unable to open " + dataFile() + " and so can't print it. Please save file first."});
  EXPECT_FALSE(form->printWindow().showing());
}

TEST_P(Lifecycle, PrintOfAChangedFormAsksToSaveFirst) {
  TypeOnly("CountBox", "40");
  ws.dialogs.saveAnswers = {SaveAnswer::Cancel};
  Execute("FilePrint");
  Expect({"SavePrompt"});
  EXPECT_FALSE(form->printWindow().showing());
  EXPECT_FALSE(Exists(dataFile()));
  EXPECT_TRUE(ws.printer.jobs.empty());

  ws.dialogs.saveAnswers = {SaveAnswer::Yes};
  Execute("FilePrint");
  Expect({"SavePrompt"});
  ASSERT_TRUE(form->printWindow().showing());
  const auto saved = Lines(Workspace::read(ws.dir / dataFile()));
  EXPECT_EQ(saved.at(4), kCountLine + "40");
  EXPECT_EQ(form->printWindow().PrintMemo.lines(), saved);

  // No at the prompt prints the file that is on disk.
  TypeOnly("CountBox", "50");
  ws.dialogs.saveAnswers = {SaveAnswer::No};
  Execute("FilePrint");
  Expect({"SavePrompt"});
  EXPECT_EQ(form->printWindow().PrintMemo.lines(), saved);

  form->printWindow().PrintButton.fireClick();
  ASSERT_EQ(ws.printer.jobs.size(), 1u);
  EXPECT_EQ(ws.printer.jobs[0].title, caps());
  EXPECT_FALSE(form->printWindow().showing());
}

}  // namespace
}  // namespace korvel
