// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstcol3d: the three-dimensional pillar-capacity front-end's main window.
// A block of brick elements (8 or 20 nodes) on five random soil
// properties, with a plotted plane of the first random field. Its record
// Col3dParams, its rows, its data file and its checks; the document life
// cycle comes from TForm1Base, the rows from the kit, what it shares with
// its plane twin gstcol2d from kit/pillar.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/histwin.h"
#include "core/plotplane.h"
#include "kit/form.h"

namespace korvel::stcol3d {

inline constexpr int kNumProperties = 5;

struct Col3dParams {
  // The random-field plot's plane: a node index along PltFldPlane (0 x, 1 y,
  // 2 z). The flag, realisation and property are in Sim.
  int32_t PltFldIndex = 8;
  int32_t PltFldPlane = kXAxis;
  uint8_t NormPill = 0;
  uint8_t Samples = 1;
  int32_t Nxe = 16, Nye = 16, Nze = 20;
  float XDimen = 0.1f, YDimen = 0.1f, ZDimen = 0.1f;
  int32_t ElType = 8;  // nodes per element: 8 or 20
  float DispInc = 0.001f, PlastTol = 0.001f, BearTol = 0.001f;
  int32_t Maxst = 80, Maxit = 300;
  // cohesion, friction angle, dilation angle, elastic modulus, Poisson's
  // ratio: type, mean, SD, lower, upper, location, scale
  std::array<soil::PropertyDistribution, kNumProperties> Props{{
      {"lognormal", 100, 10, 80, 120, 0, 2},
      {"lognormal", 0.57735f, 0.25f, 0.4f, 0.9f, 0, 1},
      {"deterministic", 0, 0, 0, 0, 0, 1},
      {"deterministic", 100000, 0, 50000, 300000, 0, 1},
      {"deterministic", 0.3f, 0, 0.2f, 0.4f, 0, 1},
  }};
  uint8_t TanPhi = 1;
  soil::SimulationSettings Sim{.VarFnc = "dlavx3"};
};

// The defaults setdefaults gives the record.
Col3dParams DefaultCol3dParams();

// The plotted node index when none is chosen: half the elements in x,
// truncated, and at least 1 (a plane at index 0 is no plane).
int32_t DefaultPlotIndex(int32_t Nxe);

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  Col3dParams params;

  bool CheckBeforeRun() override;

  // OnClick of ElTypeGroup.
  void ElTypeReadExecute();

  PlotPlaneSelector& plotPlane() { return *plane_; }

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
  bool ReadFieldPlotLine(DataReader& r, bool& planeRead);
  bool ReadElementCountLine(DataReader& r, bool planeRead);
  bool ReadElTypeLine(DataReader& r);
  void ShowElType();
  PlaneTriple WrittenPlane() const;

  std::unique_ptr<PlotPlaneSelector> plane_;
};

}  // namespace korvel::stcol3d
