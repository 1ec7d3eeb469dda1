// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/settlement.h"

#include <cstdio>

#include "core/dataline.h"
#include "core/forms/form.h"
#include "core/lineshapes.h"
#include "core/numconv.h"
#include "kit/checks.h"

namespace korvel::kit {

namespace {

constexpr const char* kSettleLine = "Output settlement statistics (t/f)?  . . . . . .  %c\n";
constexpr const char* kBlockLine = "Output effective (block) E values (t/f)? . . . .  %c\n";
constexpr const char* kAveLine = "Output arith/geom/harm ave E-field stats (t/f)?.  %c\n";
constexpr const char* kUniformLine = "Generate uniform E-fields (t/f)? . . . . . . . .  %c\n";
constexpr const char* kPoissonLine = "Poisson's ratio  . . . . . . . . . . . . . . . .  %f\n";
constexpr const char* kModulusLine = "Elastic modulus mean and S.D.  . . . . . . . . .  %f %f\n";
constexpr const char* kShowLogModLine = "Show log-E field on displaced mesh plot (t/f)? .  %c\n";
constexpr const char* kShowDimenLine = "Show problem dimensions on displaced mesh plot?.  %c\n";
constexpr const char* kShowTitlesLine = "Show plot titles on displaced mesh plot? . . . .  %c\n";
constexpr const char* kMagLine = "Displacement magnification factors (x, y dir). .  %f %f\n";
constexpr const char* kWidthLine = "Width of displaced mesh output plot in inches  .  %f\n";

// Each set of messages covers end of file, a line with no value, and a value that cannot be
// parsed.
constexpr LineMessages kPoissonMessages{
    "Input file ends before Poisson's ratio entry. Using defaults for remainder of data.",
    "Poisson's ratio not specified in data file. Using defaults.",
    "Error reading Poisson's ratio from data file. Please check input data file."};
constexpr LineMessages kModulusMessages{
    "Input file ends before elastic modulus mean and standard deviation entries. Using defaults for remainder of "
    "data.",
    "Elastic modulus statistics not specified in input file. Using defaults.",
    "Error reading elastic modulus statistics from input file. Please check input file."};
// Past the end of the file nothing is said; a short line leaves the values.
constexpr LineMessages kMagMessages{nullptr, nullptr,
                                    "Error reading displacement magnification factors. Please check input data file."};
constexpr LineMessages kWidthMessages{nullptr, nullptr,
                                      "Error reading displaced mesh plot width. Please check input data file."};

// Skips spaces and tabs only, and stops at the terminating null.
const char* SkipBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}
// Past the token at p and the blanks after it.
const char* NextToken(const char* p) {
  while (*p && *p != ' ' && *p != '\t') ++p;
  return SkipBlanks(p);
}

// A first number and the dash right after it ("%d-").
bool PairStarts(const char* p) {
  // %n is stored only once the dash has matched, so consumed stays 0 for "12" and becomes 3 for
  // "12-".
  int32_t left = 0;
  int consumed = 0;
  return std::sscanf(p, "%d-%n", &left, &consumed) == 1 && consumed > 0;
}

}  // namespace

// A line with no value stops the reading with the end-of-file message, so a missing flag is
// treated like the end of the file.
bool ReadRequiredFlagLine(DataReader& r, const char* eofMessage, uint8_t& flag, forms::CheckBox* box) {
  if (!r.next(eofMessage)) return false;
  const char* v = r.value();
  if (!v) {
    r.stop(eofMessage);
    return false;
  }
  ParseFlag(v, flag);
  if (box) ShowFlag(*box, flag);
  return true;
}

void EnableMeshPlotControls(forms::Form& form) {
  const bool on = form.get<forms::CheckBox>("PltMeshCheckBox").checked();
  for (const char* name : kMeshPlotControls) form.find(name)->setEnabled(on);
}

void WriteOutputFlagLines(std::string& out, const SettlementFields& f) {
  writef(out, kSettleLine, FlagChar(f.OutputSettle));
  writef(out, kBlockLine, FlagChar(f.OutputBlock));
  writef(out, kAveLine, FlagChar(f.OutputAve));
  writef(out, kUniformLine, FlagChar(f.UniformFld));
}

