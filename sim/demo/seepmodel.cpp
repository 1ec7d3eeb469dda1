// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/seepmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dataline.h"
#include "demo/postscript.h"

namespace korvel::demo {

namespace {
constexpr double kUnitWeightWater = 9.81;  // kN/m^3
constexpr double kHeadDrop = 1.0;          // unit head difference across the walls
}  // namespace

// A wall unused by the walls count contributes 0 and is skipped by nc > 0. For example ny = 20 and
// dy = 0.5 give a depth of 10, and nc1 = 20 gives 10 >= 10, so the error is added.
void SeepModel::checkInput(const demo::EngineInput& in, demo::Block& errors) const {
  const double depth = in.grid.ny * in.grid.dy;
  for (int nc : {setup_.walls >= 1 ? setup_.nc1 : 0, setup_.walls >= 2 ? setup_.nc2 : 0})
    if (nc * in.grid.dy >= depth && nc > 0)
      errors.push_back("Error: a wall reaches through the whole soil depth; no flow is possible.");
}

// The order here is the order of realise's out.set indices. With one wall the indices are flow 0,
// exit gradient 1, then the four conductivities 2 to 5.
std::vector<std::string> SeepModel::quantities() const {
  std::vector<std::string> q = {"Flow rate"};
  if (setup_.walls >= 1) q.push_back("Exit gradient");
  if (setup_.walls >= 2) q.push_back("Uplift force");
  for (const char* c : {"Block conductivity", "Arithmetic average conductivity", "Geometric average conductivity",
                        "Harmonic average conductivity"})
    q.push_back(c);
  return q;
}

// The exit nodes are the columns nx2 with one wall and nx3 with two, kept within 1 to 4. For
// example nx3 = 10 gives 4 nodes, and nx3 = 0 still gives 1.
int SeepModel::exitNodes() const {
  if (setup_.walls <= 0) return 0;
  return std::max(1, std::min(4, setup_.walls == 1 ? setup_.nx2 : setup_.nx3));
}

// The three files keep this order because realise writes rows 0, 1 and 2 into .flo, .cnd and .grd.
// Each column list must match the length of the row realise builds for that file.
std::vector<demo::SampleFile> SeepModel::sampleFiles() const {
  demo::SampleFile flo{".flo", setup_.outputFlow, {"flow rate"}};
  if (setup_.walls >= 1) flo.columns.push_back("exit gradient");
  if (setup_.walls >= 2) flo.columns.push_back("uplift force");
  demo::SampleFile cnd{".cnd", setup_.outputBlock || setup_.outputAve, {}};
  if (setup_.outputBlock) cnd.columns.push_back("block conductivity");
  if (setup_.outputAve)
    cnd.columns.insert(cnd.columns.end(), {"arithmetic average", "geometric average", "harmonic average"});
  demo::SampleFile grd{".grd", setup_.outputExit && setup_.walls >= 1, {}};
  for (int k = 0; k < exitNodes(); ++k) grd.columns.push_back(strformat("exit gradient at node %d", k));
  return {flo, cnd, grd};
}

// One picture, drawn only when the setup's flownet flag is on.
std::vector<demo::PictureFile> SeepModel::pictures() const { return {{".net", "flownet", setup_.flownet, 1}}; }

// Worked example: nx = 60, dx = 1, ny = 20, dy = 1 and one wall with nc1 = 5 give L = 60, T = 20,
// d = 5 and a lengthening of 10. So q = kEff * 15 / 70 * depthScale, and the exit gradient is 1 /
// (pi * 5) = 0.0637.
SeepModel::Flow SeepModel::FlowOf(double kEff) const {
  const demo::Grid& g = in_->grid;
  const double dy = g.dy, length = g.nx * g.dx, depth = g.ny * dy;
  Flow f;
  // d ends as the deeper wall's depth, while lengthening adds twice each wall's depth.
  double d = 0, lengthening = 0;
  if (setup_.walls >= 1) {
    d = setup_.nc1 * dy;
    lengthening = 2 * d;
  }
  if (setup_.walls >= 2) {
    d = std::max(d, setup_.nc2 * dy);
    lengthening += 2 * setup_.nc2 * dy;
  }
  // The max with 0 keeps q at zero rather than negative when a wall is as deep as the block.
  f.q = kEff * kHeadDrop * std::max(depth - d, 0.0) / (length + lengthening) * setup_.depthScale;
  if (setup_.walls >= 1) {
    // The exit gradient uses the last wall's depth. A zero depth gives 0 instead of a division by
    // zero.
    const double last = (setup_.walls >= 2 ? setup_.nc2 : setup_.nc1) * dy;
    f.exitGradient = last > 0 ? kHeadDrop / (std::numbers::pi * last) : 0;
  }
  // Uplift acts on the gap of nx2 columns between the two walls, under half the head drop.
  if (setup_.walls >= 2) f.uplift = kUnitWeightWater * (kHeadDrop / 2) * setup_.nx2 * g.dx * setup_.depthScale;
  return f;
}

// Only soil property 0 is read, as the logarithm of conductivity; uniform uses just the first
// cell. For example logs {0, ln 4} give a geometric mean of 2, an arithmetic mean of 2.5 and a
// harmonic mean of 2 / 1.25 = 1.6.
void SeepModel::realise(const demo::Realisation& r, demo::Results& out) {
  const std::vector<double>& lnk = r.soil[0];
  const std::size_t cells = setup_.uniform ? 1 : lnk.size();
  double sumLog = 0, sum = 0, sumInverse = 0;
  for (std::size_t c = 0; c < cells; ++c) {
    sumLog += lnk[c];
    sum += std::exp(lnk[c]);
    sumInverse += std::exp(-lnk[c]);
  }
  const double n = static_cast<double>(cells);
  const double geometric = std::exp(sumLog / n), arithmetic = sum / n, harmonic = n / sumInverse;
  const Flow f = FlowOf(geometric);
  int q = 0;
  out.set(q++, f.q);
  if (setup_.walls >= 1) out.set(q++, f.exitGradient);
  if (setup_.walls >= 2) out.set(q++, f.uplift);
  // These fill the four conductivity quantities in order; the block conductivity is given the
  // geometric mean.
  for (double v : {geometric, arithmetic, geometric, harmonic}) out.set(q++, v);
  std::vector<double> flo = {f.q};
  if (setup_.walls >= 1) flo.push_back(f.exitGradient);
  if (setup_.walls >= 2) flo.push_back(f.uplift);
  out.row(0, flo);
  std::vector<double> cnd;
  if (setup_.outputBlock) cnd.push_back(geometric);
  if (setup_.outputAve)
    for (double v : {arithmetic, geometric, harmonic}) cnd.push_back(v);
  // Row 1 is written only when a .cnd column is on, which matches that file's enabled flag.
  if (!cnd.empty()) out.row(1, cnd);
  // The exit gradient falls off with the distance from the wall.
  std::vector<double> grd;
  // Node k gets the gradient divided by 1, 1.5, 2 and 2.5 for k = 0 to 3.
  for (int k = 0; k < exitNodes(); ++k) grd.push_back(f.exitGradient / (1.0 + 0.5 * k));
  if (!grd.empty()) out.row(2, grd);
}

// A schematic of the block and its walls with straight equipotentials: a
// picture for trying the viewer, not a computed flownet.
std::string SeepModel::picture(int, const demo::Realisation& r) {
  const demo::Grid& g = in_->grid;
  // A non-positive width falls back to 4.
  const double width = setup_.flownetWidth > 0 ? setup_.flownetWidth : 4.0;
  const double length = g.nx * g.dx, depth = g.ny * g.dy;
  // The 1e-9 floor keeps a zero-length block from dividing by zero.
  const double scale = width / std::max(length, 1e-9);
  const double x0 = 0.5, y0 = 1.0, height = depth * scale;
  demo::PostScriptPage page(in_->jobTitle, width + 1.0, height + 2.0);
  page.lineWidth(1.0);
  page.box(x0, y0, x0 + width, y0 + height, false, 1.0, true);
  // Each wall is a thick line from the top surface down nc elements, after which the line width
  // returns to 1.
  auto wallAt = [&](double x, int nc) {
    std::pair<double, double> pts[] = {{x0 + x * scale, y0 + height},
                                       {x0 + x * scale, y0 + height - nc * g.dy * scale}};
    page.lineWidth(3.0);
    page.polyline(pts);
    page.lineWidth(1.0);
  };
  if (setup_.walls >= 1) wallAt(setup_.nx1 * g.dx, setup_.nc1);
  if (setup_.walls >= 2) wallAt((setup_.nx1 + setup_.nx2) * g.dx, setup_.nc2);
  page.dash(2, 2);
  // Nine dashed verticals are drawn at the tenths of the width; dash(0, 0) afterwards restores
  // solid lines.
  for (int k = 1; k < 10; ++k) {
    const double x = x0 + width * k / 10.0;
    std::pair<double, double> pts[] = {{x, y0}, {x, y0 + height}};
    page.polyline(pts);
  }
  page.dash(0, 0);
  if (setup_.showTitles)
    page.text(x0 + width / 2, y0 + height + 0.4, 10, 0, demo::Align::Centre,
              strformat("Flownet of realization %d: demo schematic, not a finite-element solution", r.number));
  return page.finish();
}

}  // namespace korvel::demo
