// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The model of the seepage engines stseep2d and stseep3d: steady Darcy flow
// under zero, one or two walls by finite elements (fe/seepage.h), with the
// element conductivities exp(ln k) from the realisation's field. What it
// computes and writes is stated in docs/engines/stseep2d.md.
//
//   flow rate      q, into the upstream surface (or end), per unit width in
//                  2D, through the block in 3D, for a head difference dH = 1
//   exit gradient  the largest upward gradient at the downstream surface
//   uplift force   gamma_w times the integral of the head over the floor
//                  between two walls, gamma_w = 9.81 kN/m^3
//   block conductivity  q / q1, with q1 the flow for k = 1 everywhere
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/engine.h"
#include "fe/seepage.h"

namespace korvel::engine {

inline constexpr double kHeadDifference = 1.0;     // dH: flows read as q / dH
inline constexpr double kUnitWeightWater = 9.81;  // kN/m^3
inline constexpr int kMaxExitColumns = 4;          // exit gradients a .grd record holds

struct SeepSetup {
  fe::Block block;  // y up from the base, z along the walls
  double condMean = 1.0, condSD = 0.0;  // as the data file gives them, for its checks
  std::vector<fe::Wall> walls;
  int exitColumns = 0;  // .grd: gradients at the first downstream surface nodes
  bool outputFlow = true, outputExit = false, outputBlock = false, outputAve = false;
  // The flownet of the first realisation (2D).
  bool flownet = false;
  int drops = 20;  // equipotential drops, and as many stream tubes
  double flownetWidth = 4.0;  // inches
  bool showLogK = true, showDimensions = true, showTitles = true;
  // The mean and SD of the total head at the nodes (2D): .hpm and .hps.
  bool headFields = false;
  std::vector<std::string> unusedFields;  // named in a Warning block
};

// The element columns of a seepage record's block: Nxe, and Nx2 and Nx3 as
// far as its walls use them.
template <class Record>
int ColumnsOf(const Record& p) {
  return p.Nxe + (p.NumWall >= 1 ? p.Nx2 : 0) + (p.NumWall >= 2 ? p.Nx3 : 0);
}

// The walls of a seepage record: counts Nxe, Nx2, Nx3 along x, depths Nc1,
// Nc2 in elements down from the surface.
template <class Record>
std::vector<fe::Wall> WallsOf(const Record& p) {
  std::vector<fe::Wall> walls;
  if (p.NumWall >= 1) walls.push_back({.column = p.Nxe, .depth = p.Nc1});
  if (p.NumWall >= 2) walls.push_back({.column = p.Nxe + p.Nx2, .depth = p.Nc2});
  return walls;
}

// The .grd columns: the downstream surface nodes from the last wall, at
// most kMaxExitColumns, and no more than the elements downstream.
template <class Record>
int ExitColumnsOf(const Record& p) {
  if (p.NumWall <= 0) return 0;
  const int downstream = p.NumWall == 1 ? p.Nx2 : p.Nx3;
  return std::max(1, std::min(kMaxExitColumns, downstream));
}

class SeepEngine : public demo::Model {
 public:
  explicit SeepEngine(SeepSetup setup) : setup_(std::move(setup)) {}

  void checkInput(const demo::EngineInput& in, demo::Block& errors) const override;
  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;
  std::vector<std::string> finalFiles() const override;
  void finish(const std::string& baseName, int realisations, std::vector<demo::Block>& warnings) override;

  std::unique_ptr<demo::Model> clone() const override { return std::make_unique<SeepEngine>(setup_); }
  void gather(int realisation, const std::vector<double>& kept) override;

  const SeepSetup& setup() const { return setup_; }
  // The element conductivities of fe order (j up from the base) from the
  // field's cells (row 0 at the top).
  static void Conductivities(const fe::Block& block, const std::vector<double>& lnk, std::vector<double>& k);

 private:
  SeepSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  std::optional<fe::Seepage> solver_;
  double unitFlow_ = 0.0;  // q for k = 1
  std::vector<double> k_;  // this realisation's element conductivities
  fe::Seepage::Result last_;
  std::vector<double> headSum_, headSquares_;  // per grid node, over the completed realisations
};

}  // namespace korvel::engine
