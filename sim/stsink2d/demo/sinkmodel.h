// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo settlement engine stsink2d: per realisation the
// closed-form elastic settlement of each loaded strip on the sampled modulus
// field, superposed along the surface. Its numbers are NOT finite-element
// results.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "demo/engine.h"
#include "demo/settlement.h"

namespace korvel::stsink2d {

// A rigid footing or a uniformly distributed load: surface nodes left to
// right (1-based) and its pressure. A line load: its node and its force per
// unit length.
struct StripLoad {
  int left = 0, right = 0;
  double load = 0;
};
struct NodeLoad {
  int node = 0;
  double load = 0;
};

// The settlement program's part of the data file.
struct SinkSetup {
  double poisson = 0.25;
  double modulusMean = 1.0;
  std::vector<StripLoad> footings, distributed;
  std::vector<NodeLoad> lines;
  std::vector<int> setNodes;
  std::vector<std::pair<int, int>> difPairs;
  demo::SettlementOutputs outputs;
};

// Influence factors of the strip settlement: a rigid footing, a flexible
// distributed load, a line load spread over two elements.
inline constexpr double kRigidInfluence = 0.8, kFlexibleInfluence = 1.0, kLineInfluence = 0.8;

// The settlement of a strip of width b under pressure q on soil of modulus
// e and Poisson's ratio v: q b (1 - v^2) influence / e.
double StripSettlement(double q, double b, double v, double influence, double e);
// The share of a strip's settlement at distance d beyond its nearest edge:
// b / (b + 2 d), 1 on the strip itself.
double SpreadFactor(double b, double d);

// Sample files: .set one column per settlement node, .dif one per node pair
// (first minus second, signed), .mod the effective modulus below each
// settlement node (block output) then the arithmetic, geometric and
// harmonic averages of the modulus field (averages output). Picture:
// _dis.ps, the displaced mesh.
class SinkModel : public demo::Model {
 public:
  explicit SinkModel(SinkSetup setup) : setup_(std::move(setup)) {}

  void checkInput(const demo::EngineInput& in, demo::Block& errors) const override;
  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;

 private:
  // A load as a strip of the surface, in mesh units, with the cells below
  // it over which the modulus is averaged.
  struct Strip {
    std::string name;  // "rigid footing 1"
    double x0 = 0, x1 = 0, pressure = 0, influence = 0;
    bool rigid = false;
    std::vector<std::size_t> zone;
  };
  // The cells whose centres lie within x0 to x1 and down to twice the width
  // (at least one column and one row).
  std::vector<std::size_t> ZoneBelow(double x0, double x1) const;
  double GeometricMean(const std::vector<double>& logE, const std::vector<std::size_t>& cells) const;
  // The surface settlement at each node 0 to nx of one realisation.
  std::vector<double> Surface(const std::vector<double>& logE);
  double NodeX(int node) const;  // 1-based node

  SinkSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  std::vector<Strip> strips_;
  std::vector<int> nodes_;                           // settlement nodes, within the surface
  std::vector<std::pair<int, int>> pairs_;           // likewise
  std::vector<std::vector<std::size_t>> nodeZones_;  // effective-modulus zone of each settlement node
  std::vector<double> surface_;                      // of the last realisation
  double largest_ = 0;                               // largest settlement of any realisation
};

}  // namespace korvel::stsink2d
