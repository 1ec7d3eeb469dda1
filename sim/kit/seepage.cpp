// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/seepage.h"

#include <cstdio>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "kit/checks.h"

namespace korvel::kit {

namespace {
// Each %c takes the FlagChar of a flag, and each %f takes a float widened to double.
constexpr const char* kBlockLine = "Output block conductivity values (t/f)?  . . . .  %c\n";
constexpr const char* kAveLine = "Output arith, geom, harm cond. values (t/f)? . .  %c\n";
constexpr const char* kUniformLine = "Generate uniform conductivity field (t/f)? . . .  %c\n";
constexpr const char* kMeanLine = "Conductivity mean  . . . . . . . . . . . . . . .  %f\n";
constexpr const char* kSDLine = "Conductivity standard deviation  . . . . . . . .  %f\n";
constexpr const char* kShowLogCndLine = "Show log-conductivity field on flownet (t/f)?. .  %c\n";
constexpr const char* kShowDimenLine = "Show problem dimensions on flownet (t/f)?. . . .  %c\n";
constexpr const char* kShowTitlesLine = "Show title and subtitles on flownet (t/f)? . . .  %c\n";
constexpr const char* kWidthLine = "Flownet plot width on page in inches . . . . . .  %f\n";

// The messages are, in order, the end of the file, a missing value and an unreadable value. They
// map to eof, noValue and error.
constexpr LineMessages kMeanMessages{
    "Input file ends before conductivity mean entry. Using defaults for remainder of data.",
    "Conductivity mean not specified in data file. Using defaults.",
    "Error reading conductivity mean from data file. Please check input data file."};
constexpr LineMessages kSDMessages{
    "Input file ends before conductivity standard deviation entry. Using defaults for remainder of data.",
    "Conductivity standard deviation not specified in data file. Using defaults.",
    "Error reading conductivity standard deviation from data file. Please check input data file."};
// Past the end of the file nothing is said; a short line leaves the width.
constexpr LineMessages kWidthMessages{nullptr, nullptr, "Error reading flownet width. Please check input data file."};
}  // namespace

// Writes the three flags in the order ReadConductivityOutputLines reads them.
void WriteConductivityOutputLines(std::string& out, const SeepageFields& f) {
  writef(out, kBlockLine, FlagChar(f.OutputBlock));
  writef(out, kAveLine, FlagChar(f.OutputAve));
  writef(out, kUniformLine, FlagChar(f.UniformFld));
}

// The && chain stops at the first read that returns false. Flags after that point are not read and
// keep their values.
bool ReadConductivityOutputLines(DataReader& r, SeepageFields& f, const char* uniformEof) {
  return ReadFlagLine(r,
                      "Input file ends before 'output block conductivities' flag. Using defaults for remainder of "
                      "data.",
                      f.OutputBlock, nullptr) &&
         ReadFlagLine(r, "Input file ends before 'output averages' flag. Using defaults for remainder of data.",
                      f.OutputAve, nullptr) &&
         ReadFlagLine(r, uniformEof, f.UniformFld, nullptr);
}

void WriteConductivityMeanLine(std::string& out, const SeepageFields& f) {
  writef(out, kMeanLine, static_cast<double>(f.CondMean));
}

void WriteConductivitySDLine(std::string& out, const SeepageFields& f) {
  writef(out, kSDLine, static_cast<double>(f.CondSD));
}

// Reads the mean directly instead of through ReadRealLine, so it can report through read whether a
// mean was taken. read is cleared first, so it stays false after the end of the file, a missing
// value or an unreadable value.
bool ReadConductivityMeanLine(DataReader& r, SeepageFields& f, bool* read) {
  if (read) *read = false;
  if (!r.next(kMeanMessages.eof)) return false;
  const char* v = r.value();
  float mean = 0;
  if (!v)
    r.message(kMeanMessages.noValue);
  else if (std::sscanf(v, "%f", &mean) < 1)
    r.message(kMeanMessages.error);
  else {
    f.CondMean = mean;
    if (read) *read = true;
  }
  // Every case except the end of the file returns true, so the reading continues with the old
  // mean.
  return true;
}

// The standard deviation uses the shared real-line reader with its own three messages.
bool ReadConductivitySDLine(DataReader& r, SeepageFields& f) { return ReadRealLine(r, kSDMessages, f.CondSD, nullptr); }

// Writes the three flags before the width, the order ReadFlownetLookLines expects.
void WriteFlownetLookLines(std::string& out, const FlownetFields& f) {
  writef(out, kShowLogCndLine, FlagChar(f.ShowLogCnd));
  writef(out, kShowDimenLine, FlagChar(f.ShowDimen));
  writef(out, kShowTitlesLine, FlagChar(f.ShowTitles));
  writef(out, kWidthLine, static_cast<double>(f.FlownetWidth));
}

// The flags pass null end-of-file messages and kWidthMessages has no eof text either, so the end
// of the file at any of the four lines stops the reading without a message.
bool ReadFlownetLookLines(DataReader& r, FlownetFields& f) {
  return ReadFlagLine(r, nullptr, f.ShowLogCnd, nullptr) && ReadFlagLine(r, nullptr, f.ShowDimen, nullptr) &&
         ReadFlagLine(r, nullptr, f.ShowTitles, nullptr) && ReadRealLine(r, kWidthMessages, f.FlownetWidth, nullptr);
}

// The mean is checked first. The standard deviation question is asked only if the mean passes or
// the user declines to revise it. The function returns true as soon as either answer is Yes.
bool CheckConductivity(const SeepageFields& f, Dialogs& dialogs) {
  return (NotPositive(f.CondMean) &&
          dialogs.askRevise(
              "You have specified a negative hydraulic conductivity mean value. Do you wish to revise this?", false)) ||
         // The wording is the elastic modulus's, as the programs have always said it.
         (Negative(f.CondSD) &&
          dialogs.askRevise("You have specified a negative elastic modulus standard deviation. Do you wish to revise "
                            "this?",
                            false));
}

// Kind 0 reads the ".flo" results.
ResultAction FlowRateHistAction() {
  return HistogramAction("ViewFlowHist", "&Flow Rates", "View histogram of flow rates", ".flo", 0);
}

// Kind 1 reads ".cnd", the same kind and extension as ConductivityHistKind.
ResultAction ConductivityHistAction() {
  return HistogramAction("ViewCondHist", "Effective &Conductivities", "View histogram of effective conductivities",
                         ".cnd", 1);
}

// The list of items follows the last run's output flags.
HistKindSpec ConductivityHistKind(const SeepageFields& f) {
  HistKindSpec spec{.kind = 1,
                    .action = "ViewCondHist",
                    .heading = "Block Conductivity Histogram Options",
                    .groupCaption = "Conductivity Type to Plot:",
                    .items = {},
                    .extension = ".cnd"};
  // With block output only, the list is {"Block"} and the group is disabled, since there is
  // nothing to choose.
  if (f.OutputBlock) spec.items.push_back("Block");
  // With both flags set, the list is Block, Arithmetic, Geometric, Harmonic and the group stays
  // enabled with the default selection.
  if (f.OutputAve) spec.items.insert(spec.items.end(), {"Arithmetic", "Geometric", "Harmonic"});
  if (f.OutputBlock && !f.OutputAve) spec.groupEnabled = false;
  // The averages alone open on the geometric average.
  if (f.OutputAve && !f.OutputBlock) spec.selected = 1;
  // With neither flag, items stays empty and failure carries the message to show instead of a
  // histogram.
  if (!f.OutputBlock && !f.OutputAve) spec.failure = "No conductivity results available. Cannot produce histogram.";
  return spec;
}

}  // namespace korvel::kit
