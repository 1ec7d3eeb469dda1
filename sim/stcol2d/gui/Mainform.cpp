// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stcol2d/gui/Mainform.h"

#include "core/dataline.h"
#include "kit/pillar.h"

namespace korvel::stcol2d {

namespace {

using R = ColParams;
using kit::Capacity2dForm;

// The rough row ties its check box to Rough under the data name "Rough"; the other rows come from
// the kit helpers in the order listed.
const std::vector<kit::Row<R>> kRows = kit::Rows<R>({
    {Capacity2dForm::FieldPlotRow<R>()},
    kit::MeshPlotRows<R>(),
    kit::PillarFlagRows<R>(),
    kit::ElementRows<R>(),
    {kit::FlagRow<R>({"RoughHelpButton", "Loading Roughness Condition", "HelpRough.txt"}, "RoughCheckBox",
                     "Rough loading conditions?", &R::Rough, "Rough")},
    kit::SolverRows<R>(kit::kRowStep),
    kit::SoilRows<R>(),
});

// The pillar histogram is offered after the three standard views.
std::vector<ResultAction> ColResultActions() {
  return {results::MenuViewMesh, results::MenuViewField, results::MenuViewSummary, kit::PillarHistogramAction()};
}

}  // namespace

// ColParams' constructor lays 80 displacement steps and the lognormal tan(phi) over the shared
// defaults, so this is the whole default record.
ColParams DefaultColParams() { return ColParams{}; }

TForm1::TForm1(Environment& env) : kit::Capacity2dForm(Info(), env, kit::kPillarTexts) {
  BuildCapacityRows<R>(params, params.NormPill, kRows);
  InitForm(ColResultActions());
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  // The record is replaced before both Show calls, so the form cells and the soil cells display
  // the defaults.
  params = DefaultColParams();
  ShowRecord();
  ShowSoilRecord();
}

bool TForm1::CheckBeforeRun() {
  soil::SimulationBlock& sim = simulation();
  // The || chain runs left to right and stops at the first check that returns true; the checks
  // after it are not run.
  return CheckElements() || CheckSolver() || sim.CheckNsim() || sim.CheckGenSeed() || sim.CheckScale() ||
         sim.CheckVarFnc() || soil::CheckCorrelations(*properties(), correlations, env().dialogs);
}

// ---- line 11: rough or smooth loading

void TForm1::WriteOwnLine(std::string& out) {
  // Rough is written as a single flag character, the value ReadOwnLine parses back.
  writef(out, "Rough loading conditions (t/f)?  . . . . . . . .  %c\n", FlagChar(params.Rough));
}

// Unlike the other flag lines, a line without a value is reported.
bool TForm1::ReadOwnLine(DataReader& r) {
  // An ended file gives false with its message, and Rough keeps its current value.
  if (!r.next("Input file ends before 'rough loading condition' flag. Using defaults for remainder of data."))
    return false;
  // A line present without a value keeps Rough and only reports it.
  if (const char* v = r.value())
    ParseFlag(v, params.Rough);
  else
    r.message("Rough vs smooth loading conditions not specified in input file. Using default.");
  return true;
}

// ---- histograms: one quantity, its group hidden

std::optional<HistKindSpec> TForm1::HistKindSpecFor(int kind) const {
  // Only kind 0 has a histogram; every other kind gives no spec.
  if (kind != 0) return std::nullopt;
  return kit::PillarHistKind();
}

}  // namespace korvel::stcol2d
