// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstseep3d: the front-end of the three-dimensional steady seepage engine
// stseep3d, the block of gstseep2d extended in z, parallel to the walls. No
// plot options; the conductivity pieces come from kit/seepage.h, the walls
// from kit/seepwalls.h.
#pragma once

#include <cstdint>
#include <string>

#include "kit/seepage.h"
#include "kit/seepwalls.h"
#include "soil/simulation.h"

namespace korvel::stseep3d {

// The x counts a change of the wall count sets.
inline constexpr kit::WallResets kWallResets{20, 10, 8};

struct SeepParams : kit::SeepageFields, kit::WallFields {
  SeepParams() { Nxe = 20, Nye = 20, Nx2 = 10, Nc1 = 10, Nx3 = 8, Nc2 = 10; }
  int32_t Nze = 20;  // elements in z, parallel to the walls
  float XDimen = 0.05f, YDimen = 0.05f, ZDimen = 0.05f;
  soil::SimulationSettings Sim{.VarFnc = "dlavx3"};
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

}  // namespace korvel::stseep3d
