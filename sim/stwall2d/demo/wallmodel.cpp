// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stwall2d/demo/wallmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/meshplot.h"
#include "soil/properties.h"

namespace korvel::stwall2d {

using demo::Block;

// Worked case: phi = 30 gives t = tan 30° ≈ 0.577 and Ka ≈ 0.333. With gamma = 20, H = 3 and c =
// 0, the reaction is 0.5 × 0.333 × 20 × 9 ≈ 30 and the moment is 30 × 3 / 3 = 30.
RankineEstimate ActiveRankine(double cohesion, double phiDegrees, double unitWeight, double height) {
  RankineEstimate r;
  double t = std::tan((45.0 - phiDegrees / 2.0) * std::numbers::pi / 180.0);
  r.ka = t * t;
  // Cohesion can cancel the thrust: c = 10 in that case subtracts 2 × 10 × 0.577 × 3 ≈ 34.6, so
  // the reaction and the moment are both 0, which realise counts.
  r.reaction = std::max(0.0, 0.5 * r.ka * unitWeight * height * height - 2.0 * cohesion * std::sqrt(r.ka) * height);
  r.moment = r.reaction * height / 3.0;
  return r;
}

// A depth beyond the mesh is not an error here; prepare cuts it back with a warning.
void WallModel::checkInput(const demo::EngineInput&, Block& errors) const {
  if (setup_.wallDepth < 1)
    errors.push_back(
        strformat("Error: the wall must extend at least one element down (%d given).", setup_.wallDepth));
}

void WallModel::prepare(const demo::EngineInput& in, std::vector<Block>& warnings) {
  // picture and closingLines read the grid and job title through this pointer, so the input must
  // stay valid until they run.
  in_ = &in;
  const demo::Grid& g = in.grid;
  // These are the positions of the three properties among the soil values, used as the first index
  // in averageOver and realise.
  c_ = in.soil.indexOf(soil::kCohesion.code);
  phi_ = in.soil.indexOf(soil::kFriction.code);
  gamma_ = in.soil.indexOf(soil::kUnitWeight.code);
  depth_ = setup_.wallDepth;
  // For example, a wall of 40 elements in a mesh 32 deep is cut to 32, and the height below uses
  // the cut depth.
  if (depth_ > g.ny) {
    warnings.push_back(
        {strformat("Warning: the wall depth of %d elements exceeds the mesh depth; %d used.", depth_, g.ny)});
    depth_ = g.ny;
  }
  height_ = depth_ * g.dy;
  // The Rankine wedge: the cells of the top depth_ rows within H of the wall.
  const int columns = static_cast<int>(std::clamp(std::ceil(height_ / g.dx), 1.0, static_cast<double>(g.nx)));
  for (int y = 0; y < depth_; ++y)
    for (int x = 0; x < columns; ++x) wedge_.push_back(g.cell(x, y));
  // Sampling positions, moved into the mesh where they fall outside it.
  Block moved;
  for (std::size_t k = 0; k < setup_.samples.size(); ++k) {
    auto [x, y] = setup_.samples[k];
    // Samples are 1-based and cells 0-based: (0, 70) in a 64 × 64 mesh is clamped to (1, 64),
    // reported, and stored as cell (0, 63).
    int cx = std::clamp(x, 1, g.nx), cy = std::clamp(y, 1, g.ny);
    if (cx != x || cy != y) moved.push_back(strformat("  sample #%zu at (%d,%d) moved to (%d,%d)", k, x, y, cx, cy));
    sampleCells_.push_back(g.cell(cx - 1, cy - 1));
  }
  if (!moved.empty()) {
    moved.insert(moved.begin(), "Warning: sampling positions outside the mesh:");
    warnings.push_back(moved);
  }
}

// The order must match the out.set indices in realise, where the sampled pair is set only when
// there are sample cells.
std::vector<std::string> WallModel::quantities() const {
  std::vector<std::string> q = {"Wall reaction", "Overturning moment"};
  if (sampling()) q.insert(q.end(), {"Rankine reaction (sampled soil)", "Rankine moment (sampled soil)"});
  q.insert(q.end(), {"Friction angle behind wall (deg)", "Unit weight behind wall", "Cohesion behind wall"});
  return q;
}

std::vector<demo::SampleFile> WallModel::sampleFiles() const {
  demo::SampleFile cap{".cap", setup_.dumpReact, {"wall reaction", "overturning moment"}};
  if (sampling()) cap.columns.insert(cap.columns.end(), {"Rankine reaction", "Rankine moment"});
  // The .sam file is written only when asked for and there are sample cells; row 1 in realise
  // gives it one line per cell.
  return {cap, {".sam", setup_.dumpSamp && sampling(), {"friction angle (degrees)", "unit weight", "cohesion"}}};
}

std::vector<demo::PictureFile> WallModel::pictures() const { return {demo::DisplacedMeshFile(setup_.mesh)}; }

WallModel::Average WallModel::averageOver(const demo::SoilValues& soil, const std::vector<std::size_t>& cells) const {
  Average a;
  for (std::size_t c : cells) {
    a.c += soil[c_][c];
    a.phi += soil[phi_][c];
    a.gamma += soil[gamma_][c];
  }
  double n = static_cast<double>(cells.size());
  return {a.c / n, a.phi / n, a.gamma / n};
}

void WallModel::realise(const demo::Realisation& r, demo::Results& out) {
  const Average behind = averageOver(r.soil, wedge_);
  const RankineEstimate est = ActiveRankine(behind.c, behind.phi, behind.gamma, height_);
  // picture receives the realisation but not these averages, so the friction angle is kept for it.
  lastPhi_ = behind.phi;
  if (est.reaction == 0) ++zeroReaction_;
  int q = 0;
  out.set(q++, est.reaction);
  out.set(q++, est.moment);
  if (sampling()) {
    const Average sampled = averageOver(r.soil, sampleCells_);
    const RankineEstimate rs = ActiveRankine(sampled.c, sampled.phi, sampled.gamma, height_);
    out.set(q++, rs.reaction);
    out.set(q++, rs.moment);
    // Row 1 uses the .sam order phi, gamma, c, not the c, phi, gamma order of Average.
    out.row(0, {est.reaction, est.moment, rs.reaction, rs.moment});
    for (std::size_t c : sampleCells_) out.row(1, {r.soil[phi_][c], r.soil[gamma_][c], r.soil[c_][c]});
  } else {
    out.row(0, {est.reaction, est.moment});
  }
  out.set(q++, behind.phi);
  out.set(q++, behind.gamma);
  out.set(q++, behind.c);
  if (r.number == 1) {
    out.debug(strformat("Debug: %zu cells behind the wall", wedge_.size()));
    out.debug(strformat("Debug: realization 1 behind the wall: c = %g, phi = %g deg, gamma = %g, Ka = %g", behind.c,
                        behind.phi, behind.gamma, est.ka));
  }
}

// The soil wedge behind the wall drawn leaning towards the wall, which is
// drawn moved away from the soil: a schematic, not computed displacements.
std::string WallModel::picture(int, const demo::Realisation& r) {
  const demo::Grid& g = in_->grid;
  const double wallHeight = depth_ * g.dy;
  const double wedgeTan = std::tan((45.0 - lastPhi_ / 2) * std::numbers::pi / 180.0);
  const double shift = 0.8 * std::min(g.dx, g.dy);  // the wall's movement, in mesh units
  // Each node above the wall's foot moves left by an amount that falls linearly from shift at the
  // wall to 0 at the wedge width (H − d) tan(45 − phi/2). With H = 2, phi = 30 and d = 0 that
  // width is about 1.15, so a node at x = 0.5 moves 0.57 × shift. A zero width moves the wall
  // column alone.
  auto node = [&](int i, int j) {
    double x = i * g.dx, d = j * g.dy, u = 0;
    if (d < wallHeight) {
      double wedge = (wallHeight - d) * wedgeTan;
      u = wedge > 0 ? shift * std::max(0.0, 1.0 - x / wedge) : (i == 0 ? shift : 0.0);
    }
    return demo::MeshPoint{x - u, d};
  };
  const std::string caption = strformat(
      "Displaced mesh of realization %d: schematic Rankine wedge, not a finite-element solution", r.number);
  demo::MeshPicture pic(g, setup_.mesh.plotWidth, in_->jobTitle, caption);
  pic.drawCells(node, demo::BackgroundShading(*in_, r), setup_.mesh.showMesh);
  // The wall is drawn from the page positions of its displaced top and foot nodes, 0.12 page units
  // wide on the side away from the soil.
  auto top = pic.toPage(node(0, 0)), foot = pic.toPage(node(0, depth_));
  pic.page().box(top.first - 0.12, foot.second, top.first, top.second, true, 0.2, true);
  return pic.finish();
}

Block WallModel::closingLines() const {
  return {strformat("Wall height H = %d x %g = %g; realizations with no active thrust: %ld", depth_, in_->grid.dy,
                    height_, zeroReaction_)};
}

}  // namespace korvel::stwall2d
