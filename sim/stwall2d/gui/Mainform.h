// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstwall2d: the earth-pressure front-end's main window. Its record
// WallParams, its rows, its data file and its checks before a run; the
// document life cycle comes from TForm1Base, the rows from the kit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/histwin.h"
#include "kit/form.h"

namespace korvel::stwall2d {

inline constexpr int kMaxSamples = 64;
inline constexpr int kNumProperties = 7;

struct WallParams {
  uint8_t PltMesh = 0;
  int32_t PltMeshRealization = 1;
  uint8_t ShowMesh = 1;
  float PlotWidth = 4.0f;
  uint8_t DumpReact = 1;
  uint8_t SampleSoil = 0;
  int32_t NumSamples = 0;
  std::array<int32_t, kMaxSamples> SampleX{}, SampleY{};
  uint8_t DumpSamp = 0;
  int32_t Nxe = 32, Nye = 32;
  float XDimen = 0.1f, YDimen = 0.1f;
  int32_t WallDepth = 16;
  uint8_t WallRough = 0;
  float DispInc = -0.00001f, PlastTol = 0.001f, BearTol = 0.001f;
  int32_t Maxst = 50, Maxit = 300;
  // cohesion, friction angle, dilation angle, elastic modulus, Poisson's
  // ratio, unit weight, earth pressure coefficient: type, mean, SD,
  // lower/a, upper/b, location, scale
  std::array<soil::PropertyDistribution, kNumProperties> Props{{
      {"deterministic", 0, 0, 0, 0, 0, 1},
      {"lognormal", 0.57735f, 0.173205f, 20, 40, 0, 1},
      {"deterministic", 0, 0, 0, 0, 0, 1},
      {"deterministic", 100000, 0, 50000, 300000, 0, 1},
      {"deterministic", 0.3f, 0, 0.2f, 0.4f, 0, 1},
      {"lognormal", 20, 6, 15, 25, 0, 1},
      {"f(phi)", 0, 0, 1, -1, 0, 1},
  }};
  uint8_t TanPhi = 1;
  soil::SimulationSettings Sim{.VarFnc = "dlavx2"};
};

// The defaults setdefaults gives the record.
WallParams DefaultWallParams();

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  WallParams params;

  bool CheckBeforeRun() override;

  // The sample locations box, read when left.
  void SampLocReadExecute();

 protected:
  void SetRecordDefaults() override;
  void ReadProgramLines(DataReader& r) override;
  void WriteProgramLines(std::string& out) override;
  void UpdateDependentControls() override;
  std::optional<HistKindSpec> HistKindSpecFor(int kind) const override;

 private:
  void ReadSampleLocations(const char* text, bool fromFile, DataReader* r);
  bool ReadLines(DataReader& r);
  bool ReadTailLines(DataReader& r);
  bool CheckSamples();
};

}  // namespace korvel::stwall2d
