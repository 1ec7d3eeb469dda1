// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo pillar-capacity engine stcol2d: the closed form of
// demo/pillar.h over the whole pillar, raised by an end restraint factor
// under rough loading, and the displaced pillar's picture.
#pragma once

#include <string>
#include <vector>

#include "demo/engine.h"
#include "demo/meshplot.h"
#include "demo/pillar.h"

namespace korvel::stcol2d {

// The pillar's part of the data file.
struct PillarSetup {
  bool rough = false;
  bool normPill = false, samples = true;
  demo::MeshPlotOptions mesh;
};

// Rough loading platens restrain the pillar's ends: the strength is raised
// by this factor.
inline constexpr double kRoughEndFactor = 1.1;

// Picture: .dis.
class PillarModel : public demo::PillarCapacityModel {
 public:
  explicit PillarModel(PillarSetup setup)
      : demo::PillarCapacityModel(
            {.normPill = setup.normPill, .samples = setup.samples, .endFactor = setup.rough ? kRoughEndFactor : 1.0}),
        setup_(setup) {}

  std::vector<demo::PictureFile> pictures() const override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;

 private:
  PillarSetup setup_;
};

}  // namespace korvel::stcol2d
