// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stsink3d/demo/sinkmodel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/dataline.h"
#include "demo/meshplot.h"
#include "field/generator.h"

namespace korvel::stsink3d {

using demo::Block;

// Example: q = 1, B = L = 0.5, v = 0.3 and e = 1 give 1 × 0.5 × 0.91 × 0.85 = 0.38675. A smaller e
// gives a proportionally larger settlement.
double RectangleSettlement(double q, double b, double l, double v, double e) {
  return q * std::sqrt(b * l) * (1 - v * v) * kRigidInfluence / e;
}

// Appends one message per fault and leaves the run decision to the caller. Written as !(a && b),
// the Poisson test also rejects a NaN ratio, since every comparison with NaN is false.
void SinkModel::checkInput(const demo::EngineInput& in, Block& errors) const {
  if (!(setup_.poisson >= 0 && setup_.poisson < 0.5))
    errors.push_back(strformat("Error: Poisson's ratio must be at least 0 and below 0.5 (%g given).", setup_.poisson));
  if (setup_.footings.empty()) errors.push_back("Error: no rigid footings are given.");
  // Surface nodes run from 1 to elements + 1 along each axis. A footing needs at least one element
  // in x and in y, so End must exceed Start.
  const int lastX = in.grid.nx + 1, lastY = in.grid.ny + 1;
  for (std::size_t k = 0; k < setup_.footings.size(); ++k) {
    const FootingLoad& f = setup_.footings[k];
    if (f.xStart < 1 || f.xEnd > lastX || f.xEnd <= f.xStart || f.yStart < 1 || f.yEnd > lastY || f.yEnd <= f.yStart)
      errors.push_back(
          strformat("Error: rigid footing #%zu: its nodes must run upwards within the surface nodes 1 to "
                    "%d in x and 1 to %d in y.",
                    k + 1, lastX, lastY));
  }
}

// Keeps a pointer to the input, which picture reads later, so the input must outlive the model.
// Nothing else fills footings_, so the counts in quantities, sampleFiles and closingLines come
// from this call.
void SinkModel::prepare(const demo::EngineInput& in, std::vector<Block>&) {
  in_ = &in;
  const demo::Grid& g = in.grid;
  for (const FootingLoad& f : setup_.footings) {
    // Converts node numbers to distances from the first node. Example: nodes 18 to 24 with dx =
    // 0.05 give x0 = 0.85 and x1 = 1.15.
    Footing ft{(f.xStart - 1) * g.dx, (f.xEnd - 1) * g.dx, (f.yStart - 1) * g.dy, (f.yEnd - 1) * g.dy, {}, 0};
    const double b = std::min(ft.x1 - ft.x0, ft.y1 - ft.y0);
    // Sets the averaging depth to twice the footing's shorter side, in element layers. Example: B
    // = 0.3 and dz = 0.05 give 12 layers. The clamp keeps at least one layer and no more than nz.
    const int layers = std::clamp(static_cast<int>(std::lround(2 * b / g.dz)), 1, g.nz);
    for (int k = 0; k < layers; ++k)
      for (int j = f.yStart - 1; j < f.yEnd - 1; ++j)
        for (int i = f.xStart - 1; i < f.xEnd - 1; ++i) ft.zone.push_back(g.cell(i, j, k));
    footings_.push_back(std::move(ft));
  }
}

// The order here must match the order of the out.set calls in realise. For two footings with every
// flag on, the quantities are the largest settlement, two settlements, one difference (1-2), two
// moduli, then the averages.
std::vector<std::string> SinkModel::quantities() const {
  std::vector<std::string> q = {"Largest footing settlement"};
  const std::size_t n = footings_.size();
  if (setup_.outputs.outputSettle) {
    for (std::size_t k = 0; k < n; ++k) q.push_back(strformat("Settlement of footing %zu", k + 1));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) q.push_back(strformat("Differential settlement %zu-%zu", i + 1, j + 1));
  }
  if (setup_.outputs.outputBlock)
    for (std::size_t k = 0; k < n; ++k) q.push_back(strformat("Effective modulus under footing %zu", k + 1));
  if (setup_.outputs.outputAve) q.insert(q.end(), demo::kAverageQuantities.begin(), demo::kAverageQuantities.end());
  return q;
}

