// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// TForm1Base: the main window every front-end shares. It holds the document
// (title, base name, data file, FormChanged), the program locations, the
// common head of the data file and its rows, the actions with their menus
// and tool bar, and the document life cycle: New, Open, Save, Save As, Print,
// Exit with the save prompt, Run, the view actions, help and histograms.
// Each program derives from it, adds its record and rows, and supplies the
// per-program operations below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/datareader.h"
#include "core/debugcode.h"
#include "core/environment.h"
#include "core/fields.h"
#include "core/forms/form.h"
#include "core/programs.h"
#include "core/resultactions.h"
#include "core/settings.h"

namespace korvel {

class THelpWindow;
class TSummaryForm;
class TPrintWindow;
class THistWindow;
struct HistKindSpec;

// A Help button and the topic it opens.
struct HelpTopic {
  const char* button;  // "EchoDataHelpButton"
  const char* title;   // "Echo Input Data Flag"
  const char* file;    // "HelpEchoData.txt"
};

class TForm1Base : public forms::Form {
 public:
  TForm1Base(const ProgramInfo& program, Environment& env);
  ~TForm1Base() override;

  const ProgramInfo& program() const { return program_; }
  Environment& env() { return env_; }
  FormContext& context() { return ctx_; }

  // Document fields.
  std::string JobTitle, BaseName, DataFileName;
  bool FormChanged = false;
  bool NewCancelled = false;
  const char* HelpTitle = nullptr;
  int HistKind = 0;
  Locations locations;  // BinDir, HelpDir, GhostViewPath, EnginePath

  // Common head.
  uint8_t EchoData = 1, Verbose = 1, Debug = 0;
  // The debug line of programs that write a debug code and a realisation
  // number in place of the Debug flag (ProgramInfo::leveeDebugLine).
  int32_t DebugCode = 0, DebugSim = 0;
  uint8_t DebugCentroids = 0;

  // The document life cycle.
  void setdefaults();
  void FileNewExecute() { setdefaults(); }
  void FileOpenExecute();
  void FileSaveExecute();
  void FileSaveAsExecute();
  void FilePrintSetupExecute();
  void FilePrintExecute();
  void FileExitExecute();
  // True when the calling operation must stop.
  bool ConfirmSaveIfModified();
  void ShowError(const std::string& text);
  void EnableResultActions();
  // Reads every box back; false when one held text that does not convert,
  // after its error box: the operation that called it then stops.
  bool ReadAllEdits();
  // Reads DataFileName into the form (after setdefaults).
  void ReadDataFile();
  // The message that ended the last ReadDataFile early (the file could not
  // be opened, or a reader message stopped the reading); empty when none did.
  std::string ReadStopMessage;
  // Whether the last ReadDataFile could open its file.
  bool DataFileOpened = false;
  // The program whose data file the last ReadDataFile found, when it was a
  // program of another engine (the file was then not read); else nullptr.
  const ProgramInfo* OtherProgramsFile = nullptr;
  // Opens path as Open does once its dialog has chosen it (also for a
  // front-end started with a data file as its argument).
  void OpenDataFile(const std::string& path);
  // Writes the data file to DataFileName; false (after the message) when it
  // could not be written.
  bool CreateRunFileExecute();
  // The data file's whole text as the writer writes it.
  std::string DataFileText();
  // The Run action. Its outcome, for callers without a window: the engine
  // was not where the settings say (nothing ran), could not be started, or
  // ran and failed.
  enum class RunOutcome { NotRead, Revised, NotWritten, EngineMissing, EngineNotStarted, EngineFailed, Cancelled, Done };
  RunOutcome RunExecute();
  // Told the outcome of every Run the run action starts (the status bar).
  std::function<void(RunOutcome)> onRunFinished;
  void ViewResultExecute(const ResultAction& action);
  void ViewSummaryExecute();
  void ViewHistExecute(const ResultAction& action);
  void OpenHelp(const char* title, const char* file);

  // The other windows, created with the main window.
  THelpWindow& helpWindow() { return *help_; }
  TSummaryForm& summaryWindow() { return *summary_; }
  TPrintWindow& printWindow() { return *print_; }
  THistWindow* histWindow() { return hist_.get(); }

  // The actions of the Results and Histograms menus.
  const std::vector<ResultAction>& resultActions() const { return results_; }

