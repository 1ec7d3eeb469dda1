// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The histogram window's record, its defaults and the option text passed to
// the histogram programs.
#pragma once

#include <cstdint>
#include <string>

namespace korvel {

// The options of one histogram plot. Every field but NumBuckets starts at its
// default here; DefaultHistogramOptions adds the interval count.
struct HistogramOptions {
  int32_t PlotIndex = 1;  // quantity: item index + 1
  uint8_t ShowTitles = 1;
  float VertOffset = 0.0f;  // inches
  int32_t NumBuckets = 50;
  uint8_t SetAxes = 0;
  float XAxisLength = 5.0f, YAxisLength = 4.0f;  // inches
  float XAxisOrigin = 1.5f, YAxisOrigin = 1.5f;  // inches
  uint8_t LogScale = 0;
  uint8_t SetXAxis = 0;
  float XAxisMin = 0.0f, XAxisMax = 10.0f, XAxisInc = 2.0f;
  uint8_t SetYAxis = 0;
  float YAxisMin = 0.0f, YAxisMax = 10.0f, YAxisInc = 2.0f;
  uint8_t FitDist = 0;
  int32_t FitDistType = 1;  // 0 normal ... 5 uniform
  uint8_t ADStat = 0;
  uint8_t ChiStat = 1;
  uint8_t LineKey = 1;
  float KeyXOff = 0.0f, KeyYOff = 0.0f;  // inches
  uint8_t AbsVal = 0;  // settlement programs only
};

// The interval count the histogram programs take when none is passed.
inline constexpr int32_t kHistogramProgramBuckets = 50;

// Nsim * 0.05 + 0.5 truncated, raised to 5, lowered to 50.
int32_t DefaultNumBuckets(int32_t nsim);
HistogramOptions DefaultHistogramOptions(int32_t nsim);

// The option text of the histogram program's command line: each option
// followed by one blank. absValRow: the program has the absolute-value row
// ("-a "); chiRightAfterAD: "-c " moves right after "-A ".
std::string HistogramOptionText(const HistogramOptions& o, bool absValRow, bool chiRightAfterAD);

}  // namespace korvel
