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
  // missing: "%s" stands for BaseName, "STWALL2D" for the program's engine.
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

// Replaces the engine name of the table's texts with the program's.
std::string ForProgram(std::string text, const ProgramInfo& program);

}  // namespace korvel
