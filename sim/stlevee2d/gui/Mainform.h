// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstlevee2d: the front-end of the earth dam seepage engine stlevee2d. Its
// record LeveeParams, its rows, its data file and its checks before a run;
// the document life cycle and the debug code rows of the head come from
// TForm1Base, the rows from the kit, the conductivity and flownet pieces it
// shares with the other seepage programs from kit/seepage.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/histwin.h"
#include "kit/form.h"
#include "kit/seepage.h"
#include "soil/simulation.h"

namespace korvel::stlevee2d {

inline constexpr int kMaxGradNodes = 6;

struct LeveeParams : kit::SeepageFields, kit::FlownetFields {
  uint8_t StreamLines = 1;
  int32_t NumEqDrops = 10;  // also the number of streamlines
  uint8_t ShowEqDrops = 1;
  uint8_t ShowMesh = 0;
  uint8_t GradStats = 0;
  int32_t NumGradNodes = 0;  // nodes whose gradient, flux and potential are sampled
  std::array<int32_t, kMaxGradNodes> GradNodes{};
  int32_t Nxe = 32, Nye = 24;
  uint8_t Drain = 0;  // along the base on the downstream side
  float XDrainSize = 0, YDrainSize = 0, DrainCond = 100;
  float DamTop = 1.2f, DamBot = 4.8f, DamHeight = 3.2f;
  int32_t Maxit = 500;  // free-surface iterations
  float Tol = 0.005f;   // on the largest relative change of the free surface
  uint8_t Spacing = 1;
  int32_t SpacingCode = 1;  // 1 geometric, 2 linear, 3 proportional
  uint8_t AltSpacing = 1, FreeSurface = 1, Damping = 1;
  soil::SimulationSettings Sim{.VarFnc = "dlavx2"};
};

// The defaults setdefaults gives the record.
LeveeParams DefaultLeveeParams();

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  LeveeParams params;

  bool CheckBeforeRun() override;

  // Handlers of the program's own controls.
  void GradNodesReadExecute();
  void DrainCondReadExecute();
  void TolReadExecute();
  void SpacingReadExecute();
  void SpacingCodeReadExecute();

 protected:
  void SetRecordDefaults() override;
  void ReadProgramLines(DataReader& r) override;
  void WriteProgramLines(std::string& out) override;
  void ReadProgramEdits() override;
  void UpdateDependentControls() override;
  void LayoutRows() override;
  std::optional<HistKindSpec> HistKindSpecFor(int kind) const override;

 private:
  bool ReadLines(DataReader& r);
  bool ReadDrainLine(DataReader& r, bool& condGiven);
  bool ReadNsimLine(DataReader& r);
  bool ReadTailLines(DataReader& r);
  void ShowGradNodes();
  void ShowSpacingCode();
  bool CheckGradNodes();
};

}  // namespace korvel::stlevee2d
