// The gstwall2d document life cycle driven through its controls and
// actions: the save prompt of New, Open, Exit and Print, Save As, the
// base-name box, Run, the view actions and File Print.
#include <gtest/gtest.h>

#include "support/text.h"

#include <filesystem>
#include <functional>
#include <sstream>

#include "core/printwin.h"
#include "core/summarywin.h"
#include "stwall2d/gui/Mainform.h"
#include "support/fakes.h"

namespace korvel::stwall2d {
namespace {

namespace fs = std::filesystem;
using testing::Workspace;
using Shown = std::vector<std::string>;

// The five result actions in the order EnabledResults reports them; the cases below tie .dis and
// .fld to MenuViewMesh and MenuViewField, .stt and .cap to MenuViewSummary and ViewEarthHist, and
// .sam to ViewSamplesHist.
const char* const kResultActions[] = {"MenuViewMesh", "MenuViewField", "MenuViewSummary", "ViewEarthHist",
                                      "ViewSamplesHist"};

// Prefix of the eighth line of a written data file; the tests compare that line with this prefix
// plus the two element counts, e.g. "40 32" after typing 40 into NxeBox while the second count
// keeps its default 32.
const std::string kElementsLine = "Number of elements in X and Y directions . . . .  ";
// The text the fake revise dialog records when NxeBox holds 0; answering true (revise) stops the
// operation, false lets it go on.
const std::string kNonPositiveElements =
    "Revise(Error): You have specified a non-positive number of elements. Do you wish to revise this?";

using korvel::testing::Lines;

// A workspace whose tools folder holds the engine, so that EnginePath is
// BinDir/stwall2d, and a gstwall2d form on it.
class Lifecycle : public ::testing::Test {
 public:
  // The engine file is created before Fresh builds the first form, so that form already finds it
  // in the bin folder.
  Lifecycle() {
    fs::create_directories(ws.dir / "bin");
    Workspace::write(ws.dir / "bin" / "stwall2d", "");
    Fresh();
  }

  // A new main window, as at start-up.
  void Fresh() {
    // Replacing the form destroys the previous one; take() empties the dialog record, so each
    // later check sees only the dialogs shown after this point.
    form = std::make_unique<TForm1>(ws.env);
    EXPECT_EQ(ws.dialogs.take(), Shown{});
  }

  // Typing into a box and leaving it; typing only (the box keeps the focus).
  void Type(const std::string& box, const std::string& text) {
    // Leaving the box fires its exit handler, which is what commits values such as the base name
    // into BaseName and DataFileName.
    TypeOnly(box, text);
    form->get<forms::Edit>(box).fireExit();
  }
  void TypeOnly(const std::string& box, const std::string& text) { form->get<forms::Edit>(box).userType(text); }
  void Execute(const std::string& action) { form->action(action).execute(); }

  // Creates BaseName-style output files in the current folder.
  void Touch(const std::string& base, std::initializer_list<const char*> extensions) {
    // The file name is joined as one string, so on a POSIX file system a base like "C:\\runs\\a"
    // stays a single file name inside ws.dir.
    for (const char* ext : extensions) Workspace::write(ws.dir / (base + ext), "x\n");
  }
  // One file for each result action under the default base name, which enables all five.
  void TouchAllResults() { Touch("stwall2d", {".dis", ".fld", ".stt", ".cap", ".sam"}); }

  // The result actions that are enabled, in menu order.
  std::vector<std::string> EnabledResults() const {
    std::vector<std::string> out;
    for (const char* name : kResultActions)
      if (form->action(name).enabled()) out.push_back(name);
    return out;
  }

  bool Exists(const fs::path& p) const { return fs::exists(ws.dir / p); }
  // Returns the eighth line (index 7) of the data file, or an empty string when the file has seven
  // lines or fewer.
  std::string ElementsWritten(const fs::path& p = "stwall2d.dat") const {
    auto lines = Lines(Workspace::read(ws.dir / p));
    return lines.size() > 7 ? lines[7] : "";
  }
  // The engine path a successful Run is expected to put first in its command.
  std::string EnginePath() const { return (ws.dir / "bin" / "stwall2d").string(); }

