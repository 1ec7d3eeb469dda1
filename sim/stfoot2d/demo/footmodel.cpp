// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stfoot2d/demo/footmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/averages.h"
#include "demo/meshplot.h"
#include "soil/properties.h"

namespace korvel::stfoot2d {

using demo::Block;

// Converts phi to radians and forms t = tan(45 deg + phi/2). For phi = 30 deg, t squared is 3 and
// exp(pi tan 30 deg) is about 6.13, so Nq is about 18.4 and Nc = 17.4 / 0.577, about 30.1.
BearingFactors BearingFactorsOf(double phiDegrees) {
  const double phi = phiDegrees * std::numbers::pi / 180.0;
  const double t = std::tan(std::numbers::pi / 4 + phi / 2);
  BearingFactors f;
  f.nq = std::exp(std::numbers::pi * std::tan(phi)) * t * t;
  // (Nq - 1) cot phi tends to 2 + pi as phi tends to 0.
  f.nc = std::abs(phi) < 1e-9 ? 2 + std::numbers::pi : (f.nq - 1) / std::tan(phi);
  return f;
}

// The closed form on weightless soil. At phi = 0 this is c (2 + pi), so c = 100 gives q of about
// 514.
double BearingCapacity(double cohesion, double phiDegrees) { return cohesion * BearingFactorsOf(phiDegrees).nc; }

// Centres the footings' total span with integer division. With nx = 40, two footings 5 wide and a
// gap of 5, span is 15, so the columns are 12 and 22. A span wider than nx gives a negative first
// column. Any count other than 2 gives one footing.
std::vector<int> FootingColumns(int nx, int numFoot, int footWidth, int footGap) {
  const int span = numFoot == 2 ? 2 * footWidth + footGap : footWidth;
  const int first = (nx - span) / 2;
  std::vector<int> columns = {first};
  if (numFoot == 2) columns.push_back(first + footWidth + footGap);
  return columns;
}

// Only the setup is checked; each failure appends its own message. The gap counts only when there
// are two footings.
void FootModel::checkInput(const demo::EngineInput&, Block& errors) const {
  if (setup_.footWidth < 1)
    errors.push_back(strformat("Error: a footing must be at least one element wide (%d given).", setup_.footWidth));
  if (setup_.numFoot == 2 && setup_.footGap < 1)
    errors.push_back(strformat("Error: two footings need a gap of at least one element (%d given).", setup_.footGap));
}

void FootModel::prepare(const demo::EngineInput& in, std::vector<Block>& warnings) {
  // The input is kept by pointer and used again in picture and closingLines, so it must stay alive
  // as long as the model does.
  in_ = &in;
  const demo::Grid& g = in.grid;
  c_ = in.soil.indexOf(soil::kCohesion.code);
  phi_ = in.soil.indexOf(soil::kFriction.code);
  // The width and gap are first cut to the mesh width. The columns are then clamped to [0, nx -
  // width_], so each footing lies inside the mesh. For nx = 3 and width 5, width_ becomes 3 and
  // the column becomes 0.
  width_ = std::min(setup_.footWidth, g.nx);
  const int gap = std::min(setup_.footGap, g.nx);
  columns_ = FootingColumns(g.nx, setup_.numFoot, width_, gap);
  // The warning is raised once if any narrowing or clamping changed what the setup asked for.
  bool moved = width_ != setup_.footWidth || (setup_.numFoot == 2 && gap != setup_.footGap);
  for (int& col : columns_) {
    const int within = std::clamp(col, 0, g.nx - width_);
    moved = moved || within != col;
    col = within;
  }
  if (moved)
    warnings.push_back(
        {strformat("Warning: the footings do not fit across the mesh of %d elements; they were "
                   "narrowed or moved to lie within it.",
                   g.nx)});
  // Each footing averages the soil over a square as deep as it is wide.
  const double b = width_ * g.dx;
  // The depth in rows is ceil(B / dy), clamped to [1, ny]. The 1e-9 stops an exact ratio from
  // rounding up. For B = 5 x 0.1 and dy = 0.1, this gives 5 rows, not 6.
  const int rows = static_cast<int>(std::clamp(std::ceil(b / g.dy - 1e-9), 1.0, static_cast<double>(g.ny)));
  for (int col : columns_) {
    std::vector<std::size_t> zone;
    for (int y = 0; y < rows; ++y)
      for (int x = col; x < col + width_; ++x) zone.push_back(g.cell(x, y));
    zones_.push_back(std::move(zone));
  }
  // The reference q comes from the central cohesion and central friction angle, not from any
  // realisation.
  deterministic_ = BearingCapacity(demo::CentralValue(in.soil.properties[static_cast<std::size_t>(c_)].dist),
                                   demo::CentralFrictionDegrees(in.soil));
  // The test !(x > 0) also catches NaN. Turning normBear off here also changes the labels that
  // quantities gives afterwards.
  if (setup_.normBear && !(deterministic_ > 0)) {
    warnings.push_back(
        {strformat("Warning: the bearing capacity of the mean soil properties is %g; the samples are "
                   "not normalised.",
                   deterministic_)});
    setup_.normBear = false;
  }
}

// The order must match the indices in realise: 0 to n-1 hold the footings' q, n holds the cohesion
// under footing 1 and n+1 its friction. This is valid only after prepare has set columns_ and
// normBear.
std::vector<std::string> FootModel::quantities() const {
  std::vector<std::string> q;
  for (std::size_t k = 1; k <= columns_.size(); ++k)
    q.push_back(strformat(setup_.normBear ? "Bearing capacity/det, footing %zu" : "Bearing capacity, footing %zu", k));
  q.insert(q.end(), {"Cohesion under footing 1", "Friction angle under footing 1"});
  return q;
}

std::vector<demo::SampleFile> FootModel::sampleFiles() const {
  demo::SampleFile cap{".cap", setup_.samples, {}};
  // There is one column per footing, filled by the row that realise writes from lastQ_.
  for (std::size_t k = 1; k <= columns_.size(); ++k)
    cap.columns.push_back(strformat("bearing capacity of footing %zu", k));
  return {cap};
}

std::vector<demo::PictureFile> FootModel::pictures() const { return {demo::DisplacedMeshFile(setup_.mesh)}; }

void FootModel::realise(const demo::Realisation& r, demo::Results& out) {
  lastQ_.clear();
  double c1 = 0, phi1 = 0;
  for (std::size_t k = 0; k < zones_.size(); ++k) {
    // Each property is averaged geometrically over the footing's own B x B zone before the closed
    // form is applied.
    const double c = demo::GeometricMean(r.soil[c_], zones_[k]);
    const double phi = demo::GeometricMean(r.soil[phi_], zones_[k]);
    double q = BearingCapacity(c, phi);
    if (setup_.normBear) q /= deterministic_;
    lastQ_.push_back(q);
    out.set(static_cast<int>(k), q);
    // Only footing 1's averages are kept for the two trailing quantities.
    if (k == 0) c1 = c, phi1 = phi;
  }
  out.row(0, std::span<const double>(lastQ_));
  const int q = static_cast<int>(zones_.size());
  out.set(q, c1);
  out.set(q + 1, phi1);
  if (r.number == 1) {
    // These lines appear for realisation 1 only. front() is safe to call because there is always
    // at least one footing.
    out.debug(strformat("Debug: %zu cells under each footing", zones_.front().size()));
    out.debug(strformat("Debug: realization 1 under footing 1: c = %g, phi = %g deg, Nc = %g", c1, phi1,
                        BearingFactorsOf(phi1).nc));
  }
}

// The soil under each footing drawn pushed down in a bulb that fades with
// depth and to the sides: a schematic, not computed displacements.
std::string FootModel::picture(int, const demo::Realisation& r) {
  const demo::Grid& g = in_->grid;
  // Here off is the horizontal distance past the footing's nearer edge, which is 0 beneath it.
  // Under a footing, u equals shift at the surface and about 0.37 shift at depth B. Where the
  // bulbs of two footings meet, the larger one wins.
  const double shift = 0.8 * std::min(g.dx, g.dy);  // the footings' settlement, in mesh units
  const double half = width_ * g.dx / 2;
  auto node = [&](int i, int j) {
    const double x = i * g.dx, d = j * g.dy;
    double u = 0;
    for (int col : columns_) {
      const double off = std::max(0.0, std::abs(x - (col * g.dx + half)) - half);
      u = std::max(u, shift * std::exp(-(off / half) * (off / half)) * std::exp(-d / (2 * half)));
    }
    return demo::MeshPoint{x, d + u};
  };
  const std::string caption = strformat(
      "Displaced mesh of realization %d: schematic settlement under the footings, not a finite-element solution",
      r.number);
  demo::MeshPicture pic(g, setup_.mesh.plotWidth, in_->jobTitle, caption);
  pic.drawCells(node, demo::BackgroundShading(*in_, r), setup_.mesh.showMesh);
  for (int col : columns_) {
    // Each footing is drawn as a filled box on the displaced top edge, 0.12 page units tall.
    auto left = pic.toPage(node(col, 0)), right = pic.toPage(node(col + width_, 0));
    pic.page().box(left.first, left.second, right.first, left.second + 0.12, true, 0.2, true);
  }
  return pic.finish();
}

Block FootModel::closingLines() const {
  std::string starts;
  // The starting columns are shown 1-based and joined by " and "; columns 12 and 22 print as "13
  // and 23".
  for (int col : columns_) starts += strformat("%s%d", starts.empty() ? "" : " and ", col + 1);
  return {
      strformat("Footings: %zu of %d elements (B = %g) from element column %s; bearing capacity of the mean "
                "soil properties q = c Nc = %g",
                columns_.size(), width_, width_ * in_->grid.dx, starts.c_str(), deterministic_)};
}

}  // namespace korvel::stfoot2d
