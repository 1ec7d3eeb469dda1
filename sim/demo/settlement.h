// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// What the two settlement demo engines (stsink2d, stsink3d) share: the
// output flags and displaced-mesh options of their data files, the three
// averages of the modulus field, and the sample and picture files those
// ask for.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "demo/engine.h"

namespace korvel::demo {

struct SettlementOutputs {
  bool outputSettle = true, outputBlock = false, outputAve = false;
  bool pltMesh = false, showLogMod = true, showDimen = true, showTitles = true;
  double xMag = 0.05, yMag = 0.05, plotWidth = 4.0;
};

// The outputs of a record with the settlement programs' members of the same
// names (OutputSettle, ..., PlotWidth).
template <class Record>
SettlementOutputs SettlementOutputsOf(const Record& p) {
  return {.outputSettle = p.OutputSettle != 0,
          .outputBlock = p.OutputBlock != 0,
          .outputAve = p.OutputAve != 0,
          .pltMesh = p.PltMesh != 0,
          .showLogMod = p.ShowLogMod != 0,
          .showDimen = p.ShowDimen != 0,
          .showTitles = p.ShowTitles != 0,
          .xMag = p.XMag,
          .yMag = p.YMag,
          .plotWidth = p.PlotWidth};
}

// The quantities and the .mod columns of the field averages, in the order
// FieldAverages gives them.
inline const std::vector<std::string> kAverageQuantities = {"Arithmetic average modulus", "Geometric average modulus",
                                                            "Harmonic average modulus"};
inline const std::vector<std::string> kAverageColumns = {"arithmetic average", "geometric average", "harmonic average"};

// The arithmetic, geometric and harmonic averages of a field given by the
// logarithms of its values.
inline std::array<double, 3> FieldAverages(const std::vector<double>& logs) {
  double sum = 0, logSum = 0, inverseSum = 0;
  for (double l : logs) {
    const double e = std::exp(l);
    sum += e;
    logSum += l;
    inverseSum += 1 / e;
  }
  const double n = static_cast<double>(logs.size());
  return {sum / n, std::exp(logSum / n), n / inverseSum};
}

// The sample files: .set and .dif (settlement output, each when it has
// columns) and .mod (when it has columns).
inline std::vector<SampleFile> SettlementFiles(const SettlementOutputs& o, std::vector<std::string> set,
                                               std::vector<std::string> dif, std::vector<std::string> mod) {
  const bool withSet = o.outputSettle && !set.empty(), withDif = o.outputSettle && !dif.empty();
  const bool withMod = !mod.empty();
  return {{".set", withSet, std::move(set)}, {".dif", withDif, std::move(dif)}, {".mod", withMod, std::move(mod)}};
}

// The displaced mesh of the first realisation.
inline PictureFile DisplacedMeshPlot(const SettlementOutputs& o) {
  return {"_dis.ps", "displaced mesh plot", o.pltMesh, 1};
}

}  // namespace korvel::demo