  Workspace ws;
  std::unique_ptr<TForm1> form;
};

// None of these ten actions depend on output files, while every result action stays disabled
// because the workspace has no outputs yet.
TEST_F(Lifecycle, StartUpEnablesTheUnconditionalActionsAndNoResultWithoutFiles) {
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FilePrintSetup", "FilePrint", "FileExit",
                           "RunStwall2d", "HelpAbout", "HelpGenDoc"})
    EXPECT_TRUE(form->action(name).enabled()) << name;
  EXPECT_EQ(EnabledResults(), Shown{});
}

// ---- the save prompt

// An operation that asks the save prompt first, and how to tell that it went
// on after the prompt.
struct PromptedOperation {
  // The name shown in SCOPED_TRACE for each combination.
  const char* name;
  std::function<void(Lifecycle&, TForm1&)> run;
  Shown afterPrompt;  // the boxes it shows once it goes on
  // Checked after the run: must be true exactly when the answer lets the operation go on.
  std::function<bool(const TForm1&)> wentOn;
};

// An answer to the prompt with the form state that leads to it.
struct PromptAnswer {
  const char* what;
  const char* nxeTyped;  // typed into NxeBox, focus kept
  const char* baseTyped;  // typed into BasenameBox, focus kept (nullptr: none)
  SaveAnswer answer;
  // Queued answers for the check dialogs raised while saving; true means revise and stops.
  std::deque<bool> revise;
  Shown shownBefore;  // after "SavePrompt", before the operation goes on
  // Whether the operation continues after the prompt.
  bool goesOn;
  const char* written;  // the elements line written to stwall2d.dat, or nullptr
};

// Each of the three operations is run with each of the six answers, eighteen combinations, each on
// a fresh form with no data file on disk.
TEST_F(Lifecycle, SavePromptOfNewOpenAndExit) {
  bool closed = false;
  const PromptedOperation operations[] = {
      {"New", [](Lifecycle& t, TForm1&) { t.Execute("FileNew"); }, {},
       [](const TForm1& f) { return f.get<forms::Edit>("NxeBox").text() == "32" && !f.FormChanged; }},
      // The open dialog is cancelled: the form stays at its defaults.
      {"Open",
       [](Lifecycle& t, TForm1&) {
         // A nullopt answer means the open dialog was cancelled.
         t.ws.dialogs.openAnswers.push_back(std::nullopt);
         t.Execute("FileOpen");
       },
       {"OpenDialog"},
       [](const TForm1& f) { return f.get<forms::Edit>("NxeBox").text() == "32" && !f.FormChanged; }},
      {"Exit", [&closed](Lifecycle&, TForm1& f) { closed = f.close(); }, {}, [&closed](const TForm1&) {
         return closed;
       }},
  };
  // Yes with an unwritable path shows this error yet still lets the operation go on, and no
  // stwall2d.dat appears.
  const std::string unwritable =
      "Error: Unable to open nofolder/x.dat to write output data file. Check your available disk space.";
  // Worked rows: "a check answered No" types 0, the check shows kNonPositiveElements, revise is
  // false, so "0 32" is written and the operation goes on; "a check answered Yes" stops with
  // nothing written.
  const PromptAnswer answers[] = {
      {"Yes, a check answered Yes", "0", nullptr, SaveAnswer::Yes, {true}, {kNonPositiveElements}, false, nullptr},
      {"Yes, a check answered No", "0", nullptr, SaveAnswer::Yes, {false}, {kNonPositiveElements}, true, "0 32"},
      {"Yes", "40", nullptr, SaveAnswer::Yes, {}, {}, true, "40 32"},
      {"Yes, the file cannot be written", "40", "nofolder/x", SaveAnswer::Yes, {}, {unwritable}, true, nullptr},
      {"No", "40", nullptr, SaveAnswer::No, {}, {}, true, nullptr},
      {"Cancel", "40", nullptr, SaveAnswer::Cancel, {}, {}, false, nullptr},
  };
  for (const PromptedOperation& op : operations) {
    for (const PromptAnswer& a : answers) {
      SCOPED_TRACE(std::string(op.name) + ": " + a.what);
      // The file is removed first so the Exists check reflects only this combination's write.
      fs::remove(ws.dir / "stwall2d.dat");
      closed = false;
      Fresh();
      // Typing without leaving the box still marks the form changed, which is what makes the
      // prompt appear.
      TypeOnly("NxeBox", a.nxeTyped);
      if (a.baseTyped) TypeOnly("BasenameBox", a.baseTyped);
      ws.dialogs.saveAnswers.push_back(a.answer);
      ws.dialogs.reviseAnswers = a.revise;
      op.run(*this, *form);

      // E.g. Open with "a check answered No" expects {"SavePrompt", kNonPositiveElements,
      // "OpenDialog"}; Open with "Cancel" expects only {"SavePrompt"}.
      Shown expected = {"SavePrompt"};
      expected.insert(expected.end(), a.shownBefore.begin(), a.shownBefore.end());
      if (a.goesOn) expected.insert(expected.end(), op.afterPrompt.begin(), op.afterPrompt.end());
      EXPECT_EQ(ws.dialogs.take(), expected);
      EXPECT_EQ(op.wentOn(*form), a.goesOn);
      // Rows with written set leave BasenameBox alone, so the file is stwall2d.dat.
      if (a.written)
        EXPECT_EQ(ElementsWritten(), kElementsLine + a.written);
      else
        EXPECT_FALSE(Exists("stwall2d.dat"));
      // A stopped operation leaves the text, the changed flag and the data file name as they were.
      if (!a.goesOn) {
        // Everything stays as it was, the value being typed included.
        EXPECT_EQ(form->get<forms::Edit>("NxeBox").text(), a.nxeTyped);
        EXPECT_TRUE(form->FormChanged);
        EXPECT_EQ(form->DataFileName, "stwall2d.dat");
      }
    }
  }
}