// The settlement and difference columns are always built; SettlementFiles receives the output
// flags with them. The .mod columns appear only for the flags that ask for them, in the order
// realise pushes them.
std::vector<demo::SampleFile> SinkModel::sampleFiles() const {
  std::vector<std::string> set, dif, mod;
  const std::size_t n = footings_.size();
  for (std::size_t k = 0; k < n; ++k) set.push_back(strformat("settlement of footing %zu", k + 1));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      dif.push_back(strformat("settlement of footing %zu minus settlement of footing %zu", i + 1, j + 1));
  if (setup_.outputs.outputBlock)
    for (std::size_t k = 0; k < n; ++k) mod.push_back(strformat("effective modulus under footing %zu", k + 1));
  if (setup_.outputs.outputAve) mod.insert(mod.end(), demo::kAverageColumns.begin(), demo::kAverageColumns.end());
  return demo::SettlementFiles(setup_.outputs, std::move(set), std::move(dif), std::move(mod));
}

std::vector<demo::PictureFile> SinkModel::pictures() const { return {demo::DisplacedMeshPlot(setup_.outputs)}; }

// Superposes every footing's last settlement. Each footing contributes in full at points over it,
// and its share decays with d, the distance to its rectangle. Example: size 0.3 and d = 0.15 give
// a factor of 0.3 / 0.6 = 0.5.
double SinkModel::SurfaceAt(double x, double y) const {
  double s = 0;
  for (const Footing& f : footings_) {
    const double dx = std::max({0.0, f.x0 - x, x - f.x1}), dy = std::max({0.0, f.y0 - y, y - f.y1});
    const double d = std::hypot(dx, dy), size = std::sqrt((f.x1 - f.x0) * (f.y1 - f.y0));
    s += f.settlement * size / (size + 2 * d);
  }
  return s;
}

// Reads only soil property 0, the log-modulus field.
void SinkModel::realise(const demo::Realisation& r, demo::Results& out) {
  const std::vector<double>& logE = r.soil[0];
  std::vector<double> set, dif, mod;
  for (std::size_t k = 0; k < footings_.size(); ++k) {
    Footing& f = footings_[k];
    double sum = 0;
    for (std::size_t c : f.zone) sum += logE[c];
    // Takes the geometric mean of the modulus over the footing's block, as exp of the mean log
    // value.
    const double eff = std::exp(sum / static_cast<double>(f.zone.size()));
    const FootingLoad& load = setup_.footings[k];
    // Each footing's load from a stream of its own (a normal variate).
    field::NormalStream stream(r.seed, static_cast<std::uint64_t>(r.number), demo::kModelStreams + k);
    // The stream depends on the seed, the realisation number and the footing index, so each
    // footing's pressure can be reproduced and does not depend on how many variates the other
    // footings draw.
    const double q = load.mean + load.sd * stream.nextNormal();
    f.settlement = RectangleSettlement(q, f.x1 - f.x0, f.y1 - f.y0, setup_.poisson, eff);
    set.push_back(f.settlement);
    if (setup_.outputs.outputBlock) mod.push_back(eff);
  }
  for (std::size_t i = 0; i < set.size(); ++i)
    for (std::size_t j = i + 1; j < set.size(); ++j) dif.push_back(set[i] - set[j]);
  if (setup_.outputs.outputAve) {
    const std::array<double, 3> averages = demo::FieldAverages(logE);
    mod.insert(mod.end(), averages.begin(), averages.end());
  }
  const double largest = set.empty() ? 0 : *std::max_element(set.begin(), set.end());
  // Holds the running maximum over all realisations for closingLines. It starts at 0.
  largest_ = std::max(largest_, largest);

  // q advances in the same order as quantities lists the names. Rows 0, 1 and 2 feed the .set,
  // .dif and .mod files; the first two are filled only when settlement output is on.
  int q = 0;
  out.set(q++, largest);
  if (setup_.outputs.outputSettle) {
    for (double v : set) out.set(q++, v);
    for (double v : dif) out.set(q++, v);
    out.row(0, set);
    out.row(1, dif);
  }
  for (double v : mod) out.set(q++, v);
  out.row(2, mod);
  if (r.number == 1)
    for (std::size_t k = 0; k < footings_.size(); ++k)
      out.debug(strformat("Debug: footing %zu, modulus averaged over %zu cells", k + 1, footings_[k].zone.size()));
}

