// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo slope stability engine stbank2d: per realisation a
// closed-form factor of safety of the embankment, a cohesive term with a
// stability number plus an infinite-slope friction term, from the soil
// averaged over the slope zone. Its numbers are NOT finite-element results.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "demo/engine.h"
#include "demo/meshplot.h"

namespace korvel::stbank2d {

// The slope's part of the data file.
struct SlopeSetup {
  int nx1 = 20, nx2 = 20;  // elements left and right of the toe
  int ny1 = 10, ny2 = 5;   // elements over the embankment's depth and in the foundation
  double gradient = 2.0;   // run over rise
  std::vector<double> redFactors;
  demo::MeshPlotOptions mesh;
};

// The stability number of the cohesive term.
inline constexpr double kStabilityNumber = 0.18;

// FS = c / (gamma H Ns) + tan(phi) gradient.
double SafetyFactor(double cohesion, double phiDegrees, double unitWeight, double height, double gradient);

// The first factor of the list at which the slope fails: the strength
// divided by it leaves a factor of safety below 1 (FS / F < 1). Nothing
// when the slope stands at every factor.
std::optional<double> FailingFactor(double safetyFactor, std::span<const double> factors);

// The embankment's mesh on the engine's grid of (nx1 + nx2) x (ny1 + ny2)
// cells: the embankment is the top ny1 rows of the first nx1 columns, its
// elements widening down to the slope face; the grid's corner above the
// slope is not part of it.
struct SlopeMesh {
  int nx1, nx2, ny1, ny2;
  double dx, dy, gradient;

  double height() const { return ny1 * dy; }
  double toe() const { return nx1 * dx + gradient * height(); }  // x of the toe
  double width() const { return toe() + nx2 * dx; }
  bool inMesh(int i, int j) const { return j >= ny1 || i < nx1; }
  // Node (i, j) where it stands before any displacement (x across, depth down).
  std::pair<double, double> node(int i, int j) const;
};

// Picture: .dis. No sample files.
class SlopeModel : public demo::Model {
 public:
  explicit SlopeModel(SlopeSetup setup) : setup_(std::move(setup)) {}

  void checkInput(const demo::EngineInput& in, demo::Block& errors) const override;
  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;

 private:
  SlopeSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  SlopeMesh mesh_{};
  int c_ = 0, phi_ = 0, gamma_ = 0;  // property indices
  std::vector<std::size_t> zone_;    // the cells averaged over
  double centralGamma_ = 0;
  bool deterministic_ = false;       // no property is random
  long realisations_ = 0, failures_ = 0;
  double lastFS_ = 0;
};

}  // namespace korvel::stbank2d
