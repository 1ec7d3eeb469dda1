// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// What the two settlement programs share: gstsink2d (footings and other
// loads on a plane soil layer) and gstsink3d (rectangular footings on a soil
// block). In both the elastic modulus is a random field given by its point
// mean and standard deviation; both write the first log-modulus field and
// the displaced mesh, whose look the same options set, and both report
// settlements, effective (block) moduli and field averages. The rows, the
// data-file lines, the modulus-mean rule, the checks, the node lists, the
// result actions and the modulus histogram are here, once; the load groups
// are in kit/settlement_loads.h. Their help topics are in
// help/shared/settlement; a program using them gives the wording of
// parts/SETTLE_POINTS.txt (where its settlements are reported) and
// parts/BLOCK_POINTS.txt (where its effective moduli are).
//
//   struct SinkParams : kit::SettlementFields { ... float Poisson, EModMean, EModSD; ... };
//   rows:    kit::MeshPlotOptionRows<R>(), kit::SettlementOutputRows<R>(),
//            kit::ModulusRows<R>(kit::EModMeanRead<TForm1>), ...
//   writer:  kit::WriteOutputFlagLines(out, p); ...; kit::WritePlottingSection(out, p);
//   reader:  if (!kit::ReadOutputFlagLines(r, p)) return false; ...
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/datareader.h"
#include "core/dialogs.h"
#include "core/fields.h"
#include "core/histwin.h"
#include "core/resultactions.h"
#include "kit/rows.h"
#include "soil/simulation.h"

