// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The slope stability record and its data file, shared by gstbank2d and the
// minimal gstbank. The engine stbank2d analyses an embankment (a slope of
// given gradient) on a foundation layer: Nx1 elements left and Nx2 right of
// the slope's toe, Ny1 over the embankment's depth and Ny2 below it, on six
// random soil properties; a deterministic analysis tries the strength
// reduction factors in turn until the slope fails.
//
// gstbank writes the same file with fixed values and three differences of
// wording (BankFileVariant): an integer gradient line, the correlation
// lengths called scales of fluctuation, and no correlation entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "soil/correlation.h"
#include "soil/properties.h"
#include "soil/simulation.h"

namespace korvel::stbank2d {

inline constexpr int kNumProperties = 6;
inline constexpr int kMaxRedFactors = 20;

// Strength reduction factors, tried in turn in the deterministic analysis.
struct RedFactorList {
  std::array<float, kMaxRedFactors> values{};
  int32_t count = 0;

  bool operator==(const RedFactorList&) const = default;
};

struct BankParams {
  uint8_t PltMesh = 0;
  int32_t PltMeshRealization = 1;
  uint8_t ShowMesh = 1;
  float PlotWidth = 4.0f;
  int32_t Nx1 = 20, Nx2 = 20, Ny1 = 10, Ny2 = 5;
  float Gradient = 2.0f;
  float XDimen = 0.05f, YDimen = 0.05f;
  float TolIt = 0.0001f;
  int32_t MaxIt = 500;
  // cohesion, friction angle, dilation angle, unit weight, elastic
  // modulus, Poisson's ratio: type, mean, SD, lower, upper, location, scale
  std::array<soil::PropertyDistribution, kNumProperties> Props{{
      {"lognormal", 4, 2, 2, 6, 0, 2},
      {"bounded", 30, 5, 20, 40, 0, 1},
      {"deterministic", 0, 0, 0, 0, 0, 1},
      {"lognormal", 20, 2, 10, 30, 0, 1},
      {"lognormal", 100000, 50000, 10000, 300000, 0, 1},
      {"deterministic", 0.3f, 0.1f, 0.2f, 0.4f, 0, 1},
  }};
  uint8_t TanPhi = 0;
  RedFactorList RedFactor{{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2.0f, 2.5f, 3.0f}, 9};
  // The list as the factor box shows it; the box is read only when its
  // text differs from this one.
  std::string RedFactorText = "1.0 1.1 1.2 1.3 1.4 1.5 2.0 2.5 3.0";
  soil::SimulationSettings Sim{.VarFnc = "dlavx2"};
};

// Cohesion, friction, dilation, unit weight ("gam" only in the correlation
// table), elastic modulus, Poisson's ratio.
inline const soil::PropertyList& kBankProperties = soil::kStbank2dProperties;

// How a program's file differs from gstbank2d's.
struct BankFileVariant {
  bool integerGradient = false;     // "Integer slope gradient (x/y)", written with %d
  bool scaleOfFluctuation = false;  // "Scale of fluctuation in X [and Y] directions"
  bool correlationEntries = true;   // false: the table's head and its closing empty line only
};
inline constexpr BankFileVariant kBank2dFile{};
inline constexpr BankFileVariant kMinimalBankFile{
    .integerGradient = true, .scaleOfFluctuation = true, .correlationEntries = false};

// Appends the lines after the common head (title and three flags): from the
// random-field plot line to the plot width.
void WriteBankLines(std::string& out, const BankParams& p, const soil::CorrelationMatrix& correlations,
                    const BankFileVariant& variant);

// The factors line's label: 49 characters, one short of the value column,
// because every factor is written with a blank before it.
inline constexpr const char* kRedFactorLabel = "Deterministic strength reduction factors . . . . ";

}  // namespace korvel::stbank2d
