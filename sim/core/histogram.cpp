// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/histogram.h"

#include <algorithm>

#include "core/dataline.h"

namespace korvel {

int32_t DefaultNumBuckets(int32_t nsim) {
  // Clamping before the cast gives the same count as truncating first and
  // keeps the cast in range for any Nsim.
  double v = nsim * 0.05 + 0.5;
  // Examples: Nsim 300 gives 15.5, so 15; Nsim 1000 gives 50.5, clamped to 50; Nsim 50 gives 3.0,
  // raised to 5; a negative Nsim also gives 5.
  return static_cast<int32_t>(std::clamp(v, 5.0, 50.0));
}

HistogramOptions DefaultHistogramOptions(int32_t nsim) {
  HistogramOptions o;
  o.NumBuckets = DefaultNumBuckets(nsim);
  return o;
}

// The order of the tests is the order on the command line; with Nsim 300's defaults and
// chiRightAfterAD false the text is "-b15 -c ".
std::string HistogramOptionText(const HistogramOptions& o, bool absValRow, bool chiRightAfterAD) {
  std::string t;
  if (o.ADStat) t += "-A ";
  if (chiRightAfterAD && o.ChiStat) t += "-c ";
  if (absValRow && o.AbsVal) t += "-a ";
  // The count is left out when it equals the programs' own default.
  if (o.NumBuckets != kHistogramProgramBuckets) appendf(t, "-b%d ", o.NumBuckets);
  if (!chiRightAfterAD && o.ChiStat) t += "-c ";
  if (o.FitDist) appendf(t, "-d%d ", o.FitDistType);
  if (o.SetAxes)
    appendf(t, "-e%3.2f,%3.2f,%3.2f,%3.2f ", o.XAxisLength, o.YAxisLength, o.XAxisOrigin, o.YAxisOrigin);
  // "-K " turns the key off; offsets are written only when the key is shown and one of them is
  // non-zero. Titles and their offset follow the same rule.
  if (!o.LineKey)
    t += "-K ";
  else if (o.KeyXOff != 0.0f || o.KeyYOff != 0.0f)
    appendf(t, "-k%3.2f,%3.2f ", o.KeyXOff, o.KeyYOff);
  if (o.LogScale) t += "-L ";
  if (!o.ShowTitles)
    t += "-T ";
  else if (o.VertOffset != 0.0f)
    appendf(t, "-o%3.2f ", o.VertOffset);
  if (o.PlotIndex > 1) appendf(t, "-p%d ", o.PlotIndex);
  if (o.SetXAxis) appendf(t, "-x%6.5f,%6.5f,%6.5f ", o.XAxisMin, o.XAxisMax, o.XAxisInc);
  if (o.SetYAxis) appendf(t, "-y%6.5f,%6.5f,%6.5f ", o.YAxisMin, o.YAxisMax, o.YAxisInc);
  return t;
}

}  // namespace korvel
