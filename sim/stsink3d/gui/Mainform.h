// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstsink3d: the main window of the 3D settlement front-end. A block of
// Nxe x Nye x Nze elements with a random elastic modulus, loaded by rigid
// rectangular footings on its top surface (nodes 1 to Nxe + 1 in x and 1 to
// Nye + 1 in y), solved by conjugate gradients. The field and mesh plots
// are taken on a plane chosen by an axis and a node index. What it shares
// with gstsink2d is in kit/settlement.h and kit/settlement_loads.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/histwin.h"
#include "core/plotplane.h"
#include "kit/form.h"
#include "kit/settlement.h"
#include "kit/settlement_loads.h"

namespace korvel::stsink3d {

using kit::kMaxLoads;

// A rectangular footing: its node ranges in x and y, the mean and standard
// deviation of its load.
struct Footing3D {
  int32_t XStart = 0, XEnd = 0, YStart = 0, YEnd = 0;
  float Load = 0, LoadSD = 0;
};

struct SinkParams : kit::SettlementFields {
  // Carried for the engine: the second value of each plot line.
  int32_t PltFldSel = 1, PltMeshSel = 1;
  // The plotted planes: a node index along an axis (kXAxis, kYAxis, kZAxis).
  int32_t PltFldIndex = 32, PltFldPlane = kXAxis;
  int32_t PltMeshIndex = 32, PltMeshPlane = kXAxis;
  int32_t Nxe = 64, Nye = 64, Nze = 32;
  float XDimen = 0.15f, YDimen = 0.15f, ZDimen = 0.15f;
  int32_t Maxit = 3000;  // conjugate gradient iteration limit
  float CGTol = 0.005f;  // and tolerance
  float Poisson = 0.3f;
  float EModMean = 20000.0f, EModSD = 4000.0f;
  soil::SimulationSettings Sim{.VarFnc = "dlavx3"};
  int32_t NumRGD = 2;
  std::array<Footing3D, kMaxLoads> Footings{{{24, 28, 17, 21, 1.0f, 0.0f}, {24, 28, 31, 35, 1.0f, 0.0f}}};
};

// The defaults setdefaults gives the record.
SinkParams DefaultSinkParams();

// The triple written for a plot's plane: the chosen plane while the plot is
// on, otherwise Nxe / 2, 0, 0. False when the axis is none of the three
// (the flag-off triple is then given).
bool WrittenPlane(bool on, int32_t index, int32_t axis, int32_t Nxe, PlaneTriple& triple);

// Reads the values of a plot line ("%s %d %d %d %d") into flag, sel, index
// and axis: the flag from a first word beginning with a lower-case "t" or
// "f" only, the carried value from a second, the plane from three or more
// (its first positive component; none keeps the plane).
void ReadPlotValues(const char* value, uint8_t& flag, int32_t& sel, int32_t& index, int32_t& axis);

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  SinkParams params;

  bool CheckBeforeRun() override;

  // Places the footing group below the covariance row, with the footing
  // rows in use filled from the record.
  void setLoadBoxes();

  kit::LoadTable<Footing3D>& footings() { return *footings_; }
  PlotPlaneSelector& fieldPlane() { return *fieldPlane_; }
  PlotPlaneSelector& meshPlane() { return *meshPlane_; }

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
  bool ReadPlotLine(DataReader& r, const char* eofMessage, uint8_t& flag, int32_t& sel, int32_t& index, int32_t& axis);
  bool ReadIterationLine(DataReader& r);
  bool ReadScaleLine(DataReader& r);
  bool ReadFootings(DataReader& r);
  void WritePlotLine(std::string& out, const char* format, bool on, int32_t sel, int32_t index, int32_t axis,
                     const char* badPlane);
  bool CheckPlotPlanes();
  bool CheckFootings();

  std::unique_ptr<PlotPlaneSelector> fieldPlane_, meshPlane_;
  std::unique_ptr<kit::LoadTable<Footing3D>> footings_;
};

}  // namespace korvel::stsink3d