// A cancelled New sets NewCancelled; the next Open still shows the save prompt (using the second
// Cancel) but stops before its dialog and clears the flag, and the typed Nxe of 40 survives in
// params.
TEST_F(Lifecycle, CancelledNewMakesTheNextOpenStopWithoutItsDialog) {
  TypeOnly("NxeBox", "40");
  ws.dialogs.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::Cancel};
  Execute("FileNew");
  EXPECT_TRUE(form->NewCancelled);
  Execute("FileOpen");
  EXPECT_EQ(ws.dialogs.take(), (Shown{"SavePrompt", "SavePrompt"}));
  EXPECT_FALSE(form->NewCancelled);
  EXPECT_EQ(form->params.Nxe, 40);
}

// With no changes there is no save prompt and the shown form closes.
TEST_F(Lifecycle, ExitWithoutChangesClosesAtOnce) {
  form->show();
  Execute("FileExit");
  EXPECT_FALSE(form->showing());
  EXPECT_EQ(ws.dialogs.take(), Shown{});
}

// The second Open is cancelled in its dialog: the form goes back to its defaults (the default
// title, Nxe 32, stwall2d.dat, unchanged) rather than keeping the file opened first.
TEST_F(Lifecycle, OpenCancelledInItsDialogShowsTheDefaultsNotThePreviousFile) {
  Type("NxeBox", "40");
  Type("JobTitleBox", "Previous");
  Execute("FileSave");
  // The open dialog answers with the full path of the file just saved.
  ws.dialogs.openAnswers.push_back((ws.dir / "stwall2d.dat").string());
  Execute("FileOpen");
  ASSERT_EQ(form->JobTitle, "Previous");
  ws.dialogs.openAnswers.push_back(std::nullopt);
  Execute("FileOpen");
  EXPECT_EQ(ws.dialogs.take(), (Shown{"OpenDialog", "OpenDialog"}));
  EXPECT_EQ(form->JobTitle, "Active Earth Pressure Analysis");
  EXPECT_EQ(form->get<forms::Edit>("NxeBox").text(), "32");
  EXPECT_EQ(form->DataFileName, "stwall2d.dat");
  EXPECT_FALSE(form->FormChanged);
}

