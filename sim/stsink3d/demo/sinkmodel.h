// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo settlement engine stsink3d: per realisation the
// closed-form settlement of each rigid rectangular footing on the sampled
// modulus field, superposed over the top surface. Its numbers are NOT
// finite-element results.
#pragma once

#include <string>
#include <vector>

#include "demo/engine.h"
#include "demo/settlement.h"

namespace korvel::stsink3d {

// A footing: its surface node ranges in x and y (1-based) and the mean and
// standard deviation of its pressure.
struct FootingLoad {
  int xStart = 0, xEnd = 0, yStart = 0, yEnd = 0;
  double mean = 0, sd = 0;
};

struct SinkSetup {
  double poisson = 0.3;
  std::vector<FootingLoad> footings;
  demo::SettlementOutputs outputs;
  demo::Axis meshAxis = demo::Axis::X;
  int meshIndex = 1;  // node plane along meshAxis
};

// Influence factor of a rigid rectangular footing.
inline constexpr double kRigidInfluence = 0.85;

// The settlement of a rigid B x L footing under pressure q on soil of
// modulus e and Poisson's ratio v: q sqrt(B L) (1 - v^2) influence / e.
double RectangleSettlement(double q, double b, double l, double v, double e);

// Sample files: .set one column per footing, .dif one per footing pair i < j
// (i minus j), .mod the effective modulus under each footing (block output)
// then the arithmetic, geometric and harmonic averages of the field
// (averages output). Picture: _dis.ps, one plane of the displaced mesh.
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
  struct Footing {
    double x0, x1, y0, y1;          // in mesh units
    std::vector<std::size_t> zone;  // the cells of the B x L x 2B block below it
    double settlement = 0;          // of the last realisation
  };
  // The settlement of the surface point (x, y) of the last realisation.
  double SurfaceAt(double x, double y) const;

  SinkSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  std::vector<Footing> footings_;
  double largest_ = 0;
};

}  // namespace korvel::stsink3d