// One node plane of the mesh, each node moved down by the surface
// settlement above it, fading linearly to the fixed base: a schematic, not
// computed displacements. A plane across z is drawn in plan, undisplaced.
std::string SinkModel::picture(int, const demo::Realisation& r) {
  // in_ comes from prepare, so prepare must run before this.
  const demo::Grid& g = in_->grid;
  const demo::Axis axis = setup_.meshAxis;
  // Node planes run from 1 to elements + 1 along the axis, and the clamp keeps a stray index on
  // the mesh.
  const int index = std::clamp(setup_.meshIndex, 1, g.count(axis) + 1);
  demo::Grid plane;
  if (axis == demo::Axis::X)
    plane = {.nx = g.ny, .ny = g.nz, .dx = g.dy, .dy = g.dz};
  else if (axis == demo::Axis::Y)
    plane = {.nx = g.nx, .ny = g.nz, .dx = g.dx, .dy = g.dz};
  else
    plane = {.nx = g.nx, .ny = g.ny, .dx = g.dx, .dy = g.dy};
  // This is the plane's coordinate along its axis. It is used only for the x and y planes, because
  // the z case returns before reading it.
  const double fixed = (index - 1) * (axis == demo::Axis::X ? g.dx : g.dy);
  const double depth = g.nz * g.dz;
  auto node = [&](int i, int j) -> demo::MeshPoint {
    const double a = i * plane.dx, b = j * plane.dy;
    if (axis == demo::Axis::Z) return {a, b};
    const double s = axis == demo::Axis::X ? SurfaceAt(fixed, a) : SurfaceAt(a, fixed);
    // The offset is largest at the surface row (b = 0) and zero at the base (b = depth). Example:
    // yMag 10, s = 0.01, depth 1 and b = 0.25 give 0.1 × 0.75 = 0.075.
    return {a, b + setup_.outputs.yMag * s * (1 - b / depth)};
  };
  // The shading: the log-modulus of the plane's cells (the layer before the
  // node plane, or the first).
  std::vector<double> shade(static_cast<std::size_t>(plane.nx) * plane.ny);
  // Node plane index lies between cell layers index - 1 and index. Example: with 20 layers, node
  // plane 1 shades layer 0 and node plane 21 shades layer 19.
  const int layer = std::clamp(index - 1, 0, g.count(axis) - 1);
  for (int j = 0; j < plane.ny; ++j)
    for (int i = 0; i < plane.nx; ++i) {
      const std::size_t c = axis == demo::Axis::X   ? g.cell(layer, i, j)
                            : axis == demo::Axis::Y ? g.cell(i, layer, j)
                                                    : g.cell(i, j, layer);
      shade[plane.cell(i, j)] = r.soil[0][c];
    }
  // The axis's ordinal picks the letter for the caption.
  const char* names[] = {"x", "y", "z"};
  const std::string title = setup_.outputs.showTitles ? in_->jobTitle : std::string();
  const std::string caption =
      setup_.outputs.showTitles
          ? strformat("Realization %d, node plane %d across %s (magnified %g): demo estimate, not FE", r.number, index,
                      names[static_cast<int>(axis)], setup_.outputs.yMag)
          : std::string();
  demo::MeshPicture pic(plane, setup_.outputs.plotWidth, title, caption);
  const demo::Shading shading{setup_.outputs.showLogMod ? &shade : nullptr, false, "log-elastic modulus"};
  pic.drawCells(node, shading, true);
  if (setup_.outputs.showDimen) {
    // Places the size note 0.2 page units from the mesh's lower edge, centred on the mesh's width.
    const double bottom = pic.toPage({0, plane.ny * plane.dy}).second;
    pic.page().text(pic.toPage({plane.nx * plane.dx / 2, 0}).first, bottom - 0.2, 8, 0, demo::Align::Centre,
                    strformat("%d x %d x %d elements of %g x %g x %g", g.nx, g.ny, g.nz, g.dx, g.dy, g.dz));
  }
  return pic.finish();
}

// Reports the footing count and the maximum kept across all realisations.
Block SinkModel::closingLines() const {
  return {strformat("Loads: %zu rigid footings; largest footing settlement of any realization %g", footings_.size(),
                    largest_)};
}

}  // namespace korvel::stsink3d