// The base name is only typed, not committed, yet the save already uses nofolder/x.dat; the failed
// write leaves FormChanged set.
TEST_F(Lifecycle, SaveThatCannotWriteKeepsFormChanged) {
  TypeOnly("BasenameBox", "nofolder/x");
  Execute("FileSave");
  EXPECT_EQ(ws.dialogs.take(),
            Shown{"Error: Unable to open nofolder/x.dat to write output data file. Check your available disk space."});
  EXPECT_TRUE(form->FormChanged);
}

// ---- Save As

TEST_F(Lifecycle, SaveAsDialogStartsAtTheDataFileInTheCurrentFolder) {
  // Cancelling Save As still shows that the dialog was offered stwall2d.dat in the current folder,
  // and nothing is written or renamed.
  ws.dialogs.saveAsAnswers.push_back(std::nullopt);
  Execute("FileSaveAs");
  EXPECT_EQ(ws.dialogs.take(), Shown{"SaveDialog"});
  EXPECT_EQ(ws.dialogs.lastSaveAsName, "stwall2d.dat");
  EXPECT_EQ(ws.dialogs.lastSaveAsFolder, fs::current_path().string());
  EXPECT_EQ(form->DataFileName, "stwall2d.dat");
  EXPECT_FALSE(Exists("stwall2d.dat"));

  // After a committed base name the suggested file name is that base plus ".dat".
  Type("BasenameBox", "runs/first");
  ws.dialogs.saveAsAnswers.push_back(std::nullopt);
  Execute("FileSaveAs");
  EXPECT_EQ(ws.dialogs.lastSaveAsName, "runs/first.dat");
}

