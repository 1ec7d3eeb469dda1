// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// What the two demo pillar-capacity engines (stcol2d, stcol3d) share: per
// realisation the unconfined strength 2 c tan(45 + phi/2) of the geometric
// mean cohesion and friction angle over every cell of the field, raised by
// an end restraint factor where the loading holds the pillar's ends. Its
// numbers are NOT finite-element results. A program's model adds its
// pictures and closing lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "demo/engine.h"

namespace korvel::demo {

// 2 c tan(45 + phi/2) times endFactor, phi in degrees.
double PillarStrength(double cohesion, double phiDegrees, double endFactor = 1.0);

struct PillarOptions {
  bool normPill = false, samples = true;
  double endFactor = 1.0;
  const char* part = "pillar";  // what the debug line says the soil is averaged over
};

// Sample file: .cap one realisation a line, the pillar capacity (divided by
// that of the mean soil properties when normalised).
class PillarCapacityModel : public Model {
 public:
  explicit PillarCapacityModel(PillarOptions options) : options_(options) {}

  void prepare(const EngineInput& in, std::vector<Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<SampleFile> sampleFiles() const override;
  void realise(const Realisation& r, Results& out) override;

 protected:
  const EngineInput* in_ = nullptr;
  double deterministic_ = 0;  // the capacity of the mean soil properties

 private:
  PillarOptions options_;
  int c_ = 0, phi_ = 0;             // property indices
  std::vector<std::size_t> cells_;  // every cell of the field
};

}  // namespace korvel::demo
