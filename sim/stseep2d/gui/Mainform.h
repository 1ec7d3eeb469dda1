// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstseep2d: the front-end of the steady seepage engine stseep2d, a soil
// block under zero, one or two walls. Its record SeepParams, its rows, its
// data file and its checks before a run; the conductivity and flownet pieces
// come from kit/seepage.h, the walls from kit/seepwalls.h.
#pragma once

#include <cstdint>
#include <string>

#include "kit/seepage.h"
#include "kit/seepwalls.h"
#include "soil/simulation.h"

namespace korvel::stseep2d {

// The x counts a change of the wall count sets.
inline constexpr kit::WallResets kWallResets{60, 30, 20};

struct SeepParams : kit::SeepageFields, kit::FlownetFields, kit::WallFields {
  SeepParams() { Nxe = 60, Nye = 20, Nx2 = 30, Nc1 = 10, Nx3 = 20, Nc2 = 10; }
  uint8_t PltHead = 0;     // total head mean and SD to field-viewer files
  uint8_t OutputExit = 0;  // detailed exit gradients
  float XDimen = 0.05f, YDimen = 0.05f;
  int32_t NumContoursMean = 9, NumContoursSD = 5;
  int32_t NumEqDrops = 20;
  soil::SimulationSettings Sim{.VarFnc = "dlavx2"};
};

// The defaults setdefaults gives the record.
SeepParams DefaultSeepParams();

class TForm1 : public kit::WallsForm {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  SeepParams params;

  bool CheckBeforeRun() override;

 protected:
  void SetRecordDefaults() override;
  bool ReadLines(DataReader& r) override;
  void WriteProgramLines(std::string& out) override;
  void ReadProgramEdits() override;
};

}  // namespace korvel::stseep2d
