// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// What the seepage programs share: gstlevee2d (an earth dam), gstseep2d and
// gstseep3d (a soil block under walls). In all three the hydraulic
// conductivity is a random field given by its point mean and standard
// deviation, and the engine can write block (effective) and averaged
// conductivities and generate uniform fields; the two plane programs also
// plot the first log-conductivity field and the first flownet, whose look
// the same options set. The rows, the data-file lines, the checks and the
// conductivity histogram of these are here, once; their help topics are the
// groups help/shared/conductivity and help/shared/flownet (which takes the
// program's flownet flag line from its help/<engine>/parts/PLTNET_LINE.txt).
//
//   struct LeveeParams : kit::SeepageFields, kit::FlownetFields { ... };
//   rows:   kit::ConductivityOutputRows<R>(), kit::ConductivityRow<R>(), ...
//   writer: kit::WriteConductivityOutputLines(out, p); ...
//   reader: if (!kit::ReadConductivityOutputLines(r, p, "...'uniform fields'...")) return false; ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/datareader.h"
#include "core/dialogs.h"
#include "core/histwin.h"
#include "core/resultactions.h"
#include "kit/rows.h"

namespace korvel::kit {

// The debug line's label of the seepage programs (gstseep2d, gstseep3d).
inline constexpr const char* kDebugToStatsLabel = "Dump debug data to stats file (t/f)? . . . . . .  %c\n";
// Their summary's message when the seed line is missing; %s: the file.
inline constexpr const char* kSeepSeedMissing = "Couldn't find the initial generator seed from results file %s";

// The fields of every seepage record, with the defaults all three give them.
// OutputFlow has a caption and a data-file line of each program's own.
struct SeepageFields {
  uint8_t OutputFlow = 1;
  uint8_t OutputBlock = 0, OutputAve = 0, UniformFld = 0;
  float CondMean = 1.0f, CondSD = 0.3f;  // point mean and SD of the conductivity
};

// The plot fields of the two plane programs.
struct FlownetFields {
  uint8_t PltFld = 0, PltNet = 0;
  uint8_t ShowLogCnd = 1, ShowDimen = 1, ShowTitles = 1;
  float FlownetWidth = 4.0f;  // inches
};

// Left edges of the row columns.
namespace seepage {
inline constexpr int kLabel = 56, kLabelIndent = 112, kBox = 232, kLabel2 = 336, kBox2 = 472, kCheckWidth = 480;
}

// The first log-conductivity field to a field-viewer file.
template <class R>
Row<R> LogConductivityFieldRow() {
  return {.help = {"PltFldHelpButton", "Display Log-Conductivity Field Flag", "HelpPltFld.txt"},
          .cells = {Check<R>("PltFldCheckBox", "Produce a FIELDVIEW format file of first log-conductivity field?",
                             seepage::kLabel, seepage::kCheckWidth, &R::PltFld, "PltFld")}};
}

// The first flownet to a PostScript file.
template <class R>
Row<R> FlownetRow() {
  return {.help = {"PltNetHelpButton", "Display Flownet Flag", "HelpPltNet.txt"},
          .cells = {Check<R>("PltNetCheckBox", "Produce a PostScript plot of first flownet?", seepage::kLabel,
                             seepage::kCheckWidth, &R::PltNet, "PltNet")}};
}

// The look of the flownet: log-conductivity shading, dimensions, titles and
// width. dimensionsCaption names what the dimensions are of ("Show earth dam
// dimensions on the flownet?"); indented: the rows are options of the
// flownet flag above them.
template <class R>
std::vector<Row<R>> FlownetLookRows(const char* dimensionsCaption, bool indented) {
  using namespace seepage;
  const int left = indented ? kLabelIndent : kLabel;
  return {
      {.help = {"ShowLogCndHelpButton", "Show Flownet Log-Conductivity Field Flag", "HelpShowLogCnd.txt"},
       .cells = {Check<R>("ShowLogCndCheckBox", "Show log-conductivity field on the flownet?", left, 400,
                          &R::ShowLogCnd, "ShowLogCnd")},
       .indented = indented},
      {.help = {"ShowDimenHelpButton", "Show Flownet Dimensions Flag", "HelpShowDimen.txt"},
       .cells = {Check<R>("ShowDimenCheckBox", dimensionsCaption, left, 400, &R::ShowDimen, "ShowDimen")},
       .indented = indented},
      {.help = {"ShowTitlesHelpButton", "Show Flownet Titles Flag", "HelpShowTitles.txt"},
       .cells = {Check<R>("ShowTitlesCheckBox", "Show titles and subtitles on flownet?", left, 400, &R::ShowTitles,
                          "ShowTitles")},
       .indented = indented},
      {.help = {"FlownetWidthHelpButton", "Show Flownet Width Flag", "HelpFlownetWidth.txt"},
       .cells = {Label<R>("FlownetWidthLabel", "Flownet width in inches:", left, 170),
                 RealBox<R>("FlownetWidthBox", kBox + (indented ? 56 : 0), &R::FlownetWidth, "FlownetWidth", 60)},
       .indented = indented},
  };
}

// Block and averaged conductivities, and uniform fields.
template <class R>
std::vector<Row<R>> ConductivityOutputRows() {
  using namespace seepage;
  return {
      {.help = {"BlockHelpButton", "Ouput Block Conductivities Flag", "HelpBlock.txt"},
       .cells = {Check<R>("OutputBlockCheckBox", "Output block (effective) hydraulic conductivities?", kLabel,
                          kCheckWidth, &R::OutputBlock, "OutputBlock")}},
      {.help = {"AveHelpButton", "Output Conductivity Averages Flag", "HelpAve.txt"},
       .cells = {Check<R>("OutputAveCheckBox",
                          "Ouput arithmetic, geometric, and harmonic hydraulic conductivity field averages?", kLabel,
                          kCheckWidth + 80, &R::OutputAve, "OutputAve")}},
      {.help = {"UniformHelpButton", "Generate Uniform Conductivity Flag", "HelpUniform.txt"},
       .cells = {Check<R>("UniformFldCheckBox", "Generate uniform conductivity field?", kLabel, kCheckWidth,
                          &R::UniformFld, "UniformFld")}},
  };
}

// The conductivity's point mean and standard deviation.
template <class R>
Row<R> ConductivityRow() {
  using namespace seepage;
  return {
      .help = {"CondHelpButton", "Conductivity Mean and Standard Deviation", "HelpCond.txt"},
      .cells = {Label<R>("CondLabel", "Hydraulic conductivity:", kLabel, 170),
                RealBox<R>("CondMeanBox", kBox, &R::CondMean, "CondMean"),
                Label<R>("CondMeanLabel", "mean", kBox + 96, 120), RealBox<R>("CondSDBox", kBox2, &R::CondSD, "CondSD"),
                Label<R>("CondSDLabel", "standard deviation", kBox2 + 96, 130)}};
}

// The block, averages and uniform-field flag lines, one flag each; a line
// without a value leaves its flag. uniformEof: the end-of-file message of
// the last, which the programs word differently. False once the reading has
// stopped.
void WriteConductivityOutputLines(std::string& out, const SeepageFields& f);
bool ReadConductivityOutputLines(DataReader& r, SeepageFields& f, const char* uniformEof);

// The conductivity mean and standard deviation lines, "%f" each. read (if
// given) tells whether the mean line gave a mean.
void WriteConductivityMeanLine(std::string& out, const SeepageFields& f);
void WriteConductivitySDLine(std::string& out, const SeepageFields& f);
bool ReadConductivityMeanLine(DataReader& r, SeepageFields& f, bool* read = nullptr);
bool ReadConductivitySDLine(DataReader& r, SeepageFields& f);

// The flownet's look: three flags and the width. The end of the file ends
// the reading silently at each of them.
void WriteFlownetLookLines(std::string& out, const FlownetFields& f);
bool ReadFlownetLookLines(DataReader& r, FlownetFields& f);

// The checks of the mean (not above 0) and the standard deviation (below 0),
// in that order; true when the user answers Yes (revise).
bool CheckConductivity(const SeepageFields& f, Dialogs& dialogs);

// The Histograms actions of the flow rates (kind 0) and the effective
// conductivities (kind 1).
ResultAction FlowRateHistAction();
ResultAction ConductivityHistAction();
inline constexpr const char* kFlowRateHeading = "Flow Rate Histogram Options";

// Kind 1: the conductivity types the last run's flags give (block,
// arithmetic, geometric, harmonic), or its failure when neither was asked
// for.
HistKindSpec ConductivityHistKind(const SeepageFields& f);

}  // namespace korvel::kit
