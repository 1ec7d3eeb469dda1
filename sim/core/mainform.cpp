// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/mainform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "core/commands.h"
#include "core/dataline.h"
#include "core/documentfiles.h"
#include "core/helpwin.h"
#include "core/histwin.h"
#include "core/lineshapes.h"
#include "core/printwin.h"
#include "core/safesave.h"
#include "core/summary.h"
#include "core/summarywin.h"

namespace korvel {

namespace {

// Only a successful stat counts. Any failure, a missing file or one that cannot be reached, reads
// as absent.
bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string CurrentFolder() {
  char buf[4096];
  // A folder whose path does not fit the 4096-byte buffer, or any other getcwd failure, gives ".".
  return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

// Head rows: Help buttons at 8, check boxes beside them.
constexpr int kHelpLeft = 8;
// The check boxes start just right of the 40-wide Help buttons that sit at 8.
constexpr int kCheckLeft = 56;

}  // namespace

// ctx_ hands the read helpers this form, the dialogs, FormChanged and readPass_. The reduced frame
// builds no head rows, so JobTitleBox and the three check boxes stay null, and every method that
// uses them tests for that first.
TForm1Base::TForm1Base(const ProgramInfo& program, Environment& env)
    : forms::Form("Form1"), program_(program), env_(env), ctx_{*this, env.dialogs, FormChanged, &readPass_} {
  setScrolling(true);
  setCaption(program.caption);
  setSize(740, 720);
  if (!program.minimalFrame) BuildHeadRows();
}

// The title and base-name rows and the rows of the data file's head.
void TForm1Base::BuildHeadRows() {
  // Each head control gets its left edge and width here with a top of 0. LayoutHeadRows sets the
  // real tops.
  JobTitleBox = &add<forms::Edit>("JobTitleBox");
  BasenameBox = &add<forms::Edit>("BasenameBox");
  EchoDataCheckBox = &add<forms::CheckBox>("EchoDataCheckBox");
  VerboseCheckBox = &add<forms::CheckBox>("VerboseCheckBox");
  DebugCheckBox = &add<forms::CheckBox>("DebugCheckBox");

  auto& titleLabel = add<forms::Label>("JobTitleLabel");
  titleLabel.setCaption("Job Title:");
  titleLabel.setGeometry(kHelpLeft, 0, 80, 16);
  JobTitleBox->setGeometry(96, 0, 450, 21);
  JobTitleBox->onExit = [this] { JobTitleReadExecute(); };

  auto& baseLabel = add<forms::Label>("BasenameLabel");
  baseLabel.setCaption("Basename:");
  baseLabel.setGeometry(kHelpLeft, 0, 80, 16);
  BasenameBox->setGeometry(96, 0, 250, 21);
  BasenameBox->onExit = [this] { BaseNameReadExecute(); };

  struct HeadRow {
    const char* help;
    forms::CheckBox* box;
    const char* caption;
    uint8_t* flag;
  };
  for (const HeadRow& row : {HeadRow{"EchoDataHelpButton", EchoDataCheckBox, "Echo input data to output *.stt file?", &EchoData},
                             HeadRow{"VerboseHelpButton", VerboseCheckBox, "Report progress of the run to the screen?", &Verbose},
                             HeadRow{"DebugHelpButton", DebugCheckBox, "Write debug data to the output *.stt file?", &Debug}}) {
    auto& help = add<forms::Button>(row.help);
    help.setCaption("Help");
    help.setGeometry(kHelpLeft, 0, 40, 16);
    row.box->setCaption(row.caption);
    row.box->setGeometry(kCheckLeft, 0, 400, 17);
    // The lambda copies the two pointers. row refers into the loop's initializer list, which ends
    // with the loop.
    forms::CheckBox* box = row.box;
    uint8_t* flag = row.flag;
    row.box->onClick = [this, box, flag] { ReadCheckBox(ctx_, *box, *flag); };
  }
  // On the levee debug line, DebugCodeRows also takes over the debug row, with DebugCode, DebugSim
  // and DebugCentroids.
  if (program_.leveeDebugLine)
    debugCode_ = std::make_unique<DebugCodeRows>(ctx_, *DebugCheckBox,
                                                 DebugCodeFields{DebugCode, DebugSim, DebugCentroids});
}

TForm1Base::~TForm1Base() = default;

// Must run once, after construction and before use. results_ is filled before BuildActions, whose
// lambdas keep pointers into it, so results_ must not change afterwards. setdefaults comes last
// because it enables actions that BuildActions has just made.
void TForm1Base::Init(std::vector<ResultAction> resultActions, std::vector<HelpTopic> topics) {
  results_ = std::move(resultActions);
  BuildActions();
  help_ = std::make_unique<THelpWindow>(program_, env_, HelpTitle, locations.HelpDir);
  summary_ = std::make_unique<TSummaryForm>(program_, env_);
  print_ = std::make_unique<TPrintWindow>(program_, env_);
  if (program_.histProgram) {
    hist_ = std::make_unique<THistWindow>(program_, env_);
    hist_->openHelp = [this](const char* title, const std::string& file) { OpenHelp(title, file.c_str()); };
    // The context is built at each plot, so it has the BaseName, locations and kind that are
    // current then. An unknown kind gives an empty extension.
    hist_->plotContext = [this] {
      HistPlotContext c;
      c.BaseName = BaseName;
      c.BinDir = locations.BinDir;
      c.GhostViewPath = locations.GhostViewPath;
      c.folder = FolderOf(DataFileName);
      const std::optional<HistKindSpec> hist = HistKindSpecFor(HistKind);
      c.extension = hist ? hist->extension : "";
      return c;
    };
  }
  // The three head topics go first. On the reduced frame their buttons do not exist, and WireHelp
  // skips them.
  topics.insert(topics.begin(),
                {HelpTopic{"EchoDataHelpButton", "Echo Input Data Flag", "HelpEchoData.txt"},
                 HelpTopic{"VerboseHelpButton", "Report Progress Flag", "HelpVerbose.txt"},
                 HelpTopic{"DebugHelpButton", debugCode_ ? "Debug Code" : "Debug Flag", "HelpDebug.txt"}});
  WireHelp(topics);
  // The reduced frame closes without the save prompt.
  if (!program_.minimalFrame) closeQuery = [this] { return !ConfirmSaveIfModified(); };
  // setdefaults clears FormChanged again at its end, so a new window opens unmodified.
  FormChanged = false;
  setdefaults();
}

// Builds each action from the table through a member-function pointer. All of them start disabled,
// and EnableResultActions later enables them by role.
void TForm1Base::BuildActions() {
  struct Row {
    const char* name;
    const char* caption;
    const char* hint;
    const char* shortcut;
    forms::Action::Role role;
    void (TForm1Base::*handler)();
  };
  using Role = forms::Action::Role;
  static const Row kFile[] = {
      {"FileNew", "&New", "Create new data file", "Ctrl+N", Role::New, &TForm1Base::FileNewExecute},
      {"FileOpen", "&Open", "Open an existing data file", "Ctrl+O", Role::Open, &TForm1Base::FileOpenExecute},
      {"FileSave", "&Save", "Save the current data file", "Ctrl+S", Role::Save, &TForm1Base::FileSaveExecute},
      {"FileSaveAs", "Save &As", "Save current data file under a new name", "", Role::SaveAs,
       &TForm1Base::FileSaveAsExecute},
      {"FilePrintSetup", "P&rinter Setup", "Setup printer", "", Role::PrintSetup, &TForm1Base::FilePrintSetupExecute},
      {"FilePrint", "&Print", "Print the current data file", "Ctrl+P", Role::Print, &TForm1Base::FilePrintExecute},
      {"FileExit", "E&xit", "Quit", "", Role::Exit, &TForm1Base::FileExitExecute},
  };
  // The reduced frame's File menu holds only Exit, and it has no Edit menu.
  const bool minimal = program_.minimalFrame;
  forms::Menu file{"&File", {}};
  for (const Row& r : kFile) {
    if (minimal && r.role != Role::Exit) continue;
    auto& a = addAction(r.name, r.caption, r.hint, r.shortcut).setRole(r.role);
    auto handler = r.handler;
    a.onExecute = [this, handler] { (this->*handler)(); };
    a.setEnabled(false);
    file.actions.push_back(r.name);
  }
  // Puts the separator before the last entry, Exit.
  if (!minimal) file.actions.insert(file.actions.end() - 1, "-");

  forms::Menu edit{"&Edit", {"EditCut1", "EditCopy1", "EditPaste1"}};
  if (!minimal) {
    addAction("EditCut1", "Cu&t", "Cut", "Ctrl+X").setStandard(forms::Action::Standard::Cut);
    addAction("EditCopy1", "&Copy", "Copy", "Ctrl+C").setStandard(forms::Action::Standard::Copy);
    addAction("EditPaste1", "&Paste", "Paste", "Ctrl+V").setStandard(forms::Action::Standard::Paste);
  }

  std::string engine = program_.engine;
  // Upper-cases the engine's first letter by ASCII arithmetic: engine "abc" gives "RunAbc".
  std::string runName = "Run" + std::string(1, static_cast<char>(engine[0] - 'a' + 'A')) + engine.substr(1);
  auto& run = addAction(runName, "&Run", "Run " + engine + " on current data file", "F5");
  run.setRole(Role::Run);
  run.onExecute = [this] {
    const RunOutcome outcome = RunExecute();
    if (onRunFinished) onRunFinished(outcome);
  };
  run.setEnabled(false);
  forms::Menu runMenu{"&Run", {runName}};

  forms::Menu resultsMenu{"Re&sults", {}};
  forms::Menu histMenu{"&Histograms", {}};
  for (const ResultAction& r : results_) {
    auto& a = addAction(r.name, r.caption, r.hint);
    a.setRole(Role::ViewResult);
    a.setEnabled(false);
    // row points into results_, and both handlers below depend on that storage staying put.
    const ResultAction* row = &r;
    if (r.kind == ResultKind::Histogram) {
      a.onExecute = [this, row] { ViewHistExecute(*row); };
      histMenu.actions.push_back(r.name);
    } else {
      if (r.kind == ResultKind::Summary)
        a.onExecute = [this] { ViewSummaryExecute(); };
      else
        a.onExecute = [this, row] { ViewResultExecute(*row); };
      resultsMenu.actions.push_back(r.name);
    }
  }

  auto& about = addAction("HelpAbout", "&About", "Show program name and version number").setRole(Role::About);
  aboutTitle_ = "About " + std::string(program_.engineCaps);
  about.onExecute = [this] { OpenHelp(aboutTitle_.c_str(), "HelpAbout.txt"); };
  about.setEnabled(false);
  auto& doc = addAction("HelpGenDoc", "&Documentation", "Show general program documentation", "F1")
                  .setRole(Role::Documentation);
  docTitle_ = std::string(program_.engineCaps) + " Description";
  doc.onExecute = [this] { OpenHelp(docTitle_.c_str(), "HelpDoc.txt"); };
  doc.setEnabled(false);
  forms::Menu helpMenu{"He&lp", {"HelpAbout", "HelpGenDoc"}};

  menus() = {file};
  if (!minimal) menus().push_back(edit);
  menus().push_back(runMenu);
  menus().push_back(resultsMenu);
  if (program_.histProgram) menus().push_back(histMenu);
  menus().push_back(helpMenu);

  // The reduced frame's tool bar holds only Run, the non-histogram result actions and
  // Documentation.
  toolBar().clear();
  if (!minimal) toolBar() = {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FilePrint"};
  toolBar().push_back(runName);
  for (const ResultAction& r : results_)
    if (r.kind != ResultKind::Histogram) toolBar().push_back(r.name);
  toolBar().push_back("HelpGenDoc");
}

void TForm1Base::WireHelp(const std::vector<HelpTopic>& topics) {
  for (const HelpTopic& t : topics) {
    // Topics whose button is missing, or is not a Button, are skipped.
    auto* button = dynamic_cast<forms::Button*>(find(t.button));
    if (!button) continue;
    // Tab goes from box to box; a Help button is reached by the mouse.
    button->setTabStop(false);
    // Every button says "Help": its hint names the topic, for the pointer
    // and for screen readers.
    button->setHint(t.title);
    // The topic is copied into the handler because the vector Init passes in ends when Init
    // returns.
    HelpTopic topic = t;
    button->onClick = [this, topic] { OpenHelp(topic.title, topic.file); };
  }
}

// Returns the top of the last head row, so the program's own rows can go below it: 114, or
// whatever DebugCodeRows places. Without head rows it returns 0. The rows step by 24: 66, 90, 114.
int TForm1Base::LayoutHeadRows() {
  if (!JobTitleBox) return 0;
  get<forms::Label>("JobTitleLabel").setTop(10);
  JobTitleBox->setTop(7);
  get<forms::Label>("BasenameLabel").setTop(38);
  BasenameBox->setTop(35);
  int top = 66;
  for (const char* help : {"EchoDataHelpButton", "VerboseHelpButton", "DebugHelpButton"}) {
    get<forms::Button>(help).setTop(top);
    top += 24;
  }
  EchoDataCheckBox->setTop(66);
  VerboseCheckBox->setTop(90);
  DebugCheckBox->setTop(114);
  if (debugCode_) return debugCode_->Place(114);
  return 114;
}

void TForm1Base::ShowError(const std::string& text) { env_.dialogs.showError(text); }

bool TForm1Base::Ask(const std::string& text, bool warning) { return env_.dialogs.askRevise(text, warning); }

// Returns true so that a check can end with this call; in CheckBeforeRun, true means stop.
bool TForm1Base::Refuse(const std::string& text) {
  ShowError(text);
  return true;
}

void TForm1Base::ShowDocumentNames() {
  if (JobTitleBox) JobTitleBox->setText(JobTitle);
  if (BasenameBox) BasenameBox->setText(BaseName);
}

void TForm1Base::ShowHead() {
  if (EchoDataCheckBox) ShowFlag(*EchoDataCheckBox, EchoData);
  if (VerboseCheckBox) ShowFlag(*VerboseCheckBox, Verbose);
  if (DebugCheckBox) ShowFlag(*DebugCheckBox, Debug);
  if (debugCode_) debugCode_->ShowRecord();
}

// The first reset sets defaults without a prompt. A later one offers to save first, and on cancel
// it sets NewCancelled and changes nothing. When readsSettings is set but env_.readSettings is
// not, locations stay default-constructed.
void TForm1Base::setdefaults() {
  // The reduced frame sets its defaults once, when the window is created.
  if (!firstReset_ && program_.minimalFrame) return;
  if (!firstReset_) {
    if (ConfirmSaveIfModified()) {
      NewCancelled = true;
      return;
    }
  }
  firstReset_ = false;
  NewCancelled = false;
  HelpTitle = nullptr;
  locations = Locations{};
  JobTitle = program_.defaultJobTitle;
  BaseName = program_.defaultBaseName;
  // The data file follows the base name: "job" gives "job.dat".
  DataFileName = BaseName + ".dat";
  documentFile_.clear();
  ShowDocumentNames();
  EchoData = 1;
  Verbose = program_.verboseDefault ? 1 : 0;
  Debug = 0;
  DebugCode = 0;
  DebugSim = 0;
  DebugCentroids = 0;
  ShowHead();
  SetRecordDefaults();
  EnableResultActions();
  if (!program_.readsSettings)
    locations = FixedLocations(env_.style, program_);
  else if (env_.readSettings)
    locations = ReadSettings(env_.style, program_, env_.dialogs);
  LayoutRows();
  UpdateDependentControls();
  FormChanged = false;
}

// Base name "job" with extension ".stt" checks "job.stt". A file that a cancelled run left in
// partialFiles_ stays disabled even though it exists.
void TForm1Base::EnableResultActions() {
  // The document, run and help actions are always there to use; a result
  // action only when its file is.
  for (const auto& a : actions()) {
    const forms::Action::Role role = a->role();
    if (role != forms::Action::Role::None && role != forms::Action::Role::ViewResult) a->setEnabled(true);
  }
  for (const ResultAction& r : results_) {
    const std::string file = BaseName + r.extension;
    action(r.name).setEnabled(FileExists(file) && !partialFiles_.count(file));
  }
}

// FormChanged is set only when the text really differs, so leaving an untouched box marks nothing.
void TForm1Base::JobTitleReadExecute() {
  if (JobTitleBox && JobTitleBox->text() != JobTitle) {
    JobTitle = JobTitleBox->text();
    FormChanged = true;
  }
}

void TForm1Base::BaseNameReadExecute() {
  if (BasenameBox && BasenameBox->text() != BaseName) {
    BaseName = BasenameBox->text();
    DataFileName = BaseName + ".dat";
    if (program_.baseNameEnablesResults) EnableResultActions();
    FormChanged = true;
  }
}

// readPass_ is active only for this call, so readers reached through ctx_ can record a failure in
// it. It is reset afterwards, so box exits outside a pass are not counted. Returns false when any
// read failed.
bool TForm1Base::ReadAllEdits() {
  readPass_ = ReadPass{.active = true, .failed = false};
  JobTitleReadExecute();
  BaseNameReadExecute();
  if (debugCode_) debugCode_->DebugSimReadExecute();
  ReadProgramEdits();
  const bool read = !readPass_.failed;
  readPass_ = ReadPass{};
  return read;
}

// Returns true when the caller should abandon its action: an edit that did not read, Cancel, or
// Yes refused by CheckBeforeRun or by the replace prompt. No continues and drops the changes.
bool TForm1Base::ConfirmSaveIfModified() {
  if (!ReadAllEdits()) return true;
  if (!FormChanged) return false;
  switch (env_.dialogs.askSave()) {
    case SaveAnswer::Yes:
      if (CheckBeforeRun() || !MayReplace()) return true;
      CreateRunFileExecute();
      return false;
    case SaveAnswer::No:
      return false;
    case SaveAnswer::Cancel:
      return true;
  }
  return true;
}

static FileDialogSpec DataFileDialog(const ProgramInfo& program, const char* title) {
  // The plain dialogs have no title, and their filter captions carry no patterns.
  if (program.plainFileDialogs) return {"", "Data files|*.dat|All files|*.*", "dat"};
  return {title, "Data files (*.dat)|*.dat|All files (*.*)|*.*", "dat"};
}

void TForm1Base::FileOpenExecute() {
  // setdefaults may ask to save. Cancelling there leaves the form untouched, while cancelling the
  // file dialog afterwards leaves it at defaults.
  setdefaults();
  if (NewCancelled) {
    NewCancelled = false;
    return;
  }
  auto path = env_.dialogs.openFileName(DataFileDialog(program_, "Open file"));
  if (!path) return;
  OpenDataFile(*path);
}

// FormChanged is cleared after reading, so values shown from the file do not count as changes.
// Result actions are rechecked for the file's base name.
void TForm1Base::OpenDataFile(const std::string& path) {
  DataFileName = path;
  ReadDataFile();
  FormChanged = false;
  EnableResultActions();
}

void TForm1Base::FileSaveExecute() {
  if (!ReadAllEdits()) return;
  if (!CheckBeforeRun()) WriteDocument();
}

void TForm1Base::FileSaveAsExecute() {
  auto path = env_.dialogs.saveFileName(DataFileDialog(program_, "Save file"), DataFileName, CurrentFolder());
  if (!path) return;
  // A name chosen without an extension is given the data files' own.
  DataFileName = BaseNameOf(*path) == *path ? *path + ".dat" : *path;
  BaseName = BaseNameOf(DataFileName);
  ShowDocumentNames();
  // The edits are read after the names are updated, so the save goes under the new name. A failed
  // read leaves the new names shown with nothing written.
  if (!ReadAllEdits()) return;
  if (!CheckBeforeRun()) WriteDocument();
}

void TForm1Base::FilePrintSetupExecute() { env_.dialogs.printerSetup(); }

void TForm1Base::FileExitExecute() { close(); }

void TForm1Base::ReadDataFile() {
  // Both are reset so they describe only this read.
  ReadStopMessage.clear();
  OtherProgramsFile = nullptr;
  std::FILE* f = std::fopen(DataFileName.c_str(), "r");
  DataFileOpened = f != nullptr;
  if (!f) {
    ReadStopMessage = "Unable to open " + DataFileName + ". Please check path and that the file exists.";
    ShowError(ReadStopMessage);
    return;
  }
  // A file of another program is named, not read: its lines would turn
  // into messages about lines this program does not have.
  if (env_.otherWriter) OtherProgramsFile = env_.otherWriter(program_, ReadWholeFile(DataFileName));
  // The file that was opened is closed, because it will not be read.
  if (OtherProgramsFile) {
    std::fclose(f);
    ReadStopMessage = OtherProgramsFileMessage(DataFileName, *OtherProgramsFile, program_);
    ShowError(ReadStopMessage);
    return;
  }
  // Remembered so that a later save to the same path does not ask to replace it.
  documentFile_ = ResolvedPath(DataFileName);
  BaseName = BaseNameOf(DataFileName);
  ShowDocumentNames();
  DataReader r(f, env_.dialogs);
  // The first line is the job title, then the head flags. The program's lines follow only when the
  // head did not stop the reading.
  if (r.next("Input file is empty. Using defaults.")) {
    JobTitle = r.line();
    ShowDocumentNames();
    ReadHead(r);
    if (!r.stopped()) ReadProgramLines(r);
  }
  ReadStopMessage = r.stopMessage();
}

// Each flag line that ends the file ends the head. The debug line's result is not checked here;
// ReadDataFile tests r.stopped() instead.
void TForm1Base::ReadHead(DataReader& r) {
  if (!ReadFlagLine(r, "Input file ends before 'echo data' flag. Using defaults for remainder of data.", EchoData,
                    EchoDataCheckBox))
    return;
  if (!ReadFlagLine(r, "Input file ends before 'report progress' flag. Using defaults for remainder of data.",
                    Verbose, VerboseCheckBox))
    return;
  constexpr const char* kDebugEof = "Input file ends before 'dump debug' flag. Using defaults for remainder of data.";
  if (debugCode_)
    debugCode_->ReadLine(r, kDebugEof);
  else
    ReadFlagLine(r, kDebugEof, Debug, DebugCheckBox);
}

// Writes the lines in the order ReadHead reads them. Each label is the program's own format; the
// levee line writes DebugCode and DebugSim.
void TForm1Base::WriteHead(std::string& out) {
  appendf(out, "%s\n", JobTitle.c_str());
  appendf(out, program_.echoLabel, FlagChar(EchoData));
  appendf(out, program_.verboseLabel, FlagChar(Verbose));
  if (program_.leveeDebugLine)
    appendf(out, program_.debugLabel, DebugCode, DebugSim);
  else
    appendf(out, program_.debugLabel, FlagChar(Debug));
}

std::string TForm1Base::DataFileText() {
  std::string out;
  WriteHead(out);
  WriteProgramLines(out);
  return out;
}

// Only a successful save clears FormChanged and records the written path as the open document.
bool TForm1Base::CreateRunFileExecute() {
  if (!SafeSave(DataFileName, DataFileText())) {
    ShowError("Unable to open " + DataFileName + " to write output data file. Check your available disk space.");
    return false;
  }
  FormChanged = false;
  documentFile_ = ResolvedPath(DataFileName);
  return true;
}

bool TForm1Base::IsOpenDocument(const std::string& path) {
  if (!documentFile_.empty() && ResolvedPath(path) == documentFile_) return true;
  // On the reduced frame, a file whose labels match what this form would write also counts as the
  // open document.
  return program_.minimalFrame && DataFileLabels(ReadWholeFile(path)) == DataFileLabels(DataFileText());
}

bool TForm1Base::MayReplace() {
  // No prompt for a file that is absent or is the open document.
  if (!FileExists(DataFileName) || IsOpenDocument(DataFileName)) return true;
  return env_.dialogs.confirmReplace(DataFileName + " already exists. Replace it?");
}

bool TForm1Base::WriteDocument() { return MayReplace() && CreateRunFileExecute(); }

// A result is stale when there are unsaved changes or it is older than the data file.
bool TForm1Base::Stale(const std::string& resultFile) const {
  return FormChanged || OlderThan(resultFile, DataFileName);
}

std::string TForm1Base::RunMessage() const {
  return "Unable to execute " + std::string(program_.engine) + ". Check that it is in the BINDIR set in " +
         env_.style.settingsFile + ".";
}

// True only for exit status 0.
bool TForm1Base::Run(const Command& command) { return env_.runner.run(command) == 0; }

void TForm1Base::View(const Command& command) {
  if (env_.runner.start(command) != 0)
    ShowError(ViewerNotStartedMessage(locations.GhostViewPath.value_or(command.program), env_.runner.lastCause(),
                                      env_.style.settingsFile));
}

// The engine did not succeed: why, as far as can be told.
TForm1Base::RunOutcome TForm1Base::EngineFailure(const ResultFileStamps& before) {
  if (locations.EnginePath && !env_.runner.lastStarted() && !FileExists(*locations.EnginePath)) {
    ShowError("Cannot find the engine " + *locations.EnginePath + ". Check the BINDIR set in " +
              env_.style.settingsFile + ". Nothing was run.");
    return RunOutcome::EngineMissing;
  }
  if (!locations.EnginePath || !env_.runner.lastStarted()) {
    ShowError(RunMessage());
    return RunOutcome::EngineNotStarted;
  }
  ShowError(EngineErrorMessage(before));
  return RunOutcome::EngineFailed;
}

// An engine that ran and failed: the error reports it wrote into this run's
// statistics file, else the last lines of its output.
std::string TForm1Base::EngineErrorMessage(const ResultFileStamps& before) const {
  std::string text = "The run of " + std::string(program_.engine) + " failed";
  if (const std::string cause = env_.runner.lastCause(); !cause.empty()) text += " (" + cause + ")";
  auto joined = [](const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += "\n" + line;
    return out;
  };
  // The .stt reports are used only when this run rewrote the file, so reports from an earlier run
  // are never shown as this run's.
  const std::string stt = BaseName + ".stt";
  const std::vector<std::string> rewritten = RewrittenFiles(before);
  if (std::find(rewritten.begin(), rewritten.end(), stt) != rewritten.end()) {
    const std::vector<std::string> report = ErrorReports(stt);
    if (!report.empty()) return text + ". " + stt + " reports:" + joined(report);
  }
  const std::vector<std::string> output = env_.runner.lastOutput();
  if (!output.empty()) return text + ". Its last output:" + joined(output);
  return text + " without saying why.";
}

TForm1Base::RunOutcome TForm1Base::RunExecute() {
  if (!ReadAllEdits()) return RunOutcome::NotRead;
  if (CheckBeforeRun()) return RunOutcome::Revised;
  // A run on a file that could not be written would not match the form.
  if (!WriteDocument()) return RunOutcome::NotWritten;
  // The stamps are taken before the run so RewrittenFiles can tell which result files it touched.
  // With no engine path the status is kNotStartedStatus, which goes to EngineFailure.
  const ResultFileStamps before = StampResultFiles(BaseName, results_);
  const int status =
      locations.EnginePath ? env_.runner.run(EngineCommand(*locations.EnginePath, DataFileName)) : kNotStartedStatus;
  if (status == kCancelledStatus) {
    RunCancelled(before);
    return RunOutcome::Cancelled;
  }
  if (status != 0) return EngineFailure(before);
  // A successful run rewrites the results, so the partial marks left by an earlier cancel are
  // dropped.
  partialFiles_.clear();
  EnableResultActions();
  summary_->Refresh(BaseName + ".stt", JobTitle);
  AfterSuccessfulRun();
  return RunOutcome::Done;
}

// The engine was ended part way: what it rewrote is incomplete. Those
// result actions are disabled, and a summary or histogram window that
// would read such a file is closed.
void TForm1Base::RunCancelled(const ResultFileStamps& before) {
  // The partial marks stay until the next successful run clears them.
  for (std::string& file : RewrittenFiles(before)) partialFiles_.insert(std::move(file));
  EnableResultActions();
  if (partialFiles_.count(BaseName + ".stt") && summary_->showing()) summary_->close();
  if (hist_ && hist_->showing()) {
    const std::optional<HistKindSpec> hist = HistKindSpecFor(HistKind);
    // The histogram window closes only when the file of its current kind is partial.
    if (hist && partialFiles_.count(BaseName + hist->extension)) hist_->close();
  }
  ShowError(RunCancelledMessage(program_));
}

void TForm1Base::ViewResultExecute(const ResultAction& action) {
  if (!ReadAllEdits()) return;
  if (!FileExists(BaseName + action.extension)) {
    ShowError(MissingResultMessage(action, program_, BaseName));
    return;
  }
  // A stale result opens only if the user confirms.
  if (Stale(BaseName + action.extension) && !env_.dialogs.confirmStale(action.staleWarning)) return;
  // Pictures are made and opened in the data file's folder.
  const std::string folder = FolderOf(DataFileName);
  // A random field is first drawn by the field view program into graph1.ps. Without BinDir, or if
  // that run fails, nothing opens.
  if (action.kind == ResultKind::RandomField) {
    if (!locations.BinDir || !Run(FieldViewCommand(env_.style, *locations.BinDir, BaseName, folder))) return;
    if (locations.GhostViewPath) View(ViewerCommand(*locations.GhostViewPath, "graph1.ps", folder));
    return;
  }
  // Without a viewer path nothing opens, and no message is shown.
  if (locations.GhostViewPath) View(ViewerCommand(*locations.GhostViewPath, BaseName + action.extension, folder));
}

void TForm1Base::OpenHelp(const char* title, const char* file) {
  // The help window takes the title from HelpTitle, so it is set before the topic opens. It stores
  // the pointer, which is why the about and documentation titles are kept in members.
  HelpTitle = title;
  help_->OpenHelpTopic(file);
}

// With no histogram kinds, ViewHistExecute passes nullptr and PrepareHistWindow reports the kind
// as unknown.
std::optional<HistKindSpec> TForm1Base::HistKindSpecFor(int) const { return std::nullopt; }

void TForm1Base::ViewSummaryExecute() {
  if (!ReadAllEdits()) return;
  summary_->ViewSummary(BaseName + ".stt", JobTitle, Stale(BaseName + ".stt"));
}

// Printing loads the data file from disk, so unsaved changes are offered for saving first. A
// cancel leaves the print window closed.
void TForm1Base::FilePrintExecute() {
  if (print_->showing()) print_->close();
  if (ConfirmSaveIfModified()) return;
  print_->Load(DataFileName);
}

void TForm1Base::ViewHistExecute(const ResultAction& action) {
  if (!ReadAllEdits()) return;
  if (Stale(BaseName + action.extension) && !env_.dialogs.confirmStale(action.staleWarning)) return;
  // HistKind is recorded even when there is no histogram window. An open window is closed and
  // prepared afresh, and it is shown only when preparation succeeds.
  HistKind = action.histKind;
  if (!hist_) return;
  if (hist_->showing()) hist_->close();
  const std::optional<HistKindSpec> kind = HistKindSpecFor(HistKind);
  if (hist_->PrepareHistWindow(kind ? &*kind : nullptr, NsimValue())) hist_->show();
}
}  // namespace korvel
