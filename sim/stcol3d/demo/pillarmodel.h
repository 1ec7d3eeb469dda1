// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo pillar-capacity engine stcol3d: per realisation the
// closed-form unconfined compressive strength of the pillar, 2 c tan(45 +
// phi/2), from the cohesion and friction angle averaged over the whole
// block of the 3D field. Its numbers are NOT finite-element results.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "demo/engine.h"

namespace korvel::stcol3d {

// The pillar's part of the data file.
struct PillarSetup {
  bool normPill = false, samples = true;
  int elementNodes = 8;  // reported only: the closed form has no elements
};

// 2 c tan(45 + phi/2), phi in degrees.
double PillarStrength(double cohesion, double phiDegrees);

// Sample file: .cap one realisation a line, the pillar capacity (divided by
// that of the mean soil properties when normalised). No pictures.
class PillarModel : public demo::Model {
 public:
  explicit PillarModel(PillarSetup setup) : setup_(setup) {}

  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  demo::Block closingLines() const override;

 private:
  PillarSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  int c_ = 0, phi_ = 0;             // property indices
  std::vector<std::size_t> cells_;  // every cell of the block
  double deterministic_ = 0;        // the capacity of the mean soil properties
};

}  // namespace korvel::stcol3d
