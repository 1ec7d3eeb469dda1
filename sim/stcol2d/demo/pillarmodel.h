// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo pillar-capacity engine stcol2d: per realisation the
// closed-form unconfined compressive strength of the pillar, 2 c tan(45 +
// phi/2), from the cohesion and friction angle averaged over the whole
// pillar, raised by an end restraint factor under rough loading. Its
// numbers are NOT finite-element results.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "demo/engine.h"

namespace korvel::stcol2d {

// The pillar's part of the data file.
struct PillarSetup {
  bool rough = false;
  bool normPill = false, samples = true;
  bool pltMesh = false;
  int pltMeshRealization = 1;
  bool showMesh = true;
  double plotWidth = 4.0;  // inches
};

// Rough loading platens restrain the pillar's ends: the strength is raised
// by this factor.
inline constexpr double kRoughEndFactor = 1.1;

// 2 c tan(45 + phi/2), times kRoughEndFactor when rough.
double PillarStrength(double cohesion, double phiDegrees, bool rough);

// Sample file: .cap one realisation a line, the pillar capacity (divided
// by that of the mean soil properties when normalised). Picture: .dis.
class PillarModel : public demo::Model {
 public:
  explicit PillarModel(PillarSetup setup) : setup_(setup) {}

  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;

 private:
  PillarSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  int c_ = 0, phi_ = 0;             // property indices
  std::vector<std::size_t> cells_;  // every cell of the pillar
  double deterministic_ = 0;        // the capacity of the mean soil properties
};

}  // namespace korvel::stcol2d
