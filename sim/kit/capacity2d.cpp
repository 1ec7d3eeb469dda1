// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/capacity2d.h"

#include "core/dataline.h"
#include "core/dialogs.h"
#include "core/lineshapes.h"
#include "kit/checks.h"
#include "kit/meshlines.h"
#include "soil/correlation.h"

namespace korvel::kit {

namespace {

// Filled by WriteProgramLines with the mesh-plot flag as a character and the realisation number
// whose displaced mesh is shown.
constexpr const char* kMeshPlotLine = "Display displaced FE mesh (t/f)? . . . . . . . .  %c %d\n";
constexpr const char* kIncrementLabel = "Displacement increment, plastic tol, bearing tol  ";

}  // namespace

Capacity2dForm::Capacity2dForm(const ProgramInfo& program, Environment& env, const Texts& texts)
    : Form(program, env), texts_(texts) {}

// ReadLines reads these lines back in this order, so a line added, removed or moved here must
// change there too.
void Capacity2dForm::WriteProgramLines(std::string& out) {
  const Capacity2dParams& p = *shared_;
  const soil::SimulationBlock& sim = simulation();
  sim.WriteFieldPlotLine(out);
  writef(out, kMeshPlotLine, FlagChar(p.PltMesh), p.PltMeshRealization);
  writef(out, texts_.normalizeLine, FlagChar(*normalize_));
  writef(out, texts_.samplesLine, FlagChar(p.Samples));
  writef(out, "Number of elements in X and Y directions . . . .  %d %d\n", p.Nxe, p.Nye);
  // The casts make the arguments doubles, which is the type %g expects in a variadic call.
  writef(out, "Element size in X and Y directions . . . . . . .  %g %g\n", static_cast<double>(p.XDimen),
          static_cast<double>(p.YDimen));
  WriteOwnLine(out);
  WriteIncrementLine(out, kIncrementLabel, p.DispInc, p.PlastTol, p.BearTol);
  WriteStepsLine(out, p.Maxst, p.Maxit);
  WriteProperties(out);
  sim.WriteNsimLine(out);
  sim.WriteGenSeedLine(out);
  sim.WriteScaleLine(out);
  sim.WriteVarFncLine(out);
  soil::WriteCorrelationTable(out, *properties(), correlations);
  WriteMeshTail(out, p.ShowMesh, sim, p.PlotWidth);
  WriteClosingLines(out);
}

// The result of ReadLines is not checked, so the controls are refreshed even when reading stopped
// early and only some fields were read.
void Capacity2dForm::ReadProgramLines(DataReader& r) {
  ReadLines(r);
  // The readers store into the record; the boxes show it once at the end.
  ShowCells();
  // Runs after ShowCells because it reads the mesh checkbox, not the record.
  UpdateDependentControls();
}

bool Capacity2dForm::ReadLines(DataReader& r) {
  Capacity2dParams& p = *shared_;
  soil::SimulationBlock& sim = simulation();
  // The readers short-circuit, so after the first failing one no later line is read and the later
  // fields keep their old values.
  if (!sim.ReadFieldPlotLine(r) || !ReadMeshPlotLine(r, p.PltMesh, p.PltMeshRealization) ||
      !ReadFlagLine(r, texts_.normalizeEof, *normalize_, nullptr) ||
      !ReadFlagLine(r, texts_.samplesEof, p.Samples, nullptr) ||
      !ReadIntPairLine(r, kElementCountMessages, p.Nxe, p.Nye, nullptr, nullptr) ||
      !ReadRealPairLine(r, kElementSizeMessages, p.XDimen, p.YDimen, nullptr, nullptr) || !ReadOwnLine(r) ||
      !ReadIncrementLine(r, p.DispInc, p.PlastTol, p.BearTol) || !ReadStepsLine(r, p.Maxst, p.Maxit))
    return false;
  if (!ReadProperties(r) || !sim.ReadNsimLine(r) || !sim.ReadGenSeedLine(r) || !sim.ReadScaleLine(r) ||
      !sim.ReadVarFncLine(r) || !grid().Read(r) || !ReadMeshTail(r, p.ShowMesh, sim, p.PlotWidth))
    return false;
  // Nothing after the plot width is read (gstfoot2d's plot offset is fixed).
  r.stop();
  return false;
}

void Capacity2dForm::UpdateDependentControls() {
  simulation().EnableFieldPlotType();
  // The eight mesh and field display controls can only be used when the displaced-mesh plot is
  // switched on.
  const bool mesh = get<forms::CheckBox>("PltMeshCheckBox").checked();
  for (const char* name : {"ShowMeshCheckBox", "ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldBox", "GreyFldLabel",
                           "PlotWidthLabel", "PlotWidthUnitsLabel", "PlotWidthBox"})
    find(name)->setEnabled(mesh);
}

// True when the user asks to revise. The && means a question appears only for a bad value. If Nxe
// is 0 and the user declines, the element sizes are still checked.
bool Capacity2dForm::CheckElements() {
  const Capacity2dParams& p = *shared_;
  return ((p.Nxe < 1 || p.Nye < 1) &&
          Ask("You have specified a non-positive number of elements. Do you wish to revise this?")) ||
         ((NotPositive(p.XDimen) || NotPositive(p.YDimen)) &&
          Ask("You have specified a non-positive element size. Do you wish to revise this?"));
}

bool Capacity2dForm::CheckSolver() {
  const Capacity2dParams& p = *shared_;
  // The braces build a SolverValues in the order of its fields. Reordering them would check the
  // wrong values.
  return CheckSolverValues(env().dialogs, texts_.dispIncCheck, {p.DispInc, p.PlastTol, p.BearTol, p.Maxst, p.Maxit});
}

// Stops at the first fault the user agrees to revise. Tolerances above 1 are asked as warnings.
// For example, PlastTol 1.5 passes the non-positive test and then asks the warning question.
bool CheckSolverValues(Dialogs& dialogs, const char* dispIncCheck, const SolverValues& p) {
  auto revise = [&dialogs](bool fault, const char* what, bool warning = false) {
    return fault && dialogs.askRevise(strformat("You have specified %s. Do you wish to revise this?", what), warning);
  };
  return (NotPositive(p.DispInc) && dialogs.askRevise(dispIncCheck, true)) ||
         revise(NotPositive(p.PlastTol), "a nonpositive plasticity convergence tolerance") ||
         revise(p.PlastTol > 1, "a plasticity convergence tolerance in excess of 1.0", true) ||
         revise(NotPositive(p.BearTol), "a nonpositive bearing convergence tolerance") ||
         revise(p.BearTol > 1, "a bearing convergence tolerance in excess of 1.0", true) ||
         revise(p.Maxst < 1, "a nonpositive number for the maximum number of displacement steps") ||
         revise(p.Maxit < 1, "a nonpositive number for the maximum number of plasticity iterations");
}

}  // namespace korvel::kit