// Short-circuit order stops at the first line that ends the reading. The first three flags are
// required. The uniform-field flag goes through ReadFlagLine, so a missing value there does not
// stop the reading.
bool ReadOutputFlagLines(DataReader& r, SettlementFields& f) {
  return ReadRequiredFlagLine(r,
                              "Input file ends before 'output settlement samples' flag. Using defaults for remainder "
                              "of data.",
                              f.OutputSettle, nullptr) &&
         ReadRequiredFlagLine(r,
                              "Input file ends before 'output block elastic moduli' flag. Using defaults for "
                              "remainder of data.",
                              f.OutputBlock, nullptr) &&
         ReadRequiredFlagLine(r, "Input file ends before 'output averages' flag. Using defaults for remainder of data.",
                              f.OutputAve, nullptr) &&
         // The programs have always called these fields conductivity fields here.
         ReadFlagLine(r, "Input file ends before 'uniform conductivity' flag. Using defaults for remainder of data.",
                      f.UniformFld, nullptr);
}

void WritePoissonLine(std::string& out, float Poisson) { writef(out, kPoissonLine, static_cast<double>(Poisson)); }

void WriteModulusLine(std::string& out, float EModMean, float EModSD) {
  writef(out, kModulusLine, static_cast<double>(EModMean), static_cast<double>(EModSD));
}

bool ReadPoissonLine(DataReader& r, float& Poisson) { return ReadRealLine(r, kPoissonMessages, Poisson, nullptr); }

// A value with no number leaves both fields unchanged. A lone mean sets the standard deviation to
// 30% of it: mean 100 gives SD 30.
bool ReadModulusLine(DataReader& r, float& EModMean, float& EModSD) {
  if (!r.next(kModulusMessages.eof)) return false;
  const char* v = r.value();
  if (!v) {
    r.message(kModulusMessages.noValue);
    return true;
  }
  float mean = 0, sd = 0;
  const int n = std::sscanf(v, "%f %f", &mean, &sd);
  if (n < 1) {
    r.message(kModulusMessages.error);
    return true;
  }
  EModMean = mean;
  if (n >= 2) {
    EModSD = sd;
  } else {
    r.message("Elastic modulus standard deviation not specified in data file. Using default COV of 30%.");
    EModSD = 0.3f * mean;
  }
  return true;
}

void WriteLoadingHeading(std::string& out) { out += "\nLOADING:\n--------\n\n"; }

void WritePlottingHeading(std::string& out) { out += "\nPLOTTING INFORMATION:\n---------------------\n\n"; }

// Four lines match what WritePlottingHeading produces: the blank line, the title, the dashes and
// the blank line after them.
bool SkipHeading(DataReader& r) {
  for (int line = 0; line < 4; ++line)
    if (!r.next(nullptr)) return false;
  return true;
}

void WritePlottingSection(std::string& out, const SettlementFields& f) {
  WritePlottingHeading(out);
  writef(out, kShowLogModLine, FlagChar(f.ShowLogMod));
  writef(out, kShowDimenLine, FlagChar(f.ShowDimen));
  writef(out, kShowTitlesLine, FlagChar(f.ShowTitles));
  writef(out, kMagLine, static_cast<double>(f.XMag), static_cast<double>(f.YMag));
  writef(out, kWidthLine, static_cast<double>(f.PlotWidth));
}

bool ReadPlottingSection(DataReader& r, SettlementFields& f) {
  return SkipHeading(r) && ReadFlagLine(r, nullptr, f.ShowLogMod, nullptr) &&
         ReadFlagLine(r, nullptr, f.ShowDimen, nullptr) && ReadFlagLine(r, nullptr, f.ShowTitles, nullptr) &&
         ReadRealPairLine(r, kMagMessages, f.XMag, f.YMag, nullptr, nullptr) &&
         ReadRealLine(r, kWidthMessages, f.PlotWidth, nullptr);
}

