// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstfoot2d: the bearing-capacity front-end's main window. One or two rigid
// strip footings on five random soil properties. Its record FootParams, its
// footing rows, line 11 of its data file, its checks and its histogram; the
// rest it shares with gstcol2d (kit/capacity2d.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/histwin.h"
#include "kit/capacity2d.h"

namespace korvel::stfoot2d {

struct FootParams : kit::Capacity2dParams {
  uint8_t NormBear = 0;
  int32_t NumFoot = 1;  // 1 or 2
  int32_t FootWidth = 5, FootGap = 5;
};

// The defaults setdefaults gives the record.
FootParams DefaultFootParams();

class TForm1 : public kit::Capacity2dForm {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  FootParams params;

  bool CheckBeforeRun() override;

  // OnClick of NumFootGroup.
  void NumFootReadExecute();

 protected:
  void SetRecordDefaults() override;
  void WriteOwnLine(std::string& out) override;
  bool ReadOwnLine(DataReader& r) override;
  void WriteClosingLines(std::string& out) override;
  void UpdateDependentControls() override;
  void LayoutRows() override;
  std::optional<HistKindSpec> HistKindSpecFor(int kind) const override;

 private:
  // NumFootGroup shows NumFoot; the gap box is in use with two footings.
  void ShowNumFoot();
  void EnableFootGap();
};

}  // namespace korvel::stfoot2d
