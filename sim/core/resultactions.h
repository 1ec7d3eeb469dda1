// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The result actions of the Results and Histograms menus: which file enables
// each, what it starts, and its messages. One table for every front-end;
// each program picks its rows.
#pragma once

#include <string>
#include <vector>

namespace korvel {

struct ProgramInfo;

enum class ResultKind { PostScript, RandomField, Summary, Histogram };

struct ResultAction {
  const char* name;       // "MenuViewMesh"
  const char* caption;    // "View Displaced &Mesh"
  const char* hint;
  const char* extension;  // ".dis"
  ResultKind kind;
  // Warning when the form has changed, and message when the file is
  // missing: "%s" stands for BaseName, kEnginePlaceholder ("{ENGINE}") for
  // the program's engine (core/programtext.h).
  const char* staleWarning;
  const char* missingMessage;
  int histKind;           // Histogram actions: the HistKind they serve
};

// Rows of the shared table.
namespace results {
extern const ResultAction MenuViewMesh, MenuViewMeshPs, MenuViewField, MenuViewSummary;
extern const ResultAction ViewFlownet, ViewField, ViewSummary;
extern const ResultAction ViewGradMNFld, ViewGradSDFld, ViewFluxMNFld, ViewFluxSDFld, ViewPotMNFld, ViewPotSDFld;
}  // namespace results

// The missing-file message of an action for one program and base name.
std::string MissingResultMessage(const ResultAction& action, const ProgramInfo& program, const std::string& baseName);
std::string StaleResultWarning(const ResultAction& action);

// A histogram action row.
ResultAction HistogramAction(const char* name, const char* caption, const char* hint, const char* extension,
                             int histKind);

// The result files of a set of actions as they stood before a run, so that
// the files the run wrote can be told afterwards.
struct FileStamp {
  std::string path;
  bool exists = false;
  long long size = 0, modified = 0, changed = 0;  // times in nanoseconds
  unsigned long long inode = 0;
};
using ResultFileStamps = std::vector<FileStamp>;
ResultFileStamps StampResultFiles(const std::string& baseName, const std::vector<ResultAction>& actions);
// The files of the stamps that were created, replaced or written since.
std::vector<std::string> RewrittenFiles(const ResultFileStamps& before);

// Said after the engine was cancelled: its files are incomplete.
std::string RunCancelledMessage(const ProgramInfo& program);

}  // namespace korvel