// The base name is cut at the first dot of the whole chosen path, so a dot in the temporary folder
// would shorten every expected base; e.g. runs.old/wall.dat gives base ws.dir/runs, a.b.dat gives
// a, and nodot is kept whole.
TEST_F(Lifecycle, SaveAsCutsTheBaseNameAtTheFirstDotOfThePath) {
  if (ws.dir.string().find('.') != std::string::npos) GTEST_SKIP() << "temporary folder has a dot: " << ws.dir;
  fs::create_directories(ws.dir / "runs.old");
  struct Case {
    fs::path chosen, base;
  };
  const Case cases[] = {
      {ws.dir / "wall.dat", ws.dir / "wall"},
      {ws.dir / "runs.old" / "wall.dat", ws.dir / "runs"},
      {ws.dir / "a.b.dat", ws.dir / "a"},
      {ws.dir / "nodot", ws.dir / "nodot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Each Save As writes the box value 40; DataFileName keeps the chosen path unchanged while
    // BaseName and the box get the cut base.
    Type("NxeBox", "40");
    ws.dialogs.saveAsAnswers.push_back(c.chosen.string());
    Execute("FileSaveAs");
    EXPECT_EQ(ws.dialogs.take(), Shown{"SaveDialog"});
    EXPECT_EQ(form->DataFileName, c.chosen.string());
    EXPECT_EQ(form->BaseName, c.base.string());
    EXPECT_EQ(form->get<forms::Edit>("BasenameBox").text(), c.base.string());
    EXPECT_EQ(ElementsWritten(c.chosen), kElementsLine + "40 32");
    EXPECT_FALSE(form->FormChanged);
    // Restores 32 so the next iteration's typing of 40 is a change again.
    Type("NxeBox", "32");
  }
}

// The new names from the dialog are adopted before the check, so revising keeps them while writing
// nothing and leaving the form changed.
TEST_F(Lifecycle, SaveAsRevisedKeepsTheNewNamesAndWritesNothing) {
  TypeOnly("NxeBox", "0");
  ws.dialogs.saveAsAnswers.push_back((ws.dir / "new.dat").string());
  ws.dialogs.reviseAnswers = {true};
  Execute("FileSaveAs");
  EXPECT_EQ(ws.dialogs.take(), (Shown{"SaveDialog", kNonPositiveElements}));
  EXPECT_EQ(form->DataFileName, (ws.dir / "new.dat").string());
  EXPECT_EQ(form->BaseName, (ws.dir / "new").string());
  EXPECT_EQ(form->get<forms::Edit>("BasenameBox").text(), (ws.dir / "new").string());
  EXPECT_FALSE(Exists("new.dat"));
  EXPECT_TRUE(form->FormChanged);
}

// ---- the base-name box

TEST_F(Lifecycle, BaseNameBoxSetsTheDataFileAndEnablesTheActionsByTheFilesThatExist) {
  // Output files for the default base and two other bases, so each typed name finds a different
  // set.
  TouchAllResults();
  Touch("C:\\runs\\a", {".stt", ".cap"});
  fs::create_directories(ws.dir / "runs");
  Touch("runs/b", {".dis", ".fld", ".sam"});
  struct Case {
    const char* typed;
    const char* dataFile;
    std::vector<std::string> enabled;
  };
  // Typing the default "stwall2d" again is not a change; every other name sets FormChanged.
  const Case cases[] = {
      {"C:\\runs\\a", "C:\\runs\\a.dat", {"MenuViewSummary", "ViewEarthHist"}},
      {"runs/b", "runs/b.dat", {"MenuViewMesh", "MenuViewField", "ViewSamplesHist"}},
      // A name without output files disables every result action at once.
      {"other", "other.dat", {}},
      {"stwall2d", "stwall2d.dat", {"MenuViewMesh", "MenuViewField", "MenuViewSummary", "ViewEarthHist",
                                    "ViewSamplesHist"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Fresh();
    Type("BasenameBox", c.typed);
    EXPECT_EQ(form->BaseName, c.typed);
    EXPECT_EQ(form->DataFileName, c.dataFile);
    EXPECT_EQ(EnabledResults(), c.enabled);
    EXPECT_EQ(form->FormChanged, std::string(c.typed) != "stwall2d");
  }
}

// Retyping the same base leaves the form unchanged; the comparison is case-sensitive, so
// "Stwall2d" counts as new and gives Stwall2d.dat.
TEST_F(Lifecycle, RetypingTheBaseNameChangesNothing) {
  Type("BasenameBox", "stwall2d");
  EXPECT_FALSE(form->FormChanged);
  Type("BasenameBox", "Stwall2d");  // case matters
  EXPECT_TRUE(form->FormChanged);
  EXPECT_EQ(form->DataFileName, "Stwall2d.dat");
}

// ---- Run

TEST_F(Lifecycle, RunWritesTheFileThenStartsTheEngineAndEnablesWhatItLeft) {
  std::string fileAtStart;
  // The fake runner calls this while running the command: it reads the data file as the engine
  // would see it, then creates the outputs the engine would leave.
  ws.runner.effect = [&](const Command&) {
    fileAtStart = Workspace::read(ws.dir / "stwall2d.dat");
    Touch("stwall2d", {".stt", ".cap"});
  };
  Type("NxeBox", "40");
  Execute("RunStwall2d");
  EXPECT_EQ(ws.dialogs.take(), Shown{});
  // The command is the engine path followed by the data file name as stored in the form.
  EXPECT_EQ(ws.runner.commands, Shown{EnginePath() + " stwall2d.dat"});
  // The engine ran on the file as the form stood.
  EXPECT_EQ(Lines(fileAtStart).at(7), kElementsLine + "40 32");
  EXPECT_FALSE(form->FormChanged);
  // After a successful run the result actions are set from the files that now exist: .stt and
  // .cap.
  EXPECT_EQ(EnabledResults(), (Shown{"MenuViewSummary", "ViewEarthHist"}));
}

// Revising at the check stops Run before both the write and the engine start, and the form stays
// changed.
TEST_F(Lifecycle, RunRevisedWritesNothingAndStartsNothing) {
  TypeOnly("NxeBox", "0");
  ws.dialogs.reviseAnswers = {true};
  Execute("RunStwall2d");
  EXPECT_EQ(ws.dialogs.take(), Shown{kNonPositiveElements});
  EXPECT_TRUE(ws.runner.commands.empty());
  EXPECT_FALSE(Exists("stwall2d.dat"));
  EXPECT_TRUE(form->FormChanged);
}

// A plasticity tolerance above 1.0 raises a warning; answering No writes 1.5 into the eleventh
// line and starts the engine.
TEST_F(Lifecycle, RunGoesOnAfterAWarningAnsweredNo) {
  Type("PlastTolBox", "1.5");
  ws.dialogs.reviseAnswers = {false};
  Execute("RunStwall2d");
  EXPECT_EQ(ws.dialogs.take(), Shown{"Revise(Warning): You have specified a plasticity convergence tolerance in "
                                     "excess of 1.0. Do you wish to revise this?"});
  EXPECT_EQ(ws.runner.commands, Shown{EnginePath() + " stwall2d.dat"});
  EXPECT_EQ(Lines(Workspace::read(ws.dir / "stwall2d.dat")).at(10),
            "Displacement increment, plastic tol, stress tol.  -1e-05 1.5 0.001");
}

// FileNew with only .dis present enables MenuViewMesh; after a failed run (status 1) the actions
// are not recomputed, so MenuViewMesh stays and the new .stt enables nothing.
TEST_F(Lifecycle, EngineFailureNamesTheSettingsFileAndKeepsTheResultActions) {
  Touch("stwall2d", {".dis"});
  Execute("FileNew");
  fs::remove(ws.dir / "stwall2d.dis");
  ws.runner.effect = [&](const Command&) { Touch("stwall2d", {".stt"}); };
  ws.runner.statuses = {1};
  Execute("RunStwall2d");
  EXPECT_EQ(ws.dialogs.take(), Shown{"Error: Unable to execute stwall2d. Check that it is in the BINDIR set in " +
                                     ws.style.settingsFile + "."});
  EXPECT_EQ(ws.runner.commands.size(), 1u);
  EXPECT_TRUE(Exists("stwall2d.dat"));
  EXPECT_EQ(EnabledResults(), Shown{"MenuViewMesh"});
}

// A run on a file that could not be written would not match the form, so
// the engine is not started.
TEST_F(Lifecycle, RunStopsBeforeTheEngineWhenTheFileCannotBeWritten) {
  TypeOnly("BasenameBox", "nofolder/x");
  Execute("RunStwall2d");
  EXPECT_EQ(ws.dialogs.take(),
            Shown{"Error: Unable to open nofolder/x.dat to write output data file. Check your available disk space."});
  EXPECT_TRUE(ws.runner.commands.empty());
}

// Without the settings file FileNew shows one error about it, and Run, having already written the
// data file, fails with the same message as an engine failure.
TEST_F(Lifecycle, RunWithoutSettingsFileFailsWithTheRunMessage) {
  fs::remove(ws.style.settingsFile);
  Execute("FileNew");
  ASSERT_EQ(ws.dialogs.take().size(), 1u);  // the missing settings file
  Execute("RunStwall2d");
  EXPECT_EQ(ws.dialogs.take(), Shown{"Error: Unable to execute stwall2d. Check that it is in the BINDIR set in " +
                                     ws.style.settingsFile + "."});
  EXPECT_TRUE(Exists("stwall2d.dat"));
}

// ---- view actions

TEST_F(Lifecycle, ViewActions) {
  // The field viewer is looked up in the bin folder and given the field file.
  const std::string fieldview = (ws.dir / "bin" / "fieldview").string() + " stwall2d.fld";
  const std::string missingMesh =
      "Error: Displaced mesh file (stwall2d.dis) not found. Unable to view mesh. Make sure that plot displaced mesh "
      "option is turned on in data form, then rerun STWALL2D.";
  const std::string missingField =
      "Error: Random field file (stwall2d.fld) not found and so unable to view it. Make sure that FIELDVIEW "
      "log-elastic modulus field option is turned on in data form, then rerun STWALL2D.";
  const std::string staleMesh = "Stale: Form has changed. You will be viewing an old displaced mesh.";
  const std::string staleField = "Stale: Form has changed. You will be viewing an old random field.";
  struct Case {
    const char* what;
    const char* action;
    const char* file;
    bool fileThere;
    bool changed;
    std::deque<bool> staleAnswers;
    std::deque<int> statuses;
    Shown shown;
    Shown commands;
  };
  // Rows: a missing file is reported before any stale prompt, even on a changed form; a stale
  // answer of false runs nothing; the field view runs fieldview, then gv on graph1.ps, and a
  // fieldview status of 2 stops before gv.
  const Case cases[] = {
      {"mesh", "MenuViewMesh", "stwall2d.dis", true, false, {}, {}, {}, {"/usr/bin/gv stwall2d.dis"}},
      {"mesh missing", "MenuViewMesh", "stwall2d.dis", false, false, {}, {}, {missingMesh}, {}},
      {"mesh missing, changed", "MenuViewMesh", "stwall2d.dis", false, true, {}, {}, {missingMesh}, {}},
      {"stale mesh, Cancel", "MenuViewMesh", "stwall2d.dis", true, true, {false}, {}, {staleMesh}, {}},
      {"stale mesh, OK", "MenuViewMesh", "stwall2d.dis", true, true, {true}, {}, {staleMesh}, {"/usr/bin/gv stwall2d.dis"}},
      {"field", "MenuViewField", "stwall2d.fld", true, false, {}, {}, {}, {fieldview, "/usr/bin/gv graph1.ps"}},
      {"field, fieldview fails", "MenuViewField", "stwall2d.fld", true, false, {}, {2}, {}, {fieldview}},
      {"field missing", "MenuViewField", "stwall2d.fld", false, false, {}, {}, {missingField}, {}},
      {"stale field, Cancel", "MenuViewField", "stwall2d.fld", true, true, {false}, {}, {staleField}, {}},
      {"stale field, OK", "MenuViewField", "stwall2d.fld", true, true, {true}, {}, {staleField}, {fieldview, "/usr/bin/gv graph1.ps"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Outputs are recreated and the form rebuilt each row, because an earlier row may have removed
    // a file and the actions are enabled from files at start-up.
    TouchAllResults();
    Fresh();
    ASSERT_TRUE(form->action(c.action).enabled());
    // The action tests its file again when it runs.
    if (!c.fileThere) fs::remove(ws.dir / c.file);
    if (c.changed) TypeOnly("NxeBox", "40");
    ws.dialogs.staleAnswers = c.staleAnswers;
    ws.runner.statuses = c.statuses;
    // The runner outlives Fresh, so its record is cleared for each row.
    ws.runner.commands.clear();
    Execute(c.action);
    EXPECT_EQ(ws.dialogs.take(), c.shown);
    EXPECT_EQ(ws.runner.commands, c.commands);
  }
}

// The missing-mesh message names the committed base name, backslashes included, rather than
// stwall2d.
TEST_F(Lifecycle, ViewMeshNamesTheBaseNameInForce) {
  Touch("C:\\runs\\a", {".dis"});
  Type("BasenameBox", "C:\\runs\\a");
  ASSERT_TRUE(form->action("MenuViewMesh").enabled());
  fs::remove(ws.dir / "C:\\runs\\a.dis");
  ws.dialogs.staleAnswers = {true};
  Execute("MenuViewMesh");
  EXPECT_EQ(ws.dialogs.take(),
            Shown{"Error: Displaced mesh file (C:\\runs\\a.dis) not found. Unable to view mesh. Make sure that plot "
                  "displaced mesh option is turned on in data form, then rerun STWALL2D."});
}

// The summary file exists before Fresh, so MenuViewSummary is enabled; typing a title makes the
// form changed, and the first stale answer (false) keeps the window hidden while the second (true)
// shows it.
TEST_F(Lifecycle, SummaryAsksBeforeShowingAnOldSummary) {
  Workspace::write(ws.dir / "stwall2d.stt",
                   "Initial generator seed = 7\nStatistics based on 10 realizations\nmean 1.5\n");
  Fresh();
  TypeOnly("JobTitleBox", "Retitled");
  ws.dialogs.staleAnswers = {false, true};
  Execute("MenuViewSummary");
  EXPECT_FALSE(form->summaryWindow().showing());
  Execute("MenuViewSummary");
  EXPECT_EQ(ws.dialogs.take(), (Shown{"Stale: Form has changed. You will be viewing an old summary.",
                                      "Stale: Form has changed. You will be viewing an old summary."}));
  EXPECT_TRUE(form->summaryWindow().showing());
  // The label shows the title as typed even though the box was never left.
  EXPECT_EQ(form->summaryWindow().SumLabel.caption(), "Retitled");
  // Each line of the summary file is shown after an empty line.
  EXPECT_EQ(form->summaryWindow().SumMemo.lines(),
            (Shown{"", "Initial generator seed = 7", "", "Statistics based on 10 realizations", "", "mean 1.5"}));

  // Once the file is gone, the missing-file error comes without a stale prompt although the form
  // is still changed.
  fs::remove(ws.dir / "stwall2d.stt");
  Execute("MenuViewSummary");
  EXPECT_EQ(ws.dialogs.take(), Shown{"Error: Results file, stwall2d.stt, not found! Run STWALL2D before viewing "
                                     "summary."});
}

// ---- File Print

TEST_F(Lifecycle, PrintWithoutASavedFileSaysSo) {
  // With an unchanged form and no data file on disk, Print shows this error and no window.
  Execute("FilePrint");
  EXPECT_EQ(ws.dialogs.take(),
            Shown{"Error: Unable to open stwall2d.dat and so can't print it. Please save file first."});
  EXPECT_FALSE(form->printWindow().showing());
}

// Cancel at Print's prompt stops everything: no window, no file, no job; Yes saves first and the
// print window shows exactly the saved lines.
TEST_F(Lifecycle, PrintOfAChangedFormAsksToSaveFirst) {
  TypeOnly("NxeBox", "40");
  ws.dialogs.saveAnswers = {SaveAnswer::Cancel};
  Execute("FilePrint");
  EXPECT_EQ(ws.dialogs.take(), Shown{"SavePrompt"});
  EXPECT_FALSE(form->printWindow().showing());
  EXPECT_FALSE(Exists("stwall2d.dat"));
  EXPECT_TRUE(ws.printer.jobs.empty());

  ws.dialogs.saveAnswers = {SaveAnswer::Yes};
  Execute("FilePrint");
  EXPECT_EQ(ws.dialogs.take(), Shown{"SavePrompt"});
  ASSERT_TRUE(form->printWindow().showing());
  const auto saved = Lines(Workspace::read(ws.dir / "stwall2d.dat"));
  EXPECT_EQ(saved.at(7), kElementsLine + "40 32");
  EXPECT_EQ(form->printWindow().PrintMemo.lines(), saved);

  // No at the prompt prints the file that is on disk.
  TypeOnly("NxeBox", "50");
  ws.dialogs.saveAnswers = {SaveAnswer::No};
  Execute("FilePrint");
  EXPECT_EQ(ws.dialogs.take(), Shown{"SavePrompt"});
  EXPECT_EQ(form->printWindow().PrintMemo.lines(), saved);

  // The print button sends one job titled "STWALL2D" and hides the print window.
  form->printWindow().PrintButton.fireClick();
  ASSERT_EQ(ws.printer.jobs.size(), 1u);
  EXPECT_EQ(ws.printer.jobs[0].title, "STWALL2D");
  EXPECT_FALSE(form->printWindow().showing());
}

}  // namespace
}  // namespace korvel::stwall2d
