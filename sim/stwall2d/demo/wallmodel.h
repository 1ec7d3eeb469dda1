// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo earth-pressure engine stwall2d: per realisation the
// closed-form Rankine active earth pressure on the wall from the soil
// averaged behind it. Its numbers are NOT finite-element results.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "demo/engine.h"
#include "demo/meshplot.h"

namespace korvel::stwall2d {

// The wall's part of the data file.
struct WallSetup {
  int wallDepth = 16;                        // elements down the left face
  std::vector<std::pair<int, int>> samples;  // 1-based (x, y) element indices, y = 1 on top
  bool dumpReact = true, dumpSamp = false;
  demo::MeshPlotOptions mesh;
};

struct RankineEstimate {
  double ka = 0, reaction = 0, moment = 0;
};
// Ka = tan^2(45 - phi/2); reaction = Ka gamma H^2 / 2 - 2 c sqrt(Ka) H,
// not below 0; moment = reaction H / 3 about the base of the wall.
RankineEstimate ActiveRankine(double cohesion, double phiDegrees, double unitWeight, double height);

// Sample files: .cap one realisation a line (reaction, moment and, with
// sampling, the Rankine pair of the sampled soil); .sam one sample a line
// (friction angle, unit weight, cohesion). Picture: .dis.
class WallModel : public demo::Model {
 public:
  explicit WallModel(WallSetup setup) : setup_(std::move(setup)) {}

  void checkInput(const demo::EngineInput& in, demo::Block& errors) const override;
  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;

 private:
  struct Average {
    double c = 0, phi = 0, gamma = 0;
  };
  Average averageOver(const demo::SoilValues& soil, const std::vector<std::size_t>& cells) const;
  bool sampling() const { return !sampleCells_.empty(); }

  WallSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  int c_ = 0, phi_ = 0, gamma_ = 0;  // property indices
  int depth_ = 0;                    // the wall's depth within the mesh, elements
  double height_ = 0;
  std::vector<std::size_t> wedge_, sampleCells_;
  long zeroReaction_ = 0;
  double lastPhi_ = 0;  // behind the wall, for the picture
};

}  // namespace korvel::stwall2d
