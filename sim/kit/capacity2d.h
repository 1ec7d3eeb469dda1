// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// What the two plane capacity programs share: gstfoot2d (strip footings)
// and gstcol2d (a pillar). Both push a grid of elements down in
// displacement steps on five random soil properties (cohesion, friction,
// dilation, elastic modulus, Poisson's ratio), plot the displaced mesh, and
// write the same data file but for lines 7, 8 (their wording) and 11 (the
// footings, or the pillar's rough loading flag), and gstfoot2d's closing
// plot offset line.
//
// Capacity2dParams holds the fields both records share; Capacity2dForm is
// the main window both programs derive from: the rows they share, the data
// file with the program's own line 11, the dependent controls of the mesh
// plot, and the checks both ask.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/rows.h"
#include "soil/properties.h"
#include "soil/simulation.h"

namespace korvel::kit {

inline constexpr int kCapacityProperties = 5;

// The fields of both records, with the defaults both programs give them.
struct Capacity2dParams {
  uint8_t PltMesh = 0;
  int32_t PltMeshRealization = 1;
  uint8_t ShowMesh = 1;
  float PlotWidth = 4.0f;
  uint8_t Samples = 1;
  int32_t Nxe = 25, Nye = 10;
  float XDimen = 0.2f, YDimen = 0.2f;
  float DispInc = 0.001f, PlastTol = 0.001f, BearTol = 0.001f;
  int32_t Maxst = 50, Maxit = 300;
  // cohesion, friction angle, dilation angle, elastic modulus, Poisson's
  // ratio: type, mean, SD, lower, upper, location, scale. The friction
  // angle differs between the programs.
  std::array<soil::PropertyDistribution, kCapacityProperties> Props{{
      {"lognormal", 100, 10, 80, 120, 0, 2},
      {"deterministic", 0, 0, 20, 40, 0, 1},
      {"deterministic", 0, 0, 0, 0, 0, 1},
      {"deterministic", 100000, 0, 50000, 300000, 0, 1},
      {"deterministic", 0.3f, 0, 0.2f, 0.4f, 0, 1},
  }};
  uint8_t TanPhi = 0;
  soil::SimulationSettings Sim{.VarFnc = "dlavx2"};
};

// Left edges of the row columns.
namespace capacity {
inline constexpr int kLabel = 56, kLabelIndent = 112, kBox = 232, kLabel2 = 336, kBox2 = 472;
}

// The rows of the displaced-mesh plot: its flag, element boundaries, the
// random field behind it, the property shown, the plot width.
template <class R>
std::vector<Row<R>> MeshPlotRows() {
  using namespace capacity;
  return {
      {.help = {"PltMeshHelpButton", "Display Displaced Mesh Flag", "HelpPltMesh.txt"},
       .cells = {Check<R>("PltMeshCheckBox", "Produce a PostScript format file of first displaced finite element mesh?",
                          kLabel, 440, &R::PltMesh, "PltMesh")}},
      {.help = {"ShowMeshHelpButton", "Show Mesh on Displaced Mesh Plot Flag", "HelpShowMesh.txt"},
       .cells = {Check<R>("ShowMeshCheckBox", "Show mesh on displaced mesh plot?", kLabelIndent, 300, &R::ShowMesh,
                          "ShowMesh")},
       .indented = true},
      {.help = {"ShowFldHelpButton", "Show Random Field on Displaced Mesh Plot Flag", "HelpShowFld.txt"},
       .block = Block::ShowFld,
       .indented = true},
      {.block = Block::GreyFld},
      {.help = {"PlotWidthHelpButton", "Set Displaced Mesh Plot Width", "HelpPlotWidth.txt"},
       .cells = {Label<R>("PlotWidthLabel", "Displaced mesh plot  width:", kLabelIndent, 160),
                 RealBox<R>("PlotWidthBox", kBox + 56, &R::PlotWidth, "PlotWidth", 60),
                 Label<R>("PlotWidthUnitsLabel", "inches", kBox + 124, 50)},
       .indented = true},
  };
}

// A flag row: its Help button and its check box.
template <class R>
Row<R> FlagRow(Help help, const char* control, const char* caption, uint8_t R::*member, const char* field) {
  return {.help = help, .cells = {Check<R>(control, caption, capacity::kLabel, 440, member, field)}};
}

// The number and size of the elements.
template <class R>
std::vector<Row<R>> ElementRows() {
  using namespace capacity;
  return {
      {.help = {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
       .cells = {Label<R>("NumElLabel", "Number of elements:", kLabel, 170), IntBox<R>("NxeBox", kBox, &R::Nxe, "Nxe"),
                 Label<R>("NxeLabel", "in x-direction", kBox + 96, 120), IntBox<R>("NyeBox", kBox2, &R::Nye, "Nye"),
                 Label<R>("NyeLabel", "in y-direction", kBox2 + 96, 120)}},
      {.help = {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
       .cells = {Label<R>("ElSizeLabel", "Element size:", kLabel, 170),
                 RealBox<R>("XDimenBox", kBox, &R::XDimen, "XDimen"),
                 Label<R>("XDimenLabel", "in x-direction", kBox + 96, 120),
                 RealBox<R>("YDimenBox", kBox2, &R::YDimen, "YDimen"),
                 Label<R>("YDimenLabel", "in y-direction", kBox2 + 96, 120)}},
  };
}

// The displacement increment and tolerances (convergenceStep below the row
// above), then the step and iteration limits.
template <class R>
std::vector<Row<R>> SolverRows(int convergenceStep) {
  using namespace capacity;
  return {
      {.help = {"ConvergenceHelpButton", "Displacement Increment and Tolerances", "HelpConvergence.txt"},
       .cells = {Label<R>("DispIncLabel", "Displacement inc:", kLabel, 170),
                 RealBox<R>("DispIncBox", kBox, &R::DispInc, "DispInc"),
                 Label<R>("PlastTolLabel", "Plastic tol:", kLabel2, 70),
                 RealBox<R>("PlastTolBox", kLabel2 + 72, &R::PlastTol, "PlastTol", 60),
                 Label<R>("BearTolLabel", "Bearing tol:", kBox2 + 14, 70),
                 RealBox<R>("BearTolBox", kBox2 + 86, &R::BearTol, "BearTol", 60)},
       .step = convergenceStep},
      {.help = {"MaxitHelpButton", "Maximum Displacement Steps and Iterations", "HelpMaxit.txt"},
       .cells = {Label<R>("MaxstLabel", "Max number of steps:", kLabel, 170),
                 IntBox<R>("MaxstBox", kBox, &R::Maxst, "Maxst"),
                 Label<R>("MaxitLabel", "Max number of iterations:", kLabel2, 130),
                 IntBox<R>("MaxitBox", kBox2, &R::Maxit, "Maxit")}},
  };
}

// Realisations, seed, correlation lengths, covariance function, the
// property blocks, the correlation grid and the strip below it.
template <class R>
std::vector<Row<R>> SoilRows() {
  return {
      {.help = {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"}, .block = Block::Nsim},
      {.help = {"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"}, .block = Block::GenSeed},
      {.help = {"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"}, .block = Block::Scale},
      {.help = {"VarFncHelpButton", "Spatial Covariance Function", "HelpVarFnc.txt"}, .block = Block::VarFnc},
      {.block = Block::Properties},
      {.block = Block::Correlations},
      {.block = Block::Spacer},
  };
}

// Rows and lists of rows, one after the other.
template <class R>
std::vector<Row<R>> Rows(std::initializer_list<std::vector<Row<R>>> parts) {
  std::vector<Row<R>> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The displacement increment, tolerance and step-limit checks of the
// capacity programs (gstcol3d's too), in their order; dispIncCheck, the
// program's question for an increment not above zero, is a warning. True
// when the user answers Yes (revise).
struct SolverValues {
  float DispInc, PlastTol, BearTol;
  int32_t Maxst, Maxit;
};
bool CheckSolverValues(Dialogs& dialogs, const char* dispIncCheck, const SolverValues& v);

class Capacity2dForm : public Form {
 public:
  // The wordings the two programs differ in.
  struct Texts {
    const char* normalizeLine;  // line 7: "...  %c\n"
    const char* normalizeEof;
    const char* samplesLine;  // line 8
    const char* samplesEof;
    const char* dispIncCheck;  // the warning for an increment not above zero
  };

  // The first line of the table: the random-field plot.
  template <class R>
  static Row<R> FieldPlotRow() {
    return {.help = {"PltFldHelpButton", "Display Random Field Flag", "HelpPltFld.txt"}, .block = Block::FieldPlot};
  }

 protected:
  Capacity2dForm(const ProgramInfo& program, Environment& env, const Texts& texts);

  // Creates the rows bound to record, whose normalise flag is normalize,
  // with the five property blocks, the correlation grid and the simulation
  // settings; the boxes are read back in row order.
  template <class R>
  void BuildCapacityRows(R& record, uint8_t& normalize, std::span<const Row<R>> rows) {
    shared_ = &record;
    normalize_ = &normalize;
    BuildRows<R>(record, rows,
                 {.properties = &soil::kStfoot2dProperties,
                  .props = record.Props.data(),
                  .tanPhi = &record.TanPhi,
                  .sim = &record.Sim,
                  .simLabels = &soil::kStfoot2dSimLabels,
                  .plotProperties = &soil::kStfoot2dProperties,
                  // 34 above the friction block for its tan(phi) group, and 29
                  // below, where the group would touch the boxes at 24
                  .propertySteps = {.first = kRowStep, .frictionFirst = 34, .frictionSecond = 29}},
                 {});
  }

  // The program's line 11 (after the element size), and what it writes
  // after the plot width. Readers return false once the reading has stopped.
  virtual void WriteOwnLine(std::string& out) = 0;
  virtual bool ReadOwnLine(DataReader& r) = 0;
  virtual void WriteClosingLines(std::string&) {}

  void WriteProgramLines(std::string& out) override;
  // Reads lines 5 on into the record, then shows it.
  void ReadProgramLines(DataReader& r) override;
  // The plotted property follows its flag; the mesh plot options follow theirs.
  void UpdateDependentControls() override;

  // The checks both programs ask, in their order: the number and size of
  // the elements; then the increment, the tolerances and the step limits.
  // True when the user answers Yes (revise).
  bool CheckElements();
  bool CheckSolver();

 private:
  bool ReadLines(DataReader& r);

  Texts texts_;
  Capacity2dParams* shared_ = nullptr;
  uint8_t* normalize_ = nullptr;
};

}  // namespace korvel::kit
