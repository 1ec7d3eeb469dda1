// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo pillar-capacity engine stcol3d: the closed form of
// demo/pillar.h over the whole block of the 3D field.
#pragma once

#include "demo/engine.h"
#include "demo/pillar.h"

namespace korvel::stcol3d {

// The pillar's part of the data file.
struct PillarSetup {
  bool normPill = false, samples = true;
  int elementNodes = 8;  // reported only: the closed form has no elements
};

// No pictures.
class PillarModel : public demo::PillarCapacityModel {
 public:
  explicit PillarModel(PillarSetup setup)
      : demo::PillarCapacityModel({.normPill = setup.normPill, .samples = setup.samples, .part = "pillar block"}),
        elementNodes_(setup.elementNodes) {}

  demo::Block closingLines() const override;

 private:
  int elementNodes_;
};

}  // namespace korvel::stcol3d