  // The checks before a save or run; true when the user chose to revise.
  virtual bool CheckBeforeRun() = 0;

  // The number of realisations, for the histogram interval default.
  virtual int32_t NsimValue() const { return 1000; }

 protected:
  // Builds the program's actions, menus and windows, and runs setdefaults.
  // Each program calls it at the end of its constructor, after adding its
  // own controls.
  void Init(std::vector<ResultAction> resultActions, std::vector<HelpTopic> topics);

  // Per-program operations.
  virtual void SetRecordDefaults() = 0;
  virtual void ReadProgramLines(DataReader& r) = 0;
  virtual void WriteProgramLines(std::string& out) = 0;
  virtual void ReadProgramEdits() = 0;
  virtual void LayoutRows() {}
  virtual void UpdateDependentControls() {}
  // The histogram kind served by a Histograms action, made from the record
  // as it is now (nullopt: unknown).
  virtual std::optional<HistKindSpec> HistKindSpecFor(int kind) const;

  // Asks one question of a check before a run; true when the user answers
  // Yes (revise).
  bool Ask(const std::string& text, bool warning = false);
  // A check that asks nothing (the reduced frame's): shows text in an error
  // box with one OK and answers true, so the save or run stops.
  bool Refuse(const std::string& text);

  // Runs after a run that ended well, once the result actions are enabled
  // (gstbank opens the displaced mesh).
  virtual void AfterSuccessfulRun() {}

  // The head rows' controls; none in the reduced frame
  // (ProgramInfo::minimalFrame).
  forms::Edit* JobTitleBox = nullptr;
  forms::Edit* BasenameBox = nullptr;
  forms::CheckBox* EchoDataCheckBox = nullptr;
  forms::CheckBox* VerboseCheckBox = nullptr;
  forms::CheckBox* DebugCheckBox = nullptr;
  // The debug code rows (ProgramInfo::leveeDebugLine), or nullptr.
  DebugCodeRows* debugCodeRows() { return debugCode_.get(); }

  void JobTitleReadExecute();
  void BaseNameReadExecute();

  // Places the head rows and returns the top of the last one: the Debug
  // row's Help button, or the centroids row below the debug code rows (0 in
  // the reduced frame, which has none).
  int LayoutHeadRows();

 private:
  void BuildHeadRows();
  void ShowHead();
  void ShowDocumentNames();
  void BuildActions();
  void WireHelp(const std::vector<HelpTopic>& topics);
  void ReadHead(DataReader& r);
  void WriteHead(std::string& out);
  std::string RunMessage() const;
  RunOutcome EngineFailure(const ResultFileStamps& before);
  std::string EngineErrorMessage(const ResultFileStamps& before) const;
  bool Run(const Command& command);
  // Starts a viewer without waiting; one that cannot be started is reported.
  void View(const Command& command);
  void RunCancelled(const ResultFileStamps& before);
  // Whether path is the open document: the file this window last read or
  // wrote; in the reduced frame, which opens nothing, also any file that
  // carries its own labels line for line (one it wrote in an earlier
  // session).
  bool IsOpenDocument(const std::string& path);
  // Before DataFileName is written over a file that is not the open
  // document: asks. True when it may be written.
  bool MayReplace();
  // MayReplace, then CreateRunFileExecute; true when written.
  bool WriteDocument();
  // Whether a result file is out of date: the form has changed since the
  // data file was written or read, or the file is older than the data file.
  bool Stale(const std::string& resultFile) const;

  const ProgramInfo& program_;
  Environment& env_;
  ReadPass readPass_;
  FormContext ctx_;
  // Result files that a cancelled run rewrote: incomplete, so their actions
  // stay disabled until a run completes.
  std::set<std::string> partialFiles_;
  bool firstReset_ = true;
  // The open document's resolved path; "" after New.
  std::string documentFile_;
  std::string aboutTitle_, docTitle_;  // constant titles HelpTitle points to
  std::vector<ResultAction> results_;
  std::unique_ptr<THelpWindow> help_;
  std::unique_ptr<TSummaryForm> summary_;
  std::unique_ptr<TPrintWindow> print_;
  std::unique_ptr<THistWindow> hist_;
  std::unique_ptr<DebugCodeRows> debugCode_;
};

}  // namespace korvel
