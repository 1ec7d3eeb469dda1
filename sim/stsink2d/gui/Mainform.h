// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstsink2d: the main window of the 2D settlement front-end. A soil layer
// with a random elastic modulus under rigid footings, uniformly distributed
// loads and line loads placed by surface node numbers (1 to Nxe + 1); the
// engine reports settlements at chosen nodes and differential settlements
// between chosen node pairs. Its record SinkParams, its rows, its data
// file, its load groups (setLoadBoxes), its checks and its histograms; what
// it shares with gstsink3d is in kit/settlement.h and kit/settlement_loads.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/histwin.h"
#include "kit/form.h"
#include "kit/settlement.h"
#include "kit/settlement_loads.h"

namespace korvel::stsink2d {

using kit::kMaxListNodes;
using kit::kMaxLoads;

// Rough: nonzero is a rough interface (written as 1 or 0).
struct RigidFooting {
  int32_t Left = 0, Right = 0;
  float Load = 0;
  int32_t Rough = 0;
};
struct DistributedLoad {
  int32_t Left = 0, Right = 0;
  float Load = 0;
};
struct LineLoad {
  int32_t Node = 0;
  float Load = 0;
};

struct SinkParams : kit::SettlementFields {
  uint8_t KGsri = 1;
  int32_t Nxe = 60, Nye = 20;
  float XDimen = 0.05f, YDimen = 0.05f;
  float Poisson = 0.25f;
  float EModMean = 1.0f, EModSD = 0.3f;
  soil::SimulationSettings Sim{.VarFnc = "dlavx2"};
  // Surface nodes whose settlements, and node pairs whose differential
  // settlements, the engine reports.
  int32_t NumSetNodes = 2;
  std::array<int32_t, kMaxListNodes> SetNodes{21, 41};
  int32_t NumDifPairs = 1;
  std::array<kit::NodePair, kMaxListNodes> DifNodePairs{{{21, 41}}};
  // Loads: only the first NumRGD, NumUDL, NumLLD entries are in use.
  int32_t NumRGD = 2;
  std::array<RigidFooting, kMaxLoads> Footings{{{18, 24, 1.0f, 1}, {38, 44, 1.0f, 1}}};
  int32_t NumUDL = 0;
  std::array<DistributedLoad, kMaxLoads> UDLs{};
  int32_t NumLLD = 0;
  std::array<LineLoad, kMaxLoads> LLDs{};
};

// The defaults setdefaults gives the record.
SinkParams DefaultSinkParams();

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  SinkParams params;

  bool CheckBeforeRun() override;

  // Exit handlers of the two node lists.
  void SetNodeListReadExecute();
  void DifNodeListReadExecute();
  // Places the three load groups below the node lists, shows each count and
  // the rows in use, filled from the record.
  void setLoadBoxes();

  kit::LoadTable<RigidFooting>& footings() { return *footings_; }
  kit::LoadTable<DistributedLoad>& distributedLoads() { return *udls_; }
  kit::LoadTable<LineLoad>& lineLoads() { return *llds_; }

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
  bool ReadNodeLists(DataReader& r);
  bool ReadLoadSection(DataReader& r);
  void WriteLoadSection(std::string& out) const;
  bool CheckLoads();
  // The pass of ReadAllEdits has met a box that does not convert.
  bool ReadingStopped();

  std::unique_ptr<kit::LoadTable<RigidFooting>> footings_;
  std::unique_ptr<kit::LoadTable<DistributedLoad>> udls_;
  std::unique_ptr<kit::LoadTable<LineLoad>> llds_;
};

}  // namespace korvel::stsink2d