namespace korvel::kit {

// The fields of both settlement records, with the defaults both give them.
// The element counts and sizes, Poisson's ratio and the modulus statistics
// are each program's own (their defaults differ), and so are the loads.
struct SettlementFields {
  uint8_t PltFld = 0, PltMesh = 0;
  // The displaced mesh plot's look.
  uint8_t ShowLogMod = 1, ShowDimen = 1, ShowTitles = 1;
  float XMag = 0.05f, YMag = 0.05f;  // displacement magnification in x and y
  float PlotWidth = 4.0f;            // inches
  uint8_t OutputSettle = 1, OutputBlock = 0, OutputAve = 0, UniformFld = 0;
};

// Left edges of the row columns.
namespace settlement {
inline constexpr int kLabel = 56, kLabelIndent = 112, kBox = 232, kLabel2 = 336, kBox2 = 472, kCheckWidth = 480;
// The boxes of an indented row.
inline constexpr int kIndentBox = kBox + 56;
}  // namespace settlement

// The first log-elastic modulus field to a field-viewer file.
template <class R>
Row<R> LogModulusFieldRow() {
  using namespace settlement;
  return {.help = {"PltFldHelpButton", "Display Log-Modulus Field Flag", "HelpPltFld.txt"},
          .cells = {Check<R>("PltFldCheckBox", "Produce a FIELDVIEW format file of first log-elastic modulus field?",
                             kLabel, kCheckWidth, &R::PltFld, "PltFld")}};
}

// The displaced mesh to a PostScript file.
template <class R>
Row<R> DisplacedMeshRow() {
  using namespace settlement;
  return {.help = {"PltMeshHelpButton", "Display Displaced Mesh Flag", "HelpPltMesh.txt"},
          .cells = {Check<R>("PltMeshCheckBox", "Produce a PostScript format file of displaced finite element mesh?",
                             kLabel, kCheckWidth, &R::PltMesh, "PltMesh")}};
}

// The displaced mesh plot's options, indented under its flag: the field
// overlay, dimensions, titles, magnification and width.
template <class R>
std::vector<Row<R>> MeshPlotOptionRows() {
  using namespace settlement;
  return {
      {.help = {"ShowLogModHelpButton", "Show Log-Modulus Field Flag", "HelpShowLogMod.txt"},
       .cells = {Check<R>("ShowLogModCheckBox", "Overlay log-elastic modulus field?", kLabelIndent, 400, &R::ShowLogMod,
                          "ShowLogMod")},
       .indented = true},
      {.help = {"ShowDimenHelpButton", "Show Displaced Mesh Dimensions Flag", "HelpShowDimen.txt"},
       .cells = {Check<R>("ShowDimenCheckBox", "Show problem dimensions on plot?", kLabelIndent, 400, &R::ShowDimen,
                          "ShowDimen")},
       .indented = true},
      {.help = {"ShowTitlesHelpButton", "Show Displaced Mesh Titles Flag", "HelpShowTitles.txt"},
       .cells = {Check<R>("ShowTitlesCheckBox", "Show titles above plot?", kLabelIndent, 400, &R::ShowTitles,
                          "ShowTitles")},
       .indented = true},
      {.help = {"DisMagHelpButton", "Set Displacement Magnification", "HelpDisMag.txt"},
       .cells = {Label<R>("DisMagLabel", "Displacement magnification:", kLabelIndent, 170),
                 RealBox<R>("XMagBox", kIndentBox, &R::XMag, "XMag", 60),
                 Label<R>("DisXMagLabel", "in x-direction", kIndentBox + 64, 90),
                 RealBox<R>("YMagBox", kIndentBox + 160, &R::YMag, "YMag", 60),
                 Label<R>("DisYMagLabel", "in y-direction", kIndentBox + 224, 90)},
       .indented = true},
      {.help = {"PlotWidthHelpButton", "Set Displaced Mesh Plot Width", "HelpPlotWidth.txt"},
       .cells = {Label<R>("PlotWidthLabel", "Displaced mesh plot width:", kLabelIndent, 170),
                 RealBox<R>("PlotWidthBox", kIndentBox, &R::PlotWidth, "PlotWidth", 60),
                 Label<R>("PlotWidthUnitsLabel", "inches", kIndentBox + 64, 50)},
       .indented = true},
  };
}

// The controls the displaced-mesh flag enables (their Help buttons stay
// enabled).
inline constexpr std::array<const char*, 11> kMeshPlotControls = {"ShowLogModCheckBox",
                                                                  "ShowDimenCheckBox",
                                                                  "ShowTitlesCheckBox",
                                                                  "DisMagLabel",
                                                                  "DisXMagLabel",
                                                                  "DisYMagLabel",
                                                                  "XMagBox",
                                                                  "YMagBox",
                                                                  "PlotWidthLabel",
                                                                  "PlotWidthUnitsLabel",
                                                                  "PlotWidthBox"};

// Enables the controls of kMeshPlotControls exactly when PltMeshCheckBox is
// checked.
void EnableMeshPlotControls(forms::Form& form);

// Settlement statistics, block moduli, field averages, uniform fields.
template <class R>
std::vector<Row<R>> SettlementOutputRows() {
  using namespace settlement;
  return {
      {.help = {"SettleHelpButton", "Output Settlement Realizations Flag", "HelpSettle.txt"},
       .cells = {Check<R>("OutputSettleCheckBox", "Output settlement samples and summary statistics?", kLabel,
                          kCheckWidth, &R::OutputSettle, "OutputSettle")}},
      {.help = {"BlockHelpButton", "Ouput Block Moduli Flag", "HelpBlock.txt"},
       .cells = {Check<R>("OutputBlockCheckBox", "Output block modulus samples and summary statistics?", kLabel,
                          kCheckWidth, &R::OutputBlock, "OutputBlock")}},
      {.help = {"AveHelpButton", "Output Moduli Averages Flag", "HelpAve.txt"},
       .cells = {Check<R>("OutputAveCheckBox", "Output field averaged modulus samples and summary statistics?", kLabel,
                          kCheckWidth, &R::OutputAve, "OutputAve")}},
      {.help = {"UniformFldHelpButton", "Generate Uniform Modulus Flag", "HelpUniform.txt"},
       .cells = {Check<R>("UniformFldCheckBox", "Generate uniform random fields?", kLabel, kCheckWidth, &R::UniformFld,
                          "UniformFld")}},
  };
}

// Poisson's ratio, then the elastic modulus mean and standard deviation
// (members Poisson, EModMean, EModSD of the record). meanRead reads the mean
// box: the modulus-mean rule, kit::EModMeanRead<TForm1>.
template <class R>
std::vector<Row<R>> ModulusRows(CellHook meanRead) {
  using namespace settlement;
  return {
      {.help = {"PoissonHelpButton", "Poisson's Ratio", "HelpPoisson.txt"},
       .cells = {Label<R>("PoissonLabel", "Poisson's ratio:", kLabel, 170),
                 RealBox<R>("PoissonBox", kBox, &R::Poisson, "Poisson")}},
      {.help = {"EModHelpButton", "Young's Modulus Mean and Standard Deviation", "HelpEMod.txt"},
       .cells = {Label<R>("EModLabel", "Elastic modulus:", kLabel, 170),
                 RealBox<R>("EModMeanBox", kBox, &R::EModMean, "EModMean").readBy(meanRead),
                 Label<R>("EModMeanLabel", "mean", kBox + 96, 120),
                 RealBox<R>("EModSDBox", kBox2, &R::EModSD, "EModSD"),
                 Label<R>("EModSDLabel", "standard deviation", kBox2 + 96, 130)}},
  };
}

// ---- the data file

// A flag line whose value must be there: a line too short to hold one ends
// the reading with the end-of-file message, as the end of the file does.
bool ReadRequiredFlagLine(DataReader& r, const char* eofMessage, uint8_t& flag, forms::CheckBox* box);

// The settlement, block, averages and uniform-field flag lines. The first
// three need their value; the uniform flag keeps its value on a short line.
void WriteOutputFlagLines(std::string& out, const SettlementFields& f);
bool ReadOutputFlagLines(DataReader& r, SettlementFields& f);

// Poisson's ratio ("%f"), then the modulus mean and standard deviation
// ("%f %f"; a mean alone gives a standard deviation of 30% of it, with a
// message).
void WritePoissonLine(std::string& out, float Poisson);
void WriteModulusLine(std::string& out, float EModMean, float EModSD);
bool ReadPoissonLine(DataReader& r, float& Poisson);
bool ReadModulusLine(DataReader& r, float& EModMean, float& EModSD);

// The four lines that head the loads and the plotting section; the end of
// the file in them ends the reading silently.
void WriteLoadingHeading(std::string& out);
void WritePlottingHeading(std::string& out);
bool SkipHeading(DataReader& r);

// The plotting section: its heading, the overlay, dimensions and titles
// flags, the magnification factors ("%f %f", one value sets both) and the
// width. The end of the file ends the reading silently anywhere in it.
void WritePlottingSection(std::string& out, const SettlementFields& f);
bool ReadPlottingSection(DataReader& r, SettlementFields& f);

// The count line of a load kind, "%d". The end of the file ends the reading
// with eofMessage (none when null); a count that does not read or lies
// outside 0 to kMaxLoads ends it with error, so that no more than kMaxLoads
// entries are ever read, stored or shown. A line without a value keeps the
// count.
inline constexpr int kMaxLoads = 5;
bool ReadLoadCountLine(DataReader& r, const char* eofMessage, const char* error, int32_t& count);

// ---- the form

// The modulus-mean rule, the exit handler of EModMeanBox: when the mean
// read from the box differs from the stored one, the default magnification
// factors are 0.05 times the new mean. With the displaced mesh off both
// factors take it silently; with it on and a factor that differs, the
// "Mesh Plot" question decides. The boxes show the factors taken.
void EModMeanReadExecute(FormContext& ctx, float& EModMean, SettlementFields& f);
// The same as the read of EModMeanBox's cell, for a form class F whose
// record params holds EModMean and the settlement fields.
template <class F>
void EModMeanRead(Form& form) {
  F& f = static_cast<F&>(form);
  EModMeanReadExecute(f.context(), f.params.EModMean, f.params);
}

// ---- checks before a run

// In this order: the covariance function name (a warning); a non-positive
// element size (any of sizes); a negative correlation length; the modulus
// mean and standard deviation; Poisson's ratio (negative, 0.5, above 0.5:
// one of them); a non-positive number of elements (any of counts). True
// when the user answers Yes (revise).
bool CheckSettlementInput(soil::SimulationBlock& sim, std::initializer_list<float> sizes, float Poisson, float EModMean,
                          float EModSD, std::initializer_list<int32_t> counts, Dialogs& dialogs);

// ---- node lists

inline constexpr int kMaxListNodes = 8;

struct NodePair {
  int32_t Left = 0, Right = 0;
};

// What a list scan found: how many entries it stored, whether it stopped at
// a token that does not convert, and whether another entry follows the
// last one it may store.
struct ListScan {
  int count = 0;
  bool bad = false;
  bool more = false;
};

// Up to kMaxListNodes integers ("%d") separated by blanks or tabs.
ListScan ScanNodeList(const char* text, std::span<int32_t, kMaxListNodes> nodes);
// Up to kMaxListNodes pairs "%d-%d" (no blanks inside a pair) separated by
// blanks or tabs; `more` when a further first number and dash follow.
ListScan ScanNodePairList(const char* text, std::span<NodePair, kMaxListNodes> pairs);
// " %d" per node; " %d-%d" per pair.
std::string NodeListText(std::span<const int32_t> nodes);
std::string NodePairListText(std::span<const NodePair> pairs);

// ---- results

// View Displaced Mesh (_dis.ps), View Random Field, Summary, and the
// Histograms actions of the settlements (kind 0, .set), the differential
// settlements (kind 1, .dif) and the effective moduli (kind 2, .mod).
std::vector<ResultAction> SettlementResultActions();

// Items of a histogram's quantity group: format (with one "%d") per number;
// format (with two, "%d - %d" by default) per pair.
std::vector<std::string> NumberedItems(const char* format, std::span<const int32_t> numbers);
std::vector<std::string> PairItems(std::span<const NodePair> pairs, const char* format = "%d - %d");

// Kind 2 by the last run's output flags: the block moduli (blockItems,
// "E_eff,%d" per node or footing) and the three field averages, the block
// moduli alone, the averages alone (opening on the geometric average), or
// the failure when neither was asked for.
HistKindSpec ModulusHistKind(const SettlementFields& f, std::vector<std::string> blockItems, const char* bothCaption,
                             const char* blockCaption);

}  // namespace korvel::kit