// An empty value keeps the count and continues. A value that is not a number, or lies outside 0 to
// kMaxLoads, stops the reading entirely.
bool ReadLoadCountLine(DataReader& r, const char* eofMessage, const char* error, int32_t& count) {
  if (!r.next(eofMessage)) return false;
  const char* v = r.value();
  if (!v) return true;
  int32_t n = 0;
  if (std::sscanf(v, "%d", &n) != 1 || n < 0 || n > kMaxLoads) {
    r.stop(error);
    return false;
  }
  count = n;
  return true;
}

void EModMeanReadExecute(FormContext& ctx, float& EModMean, SettlementFields& f) {
  const float before = EModMean;
  // A failed read, or an unchanged mean, leaves the form unmarked and the magnifications
  // untouched.
  if (!ReadRealBox(ctx, ctx.form.get<forms::Edit>("EModMeanBox"), EModMean) || !RealChanged(before, EModMean)) return;
  ctx.FormChanged = true;
  // The default magnification is 5% of the mean: a mean of 20000 gives 1000 in both x and y.
  const float magnification = 0.05f * EModMean;
  const bool differs = RealChanged(f.XMag, magnification) || RealChanged(f.YMag, magnification);
  // The user is asked only when mesh plotting is on and a current factor differs from the default.
  // With plotting off, the factors are overwritten silently.
  if (f.PltMesh && differs &&
      !ctx.dialogs.askYesNo("Mesh Plot",
                            "Do you wish to use default x- and y- magnifications for the displaced mesh plot?"))
    return;
  f.XMag = f.YMag = magnification;
  ShowReal(ctx.form.get<forms::Edit>("XMagBox"), f.XMag);
  ShowReal(ctx.form.get<forms::Edit>("YMagBox"), f.YMag);
}

bool CheckSettlementInput(soil::SimulationBlock& sim, std::initializer_list<float> sizes, float Poisson, float EModMean,
                          float EModSD, std::initializer_list<int32_t> counts, Dialogs& dialogs) {
  // A false fault returns false without showing any dialog, so each check is a single expression
  // in the chain.
  auto ask = [&dialogs](bool fault, const char* text, bool warning = false) {
    return fault && dialogs.askRevise(text, warning);
  };
  bool badSize = false, badCount = false;
  for (float s : sizes) badSize = badSize || NotPositive(s);
  for (int32_t n : counts) badCount = badCount || n <= 0;
  // The checks run in order: variance function, simulation count, element sizes, scale, modulus
  // mean, then SD. The first Yes returns true.
  if (sim.CheckVarFnc() || sim.CheckNsim() ||
      ask(badSize, "You have specified a non-positive element size. Do you wish to revise this?") || sim.CheckScale() ||
      ask(NotPositive(EModMean),
          "You have specified an illegal elastic modulus mean value. Do you wish to revise this?") ||
      ask(Negative(EModSD),
          "You have specified an erroneous negative elastic modulus standard deviation. Do you wish to revise this?"))
    return true;
  // Poisson's ratio: one question at most.
  if (Negative(Poisson)) {
    // Exactly 0.5 is asked with the warning flag. Values above it get the error wording.
    if (ask(true, "You have specified an erroneous negative Poisson's ratio. Do you wish to revise this?")) return true;
  } else if (Poisson == 0.5f) {
    if (ask(true,
            "You have specified a Poisson's ratio of 0.5 which will lead to numerical difficulties in the finite "
            "element model. Do you wish to revise this?",
            true))
      return true;
  } else if (Poisson > 0.5f) {
    if (ask(true, "You have specified an erroneous Poisson's ratio in excess of 0.5. Do you wish to revise this?"))
      return true;
  }
  return ask(badCount,
             "The number of elements in each direction must be greater than zero. Do you wish to revise your "
             "entries?");
}

