// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The model of the demo bearing-capacity engine stfoot2d: per realisation
// and footing, the closed-form ultimate bearing capacity of a strip footing
// on weightless soil, q = c Nc, from the cohesion and friction angle
// averaged under the footing. Its numbers are NOT finite-element results.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "demo/engine.h"
#include "demo/meshplot.h"

namespace korvel::stfoot2d {

// The footings' part of the data file.
struct FootSetup {
  int numFoot = 1;    // 1 or 2
  int footWidth = 5;  // elements
  int footGap = 5;    // elements between two footings
  bool normBear = false, samples = true;
  demo::MeshPlotOptions mesh;
};

// Prandtl's factors for a friction angle in degrees: Nq = exp(pi tan phi)
// tan^2(45 + phi/2) and Nc = (Nq - 1) cot phi, with Nc = 2 + pi at phi = 0.
struct BearingFactors {
  double nq = 1, nc = 0;
};
BearingFactors BearingFactorsOf(double phiDegrees);
// q = c Nc.
double BearingCapacity(double cohesion, double phiDegrees);

// The first element column of each footing (0-based): the footings, with
// the gap between two, centred on the mesh's top. Columns may fall outside
// a mesh too narrow for them; prepare keeps them within.
std::vector<int> FootingColumns(int nx, int numFoot, int footWidth, int footGap);

// Sample file: .cap one realisation a line, the bearing capacity of each
// footing (divided by that of the central soil when normalised). Picture:
// .dis.
class FootModel : public demo::Model {
 public:
  explicit FootModel(FootSetup setup) : setup_(setup) {}

  void checkInput(const demo::EngineInput& in, demo::Block& errors) const override;
  void prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) override;
  std::vector<std::string> quantities() const override;
  std::vector<demo::SampleFile> sampleFiles() const override;
  std::vector<demo::PictureFile> pictures() const override;
  void realise(const demo::Realisation& r, demo::Results& out) override;
  std::string picture(int index, const demo::Realisation& r) override;
  demo::Block closingLines() const override;

 private:
  FootSetup setup_;
  const demo::EngineInput* in_ = nullptr;
  int c_ = 0, phi_ = 0;                          // property indices
  std::vector<int> columns_;                     // first column of each footing
  int width_ = 0;                                // footing width within the mesh, elements
  std::vector<std::vector<std::size_t>> zones_;  // the B x B cells under each footing
  double deterministic_ = 0;                     // q of the central soil
  std::vector<double> lastQ_;                    // of the last realisation, for the picture
};

}  // namespace korvel::stfoot2d
