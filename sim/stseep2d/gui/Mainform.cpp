// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stseep2d/gui/Mainform.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "kit/checks.h"

namespace korvel::stseep2d {

namespace {

using R = SeepParams;
using kit::Check, kit::IntBox, kit::RealBox;
using kit::NotPositive;
// Label bound to the record type once, so the row tables below can call it without a template
// argument.
auto Label = kit::Label<R>;
using namespace kit::seepage;

// The plot option counts: long labels, short boxes.
constexpr int kPlotLabelW = 296, kPlotBox = kLabel + 300;

// Flags of the plots and the outputs.
const kit::Row<R> kPlotRows[] = {
    {.help = {"PltHeadHelpButton", "Display Total Head Mean and SD Fields Flag", "HelpPltHead.txt"},
     .cells = {Check<R>("PltHeadCheckBox", "Produce a FIELDVIEW format file of total head mean and standard deviation?",
                        kLabel, kCheckWidth + 80, &R::PltHead, "PltHead")}},
    {.help = {"FlowHelpButton", "Output Flow Rate Flag", "HelpFlow.txt"},
     .cells = {Check<R>("OutputFlowCheckBox",
                        "Output flow rates, exit gradients (if walls), and uplift forces (if 2 walls)?", kLabel,
                        kCheckWidth + 80, &R::OutputFlow, "OutputFlow")}},
    {.help = {"ExitHelpButton", "Ouput Detailed Exit Gradients Flag", "HelpExit.txt"},
     .cells = {Check<R>("OutputExitCheckBox", "Output detailed exit gradient information (if walls present)?", kLabel,
                        kCheckWidth, &R::OutputExit, "OutputExit")}},
};

// The element sizes, below the count box, and the simulation settings.
const kit::Row<R> kSizeRows[] = {
    {.help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
     .cells = {Label("ElSizeLabel", "Element dimensions:", kLabel, 170),
               RealBox<R>("XDimenBox", kBox, &R::XDimen, "XDimen"),
               Label("XDimenLabel", "horizontally", kBox + 96, 120),
               RealBox<R>("YDimenBox", kBox2, &R::YDimen, "YDimen"),
               Label("YDimenLabel", "vertically", kBox2 + 96, 120)},
     .step = kit::seepwalls::kBelowBoxStep},
    {.help = {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, .block = kit::Block::Nsim},
    {.help = {"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, .block = kit::Block::GenSeed},
    {.help = {"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, .block = kit::Block::Scale},
};

// The covariance function and the options of the total head and flownet plots.
const kit::Row<R> kOptionRows[] = {
    {.help = {"VarFncHelpButton", "Spatial Correlation Function", "HelpVarFnc.txt"}, .block = kit::Block::VarFnc},
    {.cells = {Label("PlotNoteLabel",
                     "Note: the following are plot options for total head and flownet plots. The defaults are "
                     "usually reasonable.",
                     kLabel, 620)},
     .step = 32},
    {.help = {"NumContoursHelpButton", "Number of Contours for Total Head Stats", "HelpNumContours.txt"},
     .cells = {Label("NumContoursLabel", "Number of contours to use for total head plots:", kLabel, kPlotLabelW),
               IntBox<R>("NumContoursMeanBox", kPlotBox, &R::NumContoursMean, "NumContoursMean", 50),
               Label("NumContoursMeanLabel", "for mean", kPlotBox + 54, 60),
               IntBox<R>("NumContoursSDBox", kPlotBox + 120, &R::NumContoursSD, "NumContoursSD", 50),
               Label("NumContoursSDLabel", "for standard deviation", kPlotBox + 174, 140)}},
    {.help = {"NumEqDropsHelpButton", "Number of Flownet Equipotential Drops", "HelpNumEqDrops.txt"},
     .cells = {Label("NumEqDropsLabel", "Number of equipotential drops to use in flownet:", kLabel, kPlotLabelW),
               IntBox<R>("NumEqDropsBox", kPlotBox, &R::NumEqDrops, "NumEqDrops", 50)}},
};

// Gathers the form's rows in the order WriteProgramLines writes the data file lines. That order is
// the display flags, the output flags, the conductivity outputs and wall counts, then sizes and
// simulation settings, conductivity, covariance and plot options, and flownet look.
std::vector<kit::Row<R>> SeepRows() {
  std::vector<kit::Row<R>> rows = {kit::LogConductivityFieldRow<R>(), kit::FlownetRow<R>()};
  // Takes a span so both the fixed arrays of this file and the vectors the kit returns can be
  // appended; each row is copied to the end of rows.
  auto append = [&rows](std::span<const kit::Row<R>> more) { rows.insert(rows.end(), more.begin(), more.end()); };
  append(kPlotRows);
  append(kit::ConductivityOutputRows<R>());
  append(kit::WallCountRows<R>());
  append(kSizeRows);
  rows.push_back(kit::ConductivityRow<R>());
  append(kOptionRows);
  append(kit::FlownetLookRows<R>("Show soil mass dimensions on the flownet?", false));
  rows.push_back({.block = kit::Block::Spacer});
  return rows;
}

// Built once when the program starts and shared by every form this program makes; the constructor
// hands it to BuildRows.
const std::vector<kit::Row<R>> kRows = SeepRows();

// The exit gradient histogram is defined here with its name, menu caption, hint and the extension
// .grd; the other actions come from the results set and the kit.
std::vector<ResultAction> SeepResultActions() {
  return {results::ViewFlownet,
          results::ViewField,
          results::ViewSummary,
          kit::FlowRateHistAction(),
          kit::ConductivityHistAction(),
          HistogramAction("ViewGradHist", "&Exit Gradients", "View histogram of exit gradients", ".grd", 2)};
}

}  // namespace

// Value-initialised, so the defaults come from the member initialisers and the SeepParams
// constructor: 60 by 20 elements of 0.05 by 0.05, covariance function dlavx2.
SeepParams DefaultSeepParams() { return SeepParams{}; }

// kWallResets (60, 30, 20) gives the x counts a change of the wall count sets. The rows, the wall
// group and the result actions are then added in that order, with InitForm last.
TForm1::TForm1(Environment& env) : kit::WallsForm(Info(), env, {.resets = kWallResets, .exitGradientHist = true}) {
  BuildRows<R>(params, kRows,
               {.sim = &params.Sim, .simLabels = &soil::kStseep2dSimLabels, .simMessages = &soil::kStsink2dSimMessages},
               {});
  AddWallGroup(params, params);
  InitForm(SeepResultActions());
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  params = DefaultSeepParams();
  ShowRecord();
}

// Copies the typed box text into params, starting with the wall counts through the kit.
void TForm1::ReadProgramEdits() {
  const SeepParams& p = params;
  ReadWallCountEdits();
  // These strings must equal the box names given in the row tables.
  ReadBoxes({"XDimenBox", "YDimenBox", "NsimBox", "GenSeedBox", "CondMeanBox", "CondSDBox", "XScaleBox", "YScaleBox",
             "VarFncBox"});
  // The plot option boxes are read only when their flag in params is set. With PltHead off,
  // NumContoursMean and NumContoursSD keep their previous values whatever the boxes show.
  if (p.PltNet) ReadBoxes({"NumEqDropsBox", "FlownetWidthBox"});
  if (p.PltHead) ReadBoxes({"NumContoursMeanBox", "NumContoursSDBox"});
}

// ---- checks before a run

bool TForm1::CheckBeforeRun() {
  // Each check runs only when all before it returned false; the first true result ends the chain
  // and is returned.
  const SeepParams& p = params;
  // The ternary asks only when NotPositive holds for XDimen or YDimen; otherwise it yields false
  // and the chain goes on to the scale check.
  return simulation().CheckVarFnc() || simulation().CheckNsim() ||
         (NotPositive(p.XDimen) || NotPositive(p.YDimen)
              ? Ask("You have specified a non-positive element size. Do you wish to revise this?")
              : false) ||
         simulation().CheckScale() || kit::CheckConductivity(p, env().dialogs) ||
         kit::CheckVerticalCount(p, env().dialogs) ||
         kit::CheckWallCounts(p, env().dialogs,
                              "The number of elements in the horizontal direction must be greater than zero. Do "
                              "you wish to revise your entry?");
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  const SeepParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  auto real = [](float v) { return static_cast<double>(v); };
  // Every line is a fixed label padded with dots, then its value; FlagChar turns each flag into
  // the character written after the label.
  writef(out, "Display first log-conductivity field (t/f)?. . .  %c\n", FlagChar(p.PltFld));
  writef(out, "Display first stochastic flownet (t/f)?. . . . .  %c\n", FlagChar(p.PltNet));
  writef(out, "Display total head mean and SD fields (t/f)? . .  %c\n", FlagChar(p.PltHead));
  // Both output flags share one line, separated by a space; ReadLines splits them again with " %s
  // %s".
  writef(out, "Output flow, grads, uplifts (t/f)? all grads?  .  %c %c\n", FlagChar(p.OutputFlow),
          FlagChar(p.OutputExit));
  kit::WriteConductivityOutputLines(out, p);
  kit::WriteWallCountLine(out, p);
  kit::WriteWallElementLines(out, p);
  writef(out, "Element size . . . . . . . . . . . . . . . . . .  %f %f\n", real(p.XDimen), real(p.YDimen));
  // The simulation and conductivity lines alternate in the order Nsim, seed, scale, mean, SD,
  // covariance function, and ReadLines reads them in that same order.
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  sim.WriteScaleLine(out);
  kit::WriteConductivityMeanLine(out, p);
  kit::WriteConductivitySDLine(out, p);
  sim.WriteVarFncLine(out);
  // The plot options are written whether or not their plots are on, and ReadLines expects these
  // lines after the covariance function.
  writef(out, "Number of contours for mean total head . . . . .  %d\n", p.NumContoursMean);
  writef(out, "Number of contours for total head SD . . . . . .  %d\n", p.NumContoursSD);
  writef(out, "No. of equipotential drops to use for flownet. .  %d\n", p.NumEqDrops);
  kit::WriteFlownetLookLines(out, p);
}

// Reads the lines in the order WriteProgramLines writes them. Each helper returns false once the
// reading has ended, and every field after that point keeps the value it had.
bool TForm1::ReadLines(DataReader& r) {
  SeepParams& p = params;
  soil::SimulationBlock& sim = simulation();
  if (!ReadFlagLines(r, {{"'display log-conductivity' flag", p.PltFld},
                         {"'display flownet' flag", p.PltNet},
                         {"'display total head fields' flag", p.PltHead}}))
    return false;

  // " %s %s": the flow flag, then the detailed exit gradient flag.
  if (!r.next(EndsBefore("'output flow rates' flag").c_str())) return false;
  // A null value leaves both output flags as they were. sscanf returns the count of tokens
  // converted, or EOF when there is none: "t f" sets both flags, "t" sets only OutputFlow, and a
  // blank value sets neither.
  if (const char* v = r.value()) {
    char first[kDataLineSize] = {}, second[kDataLineSize] = {};
    const int n = std::sscanf(v, " %s %s", first, second);
    if (n >= 1) ParseFlag(first, p.OutputFlow);
    if (n >= 2) ParseFlag(second, p.OutputExit);
  }
  if (!kit::ReadConductivityOutputLines(r, p, EndsBefore("'uniform conductivity' flag").c_str())) return false;
  if (!kit::ReadWallCountLine(r, p, kWallResets)) return false;
  if (!kit::ReadWallElementLines(r, p, "Input file missing number of elements in the y-direction. Using defaults"))
    return false;
  if (!ReadRealPairLine(r, kElementSizeMessages, p.XDimen, p.YDimen, nullptr, nullptr)) return false;
  // The || chain stops at the first failed read, so the later simulation and conductivity lines
  // are not attempted.
  if (!sim.ReadNsimLine(r) || !sim.ReadGenSeedLine(r) || !sim.ReadScaleLine(r)) return false;
  if (!kit::ReadConductivityMeanLine(r, p) || !kit::ReadConductivitySDLine(r, p) || !sim.ReadVarFncLine(r))
    return false;

  // The plot options: the end of the file ends the reading silently.
  if (!ReadIntLine(
          r, {nullptr, nullptr, "Error reading number of contours for total head mean. Please check input data file."},
          p.NumContoursMean, nullptr) ||
      !ReadIntLine(
          r, {nullptr, nullptr, "Error reading number of contours for total head SD. Please check input data file."},
          p.NumContoursSD, nullptr) ||
      !ReadIntLine(r, {nullptr, nullptr, "Error reading number of equipotential drops. Please check input data file."},
                   p.NumEqDrops, nullptr) ||
      !kit::ReadFlownetLookLines(r, p))
    return false;
  // Reached only after every line was read; the reader is stopped here as well, and this path
  // returns false like the others.
  r.stop();
  return false;
}

}  // namespace korvel::stseep2d
