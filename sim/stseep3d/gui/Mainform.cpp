// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stseep3d/gui/Mainform.h"

#include <cstdio>
#include <span>

#include "core/dataline.h"
#include "core/lineshapes.h"
#include "kit/checks.h"

namespace korvel::stseep3d {

namespace {

using R = SeepParams;
using kit::Check, kit::IntBox, kit::RealBox;
using kit::NotPositive;
// Label bound to the record type so the row tables call it without a template argument.
auto Label = kit::Label<R>;
using namespace kit::seepage;

// The element sizes line up with the correlation lengths below them.
constexpr int kSizeW = 70, kYSize = 390, kZSize = 548;

// The only output flag row; this form has no plot rows.
const kit::Row<R> kFlowRows[] = {
    {.help = {"FlowHelpButton", "Output Flow Rate Flag", "HelpFlow.txt"},
     .cells = {Check<R>("OutputFlowCheckBox",
                        "Output flow rates, exit gradients (if walls), and uplift forces (if 2 walls)?", kLabel,
                        kCheckWidth + 80, &R::OutputFlow, "OutputFlow")}},
};

// The count in z, last in the count box, the element sizes and the
// simulation settings.
const kit::Row<R> kBlockRows[] = {
    {.cells = {IntBox<R>("nzeBox", kBox, &R::Nze, "Nze"), Label("nzeLabel", "in z-direction", kBox + 96, 130)},
     .step = kit::seepwalls::kCountStep},
    {.help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
     .cells = {Label("ElSizeLabel", "Element dimensions:", kLabel, 170),
               RealBox<R>("XDimenBox", kBox, &R::XDimen, "XDimen", kSizeW),
               Label("XDimenLabel", "x-direction", kBox + kSizeW + 4, 80),
               RealBox<R>("YDimenBox", kYSize, &R::YDimen, "YDimen", kSizeW),
               Label("YDimenLabel", "y-direction", kYSize + kSizeW + 4, 80),
               RealBox<R>("ZDimenBox", kZSize, &R::ZDimen, "ZDimen", kSizeW),
               Label("ZDimenLabel", "z-direction", kZSize + kSizeW + 4, 80)},
     .step = kit::seepwalls::kBelowBoxStep},
    {.help = {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, .block = kit::Block::Nsim},
    {.help = {"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, .block = kit::Block::GenSeed},
};

// The correlation lengths and covariance function come after the conductivity row, and a spacer
// closes the list.
const kit::Row<R> kFieldRows[] = {
    {.help = {"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, .block = kit::Block::Scale},
    {.help = {"VarFncHelpButton", "Spatial Correlation Function", "HelpVarFnc.txt"}, .block = kit::Block::VarFnc},
    {.block = kit::Block::Spacer},
};

// Builds the rows in the order the data file lines are written: the flow flag, the conductivity
// outputs, the wall counts, the z count with the element sizes, Nsim and seed, the conductivity
// row, then the correlation lengths and covariance function.
std::vector<kit::Row<R>> SeepRows() {
  std::vector<kit::Row<R>> rows;
  auto append = [&rows](std::span<const kit::Row<R>> more) { rows.insert(rows.end(), more.begin(), more.end()); };
  append(kFlowRows);
  append(kit::ConductivityOutputRows<R>());
  append(kit::WallCountRows<R>(/*xCountReadOnClick=*/true));
  // The nze row comes first in kBlockRows, straight after the wall count rows; its box and label
  // names are the ones the constructor passes as extraCountBox and extraCountLabel.
  append(kBlockRows);
  rows.push_back(kit::ConductivityRow<R>());
  append(kFieldRows);
  return rows;
}

const std::vector<kit::Row<R>> kRows = SeepRows();

std::vector<ResultAction> SeepResultActions() {
  // Only the summary and the flow rate and conductivity histograms; unlike the two-dimensional
  // form there are no flownet or field views.
  return {results::ViewSummary, kit::FlowRateHistAction(), kit::ConductivityHistAction()};
}

}  // namespace

// Defaults: 20 elements in each of x, y and z, each 0.05 in every direction, covariance function
// dlavx3.
SeepParams DefaultSeepParams() { return SeepParams{}; }

TForm1::TForm1(Environment& env)
    : kit::WallsForm(Info(), env, {.resets = kWallResets, .extraCountBox = "nzeBox", .extraCountLabel = "nzeLabel"}) {
  // dims is set to Three, together with the three-dimensional simulation labels.
  BuildRows<R>(params, kRows,
               {.sim = &params.Sim,
                .simLabels = &soil::kStseep3dSimLabels,
                .dims = soil::Dimensions::Three,
                .simMessages = &soil::kStsink2dSimMessages},
               {});
  AddWallGroup(params, params);
  InitForm(SeepResultActions());
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  params = DefaultSeepParams();
  ShowRecord();
}

// Every box is read on each call, with no flag deciding which; ZDimenBox and ZScaleBox join the
// two-dimensional list.
void TForm1::ReadProgramEdits() {
  ReadWallCountEdits();
  ReadBoxes({"XDimenBox", "YDimenBox", "ZDimenBox", "NsimBox", "GenSeedBox", "CondMeanBox", "CondSDBox", "XScaleBox",
             "YScaleBox", "ZScaleBox", "VarFncBox"});
}

// ---- checks before a run

bool TForm1::CheckBeforeRun() {
  const SeepParams& p = params;
  // The element-size and z-count questions are asked only when their condition holds, through &&;
  // an Nze of 0 or below triggers the z question. The first check returning true ends the chain
  // and is returned.
  return simulation().CheckVarFnc() || simulation().CheckNsim() ||
         ((NotPositive(p.XDimen) || NotPositive(p.YDimen) || NotPositive(p.ZDimen)) &&
          Ask("You have specified a non-positive element size. Do you wish to revise this?")) ||
         simulation().CheckScale() || kit::CheckConductivity(p, env().dialogs) ||
         kit::CheckVerticalCount(p, env().dialogs) ||
         (p.Nze <= 0 && Ask("The number of elements in the z-direction (parallel to the walls, if any) must be "
                            "greater than zero. Do you wish to revise your entry?")) ||
         kit::CheckWallCounts(p, env().dialogs,
                              "The number of elements in the horizontal x-direction must be greater than zero. Do "
                              "you wish to revise your entry?");
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  const SeepParams& p = params;
  const soil::SimulationBlock& sim = simulation();
  // The flow flag stands alone on its line, so ReadLines parses the whole value as that flag.
  writef(out, "Output flow, grads, uplifts (t/f)? . . . . . . .  %c\n", FlagChar(p.OutputFlow));
  kit::WriteConductivityOutputLines(out, p);
  kit::WriteWallCountLine(out, p);
  kit::WriteWallElementLines(out, p);
  // Nze sits between the wall element lines and the element sizes, where ReadLines reads it.
  writef(out, "Number of elements in the Z direction  . . . . .  %d\n", p.Nze);
  WriteRealTripleLine(out, "Element size . . . . . . . . . . . . . . . . . .  %f %f %f\n", p.XDimen, p.YDimen,
                      p.ZDimen);
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  // Unlike the two-dimensional file, the conductivity mean and SD come before the correlation
  // lengths, and ReadLines follows this order.
  kit::WriteConductivityMeanLine(out, p);
  kit::WriteConductivitySDLine(out, p);
  sim.WriteScaleLine(out);
  sim.WriteVarFncLine(out);
}

// Reads the lines in written order; any helper returning false ends the reading and leaves the
// later fields with the values they had.
bool TForm1::ReadLines(DataReader& r) {
  SeepParams& p = params;
  soil::SimulationBlock& sim = simulation();
  constexpr const char* kFlowEof =
      "Input file ends before 'output flow rates' flag. Using defaults for remainder of data.";
  // A line too short to hold the flag ends the reading as the end of the
  // file does.
  if (!r.next(kFlowEof)) return false;
  // A line without a value is treated as the end of the file: the reader is stopped with the same
  // message and nothing after it is read.
  const char* v = r.value();
  if (!v) {
    r.stop(kFlowEof);
    return false;
  }
  ParseFlag(v, p.OutputFlow);
  if (!kit::ReadConductivityOutputLines(
          r, p, "Input file ends before 'uniform conductivity' flag. Using defaults for remainder of data."))
    return false;
  if (!kit::ReadWallCountLine(r, p, kWallResets)) return false;
  if (!kit::ReadWallElementLines(r, p, "Input file missing number of elements in the y-direction. Using defaults."))
    return false;
  if (!ReadIntLine(r,
                   {"Input file ends before number of elements in z-direction. Using defaults for remainder of data.",
                    "Input file missing number of elements in the z-direction. Using default.",
                    "Error reading number of elements in z-direction. Please check input data file."},
                   p.Nze, nullptr))
    return false;
  if (!ReadRealTripleLine(r, kElementSizeMessages, p.XDimen, p.YDimen, p.ZDimen, {})) return false;
  if (!sim.ReadNsimLine(r) || !sim.ReadGenSeedLine(r)) return false;
  if (!kit::ReadConductivityMeanLine(r, p) || !kit::ReadConductivitySDLine(r, p)) return false;
  if (!sim.ReadScaleLine(r) || !sim.ReadVarFncLine(r)) return false;
  // Reached after the covariance function line; the reader is stopped and this path returns false
  // like the others.
  r.stop();
  return false;
}

}  // namespace korvel::stseep3d
