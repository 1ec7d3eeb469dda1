// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stbank2d/demo/slopemodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/averages.h"
#include "demo/meshplot.h"
#include "soil/properties.h"

namespace korvel::stbank2d {

using demo::Block;

// Example with nx1 and ny1 defaults, dy = 0.05 and gradient 2: H = 0.5, c = 4, gamma = 20 and phi
// = 30 give 4 / (20 x 0.5 x 0.18) = 2.22, plus tan 30 x 2 = 1.15, so FS is about 3.38. checkInput
// requires ny1 >= 1, and realise floors gamma, which keeps the first denominator above zero.
double SafetyFactor(double cohesion, double phiDegrees, double unitWeight, double height, double gradient) {
  return cohesion / (unitWeight * height * kStabilityNumber) +
         std::tan(phiDegrees * std::numbers::pi / 180.0) * gradient;
}

// Factors are tried in list order, not by size, and factors at or below zero are skipped. With FS
// = 1.25 and factors 1.0, 1.1, 1.2, 1.3, only 1.25 / 1.3 falls below 1, so 1.3 is returned.
std::optional<double> FailingFactor(double safetyFactor, std::span<const double> factors) {
  for (double f : factors)
    if (f > 0 && safetyFactor / f < 1) return f;
  return std::nullopt;
}

// Columns past nx1 lie right of the toe at a spacing of dx. The first nx1 columns share the face
// width evenly. Example: with nx1 = 20, dx = 0.05, gradient 2 and height 0.5, the face is 1.0 wide
// at the crest and 2.0 at the toe and below it. nx1 divides here, so it must be at least 1.
std::pair<double, double> SlopeMesh::node(int i, int j) const {
  const double depth = j * dy;
  if (i > nx1) return {toe() + (i - nx1) * dx, depth};
  // The embankment's columns widen from the crest down to the toe, and the
  // foundation's keep the width they have at the toe.
  const double face = nx1 * dx + gradient * std::min(depth, height());
  return {i * face / nx1, depth};
}

void SlopeModel::checkInput(const demo::EngineInput& in, Block& errors) const {
  // Errors are collected rather than returned at the first one, so every fault in the input is
  // reported together.
  if (setup_.nx1 < 1 || setup_.ny1 < 1)
    errors.push_back(strformat("Error: the embankment needs at least one element across and one down (%d x %d "
                               "given).",
                               setup_.nx1, setup_.ny1));
  if (setup_.nx2 < 0 || setup_.ny2 < 0)
    errors.push_back("Error: negative numbers of elements beside or below the embankment.");
  // Written as !(>= 0) so that a NaN gradient is rejected as well as a negative one.
  if (!(setup_.gradient >= 0)) errors.push_back(strformat("Error: a negative slope gradient (%g).", setup_.gradient));
  const int gamma = in.soil.indexOf(soil::kUnitWeight.code);
  if (gamma >= 0 && !(demo::CentralValue(in.soil.properties[static_cast<std::size_t>(gamma)].dist) > 0))
    errors.push_back("Error: the unit weight must be above 0 for the stability estimate.");
}

// The input is kept by pointer, and picture reads the grid and title from it later, so the input
// must outlive the model.
void SlopeModel::prepare(const demo::EngineInput& in, std::vector<Block>&) {
  in_ = &in;
  const demo::Grid& g = in.grid;
  mesh_ = {setup_.nx1, setup_.nx2, setup_.ny1, setup_.ny2, g.dx, g.dy, setup_.gradient};
  c_ = in.soil.indexOf(soil::kCohesion.code);
  phi_ = in.soil.indexOf(soil::kFriction.code);
  gamma_ = in.soil.indexOf(soil::kUnitWeight.code);
  centralGamma_ = demo::CentralValue(in.soil.properties[static_cast<std::size_t>(gamma_)].dist);
  deterministic_ = std::none_of(in.soil.properties.begin(), in.soil.properties.end(),
                                [](const demo::SoilProperty& p) { return p.dist.random(); });
  // The slope zone: the embankment and the foundation under it down to
  // half the embankment's height, where a slip surface runs.
  const int foundationRows = std::min(setup_.ny2, std::max(1, setup_.ny1 / 2));
  for (int y = 0; y < setup_.ny1 + foundationRows; ++y)
    for (int x = 0; x < setup_.nx1; ++x) zone_.push_back(g.cell(x, y));
}

// These names are listed in the order of the out.set indices 0 to 3 in realise.
std::vector<std::string> SlopeModel::quantities() const {
  return {"Factor of safety", "Cohesion, slope zone", "Friction angle, slope zone (deg)",
          "Unit weight, slope zone"};
}

std::vector<demo::PictureFile> SlopeModel::pictures() const { return {demo::DisplacedMeshFile(setup_.mesh)}; }

// Cohesion and friction are averaged geometrically over the zone, while unit weight uses an
// arithmetic mean.
void SlopeModel::realise(const demo::Realisation& r, demo::Results& out) {
  const double c = demo::GeometricMean(r.soil[c_], zone_);
  const double phi = demo::GeometricMean(r.soil[phi_], zone_);
  double gamma = 0;
  for (std::size_t cell : zone_) gamma += r.soil[gamma_][cell];
  gamma /= static_cast<double>(zone_.size());
  // A sampled weight at or below zero drives nothing: a small one keeps
  // the cohesive term finite.
  gamma = std::max(gamma, 1e-6 * centralGamma_);
  const double fs = SafetyFactor(c, phi, gamma, mesh_.height(), setup_.gradient);
  // lastFS_ holds the last realisation's value, which closingLines reports in the deterministic
  // case, when every realisation gives the same soil.
  lastFS_ = fs;
  ++realisations_;
  if (fs < 1) ++failures_;
  out.set(0, fs);
  out.set(1, c);
  out.set(2, phi);
  out.set(3, gamma);
  if (r.number == 1)
    out.debug(strformat("Debug: realization 1 over %zu cells of the slope zone: c = %g, phi = %g deg, gamma = %g",
                        zone_.size(), c, phi, gamma));
}

// The soil above a slip line from the toe, rising at half the slope's
// angle, drawn moved down the slope: a schematic, not computed
// displacements.
std::string SlopeModel::picture(int, const demo::Realisation& r) {
  const demo::Grid& g = in_->grid;
  const double height = mesh_.height(), toe = mesh_.toe();
  // Example: gradient 2 gives beta = atan(0.5), about 26.6 degrees, and the slip line rises at
  // tan(13.3 degrees), about 0.236.
  const double beta = std::atan2(1.0, setup_.gradient);  // the slope's angle
  const double rise = std::tan(beta / 2);
  const double shift = 0.8 * std::min(g.dx, g.dy);
  auto node = [&](int i, int j) {
    auto [x, d] = mesh_.node(i, j);
    const double line = height - (toe - x) * rise;  // depth of the slip line
    if (x <= toe && d <= line) {
      // The weight is 0.5 on the slip line and rises to 1.0 at half its depth and above, so the
      // soil nearest the surface moves the whole shift along the slope.
      const double weight = line > 0 ? std::clamp((line - d) / line + 0.5, 0.5, 1.0) : 1.0;
      x += shift * weight * std::cos(beta);
      d += shift * weight * std::sin(beta);
    }
    return demo::MeshPoint{x, d};
  };
  const std::string caption = strformat(
      "Displaced mesh of realization %d: schematic slip down the slope, not a finite-element solution", r.number);
  demo::MeshPicture pic(g, setup_.mesh.plotWidth, in_->jobTitle, caption, mesh_.width());
  // inMesh leaves out the grid's corner above the slope face, so those cells are not drawn.
  pic.drawCells(node, demo::BackgroundShading(*in_, r), setup_.mesh.showMesh,
                [this](int i, int j) { return mesh_.inMesh(i, j); });
  return pic.finish();
}

Block SlopeModel::closingLines() const {
  Block lines = {strformat("Embankment %g high with gradient %g; FS = c / (gamma H %g) + tan(phi) x %g",
                           mesh_.height(), setup_.gradient, kStabilityNumber, setup_.gradient)};
  if (deterministic_) {
    if (auto f = FailingFactor(lastFS_, setup_.redFactors))
      lines.push_back(strformat("Deterministic analysis: FS = %g; the slope fails at strength reduction factor %g",
                                lastFS_, *f));
    else
      lines.push_back(strformat("Deterministic analysis: FS = %g; the slope stands at every strength reduction "
                                "factor given",
                                lastFS_));
  } else {
    lines.push_back(strformat("Realizations with FS < 1 (failure): %ld of %ld; probability of failure %g", failures_,
                              realisations_,
                              realisations_ > 0 ? static_cast<double>(failures_) / realisations_ : 0.0));
  }
  return lines;
}

}  // namespace korvel::stbank2d
