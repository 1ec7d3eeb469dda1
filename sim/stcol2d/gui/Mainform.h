// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstcol2d: the plane pillar-capacity front-end's main window, the twin of
// gstcol3d on a grid of nx by ny elements. Its record ColParams, its rough
// loading row (line 11 of its data file), its checks and its histogram; the
// rest it shares with gstfoot2d (kit/capacity2d.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/histwin.h"
#include "kit/capacity2d.h"

namespace korvel::stcol2d {

// The shared defaults, with 80 displacement steps and a lognormal tan(phi).
struct ColParams : kit::Capacity2dParams {
  uint8_t NormPill = 0;
  uint8_t Rough = 0;

  ColParams() {
    Maxst = 80;
    Props[1] = {"lognormal", 0.57735f, 0.25f, 0.4f, 0.9f, 0, 1};
    TanPhi = 1;
  }
};

// The defaults setdefaults gives the record.
ColParams DefaultColParams();

class TForm1 : public kit::Capacity2dForm {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  ColParams params;

  bool CheckBeforeRun() override;

 protected:
  void SetRecordDefaults() override;
  void WriteOwnLine(std::string& out) override;
  bool ReadOwnLine(DataReader& r) override;
  std::optional<HistKindSpec> HistKindSpecFor(int kind) const override;
};

}  // namespace korvel::stcol2d