// Stores up to kMaxListNodes numbers. bad is set at the first token that does not start with a
// number, with count holding the entries already stored. more reports a further number beyond
// capacity.
ListScan ScanNodeList(const char* text, std::span<int32_t, kMaxListNodes> nodes) {
  ListScan scan;
  const char* p = SkipBlanks(text);
  while (*p && scan.count < kMaxListNodes) {
    int32_t node = 0;
    if (std::sscanf(p, "%d", &node) != 1) {
      scan.bad = true;
      return scan;
    }
    nodes[static_cast<std::size_t>(scan.count++)] = node;
    p = NextToken(p);
  }
  int32_t next = 0;
  scan.more = *p && std::sscanf(p, "%d", &next) == 1;
  return scan;
}

// Pairs are written "left-right", such as "4-9". For more, a trailing token counts only if it
// starts a pair: "5" alone does not, but "5-" does.
ListScan ScanNodePairList(const char* text, std::span<NodePair, kMaxListNodes> pairs) {
  ListScan scan;
  const char* p = SkipBlanks(text);
  while (*p && scan.count < kMaxListNodes) {
    NodePair pair;
    if (std::sscanf(p, "%d-%d", &pair.Left, &pair.Right) != 2) {
      scan.bad = true;
      return scan;
    }
    pairs[static_cast<std::size_t>(scan.count++)] = pair;
    p = NextToken(p);
  }
  scan.more = *p && PairStarts(p);
  return scan;
}

// Each value is preceded by a space, so {3, 7} gives " 3 7", and an empty span gives "".
std::string NodeListText(std::span<const int32_t> nodes) {
  std::string out;
  for (int32_t n : nodes) writef(out, " %d", n);
  return out;
}

std::string NodePairListText(std::span<const NodePair> pairs) {
  std::string out;
  for (const NodePair& p : pairs) writef(out, " %d-%d", p.Left, p.Right);
  return out;
}

// The last HistogramAction argument is the histogram kind. The effective-moduli entry's
// "ViewEModHist" and kind 2 match ModulusHistKind.
std::vector<ResultAction> SettlementResultActions() {
  return {
      results::MenuViewMeshPs, results::MenuViewField, results::MenuViewSummary,
      HistogramAction("ViewSetHist", "&Settlements", "View histogram of settlements", ".set", 0),
      HistogramAction("ViewDifHist", "&Differential Settlements", "View histogram of differential settlements", ".dif",
                      1),
      // The menu item's caption; the action itself was named "Effective Moduli".
      HistogramAction("ViewEModHist", "&Effective Moduli", "View histogram of effective elastic moduli", ".mod", 2)};
}

std::vector<std::string> NumberedItems(const char* format, std::span<const int32_t> numbers) {
  std::vector<std::string> items;
  for (int32_t n : numbers) items.push_back(strformat(format, n));
  return items;
}

std::vector<std::string> PairItems(std::span<const NodePair> pairs, const char* format) {
  std::vector<std::string> items;
  for (const NodePair& p : pairs) items.push_back(strformat(format, p.Left, p.Right));
  return items;
}

HistKindSpec ModulusHistKind(const SettlementFields& f, std::vector<std::string> blockItems, const char* bothCaption,
                             const char* blockCaption) {
  HistKindSpec spec{.kind = 2,
                    .action = "ViewEModHist",
                    .heading = "Block Elastic Modulus Histogram Options",
                    .groupCaption = "",
                    .items = {},
                    .extension = ".mod"};
  // With both outputs, the block items come first and the three averages follow. With neither,
  // only the failure is set, and the empty item list disables the group.
  if (f.OutputBlock && f.OutputAve) {
    spec.groupCaption = bothCaption;
    spec.items = std::move(blockItems);
    spec.items.insert(spec.items.end(), {"Arith Ave", "Geo Ave", "Harm Ave"});
  } else if (f.OutputBlock) {
    spec.groupCaption = blockCaption;
    spec.items = std::move(blockItems);
  } else if (f.OutputAve) {
    spec.groupCaption = "Elastic Modulus Average type to plot:";
    spec.items = {"Arithmetic Ave", "Geometric Ave", "Harmonic Ave"};
    spec.selected = 1;  // the geometric average
  } else {
    spec.failure = "No effective elastic modulus results available. Cannot produce histogram.";
  }
  spec.groupEnabled = !spec.items.empty();
  return spec;
}

}  // namespace korvel::kit
