// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stsink2d/demo/sinkmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/dataline.h"
#include "demo/meshplot.h"

namespace korvel::stsink2d {

using demo::Block;

// Settlement of a strip of width b under pressure q: q*b*(1-v^2)*influence/e. For q = 100, b = 2,
// v = 0.3, influence 1 and e = 10000 it gives 0.0182.
double StripSettlement(double q, double b, double v, double influence, double e) {
  return q * b * (1 - v * v) * influence / e;
}

// Fraction of a strip's settlement felt at distance d from its edge: 1 on or inside the strip,
// else b/(b+2d); with b = 2 and d = 1 it is 0.5.
double SpreadFactor(double b, double d) { return d <= 0 ? 1.0 : b / (b + 2 * d); }

namespace {

// "Error: rigid footing #2: ..." for a strip whose nodes do not run left to
// right within the surface.
void CheckStrips(const std::vector<StripLoad>& strips, const char* what, int lastNode, Block& errors) {
  // A strip must lie within surface nodes 1 to lastNode with right above left, so a strip from
  // node 3 to node 3 is rejected; messages number strips from 1.
  for (std::size_t k = 0; k < strips.size(); ++k) {
    const StripLoad& s = strips[k];
    if (s.left < 1 || s.right > lastNode || s.right <= s.left)
      errors.push_back(
          strformat("Error: %s #%zu: its nodes %d to %d must run left to right within the surface "
                    "nodes 1 to %d.",
                    what, k + 1, s.left, s.right, lastNode));
  }
}

}  // namespace

// Every problem is pushed onto errors rather than stopping at the first. The tests are negated, so
// a NaN modulus or Poisson's ratio also fails.
void SinkModel::checkInput(const demo::EngineInput& in, Block& errors) const {
  if (!(setup_.modulusMean > 0)) errors.push_back("Error: the elastic modulus mean must be above 0.");
  if (!(setup_.poisson >= 0 && setup_.poisson < 0.5))
    errors.push_back(strformat("Error: Poisson's ratio must be at least 0 and below 0.5 (%g given).", setup_.poisson));
  if (setup_.footings.empty() && setup_.distributed.empty() && setup_.lines.empty())
    errors.push_back("Error: no loads are given.");
  const int lastNode = in.grid.nx + 1;
  CheckStrips(setup_.footings, "rigid footing", lastNode, errors);
  CheckStrips(setup_.distributed, "distributed load", lastNode, errors);
  for (std::size_t k = 0; k < setup_.lines.size(); ++k) {
    const int node = setup_.lines[k].node;
    if (node < 1 || node > lastNode)
      errors.push_back(
          strformat("Error: line load #%zu: node %d is not a surface node (1 to %d).", k + 1, node, lastNode));
  }
}

double SinkModel::NodeX(int node) const { return (node - 1) * in_->grid.dx; }

// Collects the columns whose centres fall in [x0, x1], down to twice the width rounded to whole
// rows within 1 to ny. With dx = dy = 0.5, x0 = 1 and x1 = 2, columns 2 and 3 qualify and depth 2
// gives 4 rows, 8 cells.
std::vector<std::size_t> SinkModel::ZoneBelow(double x0, double x1) const {
  const demo::Grid& g = in_->grid;
  std::vector<int> columns;
  for (int i = 0; i < g.nx; ++i) {
    const double centre = (i + 0.5) * g.dx;
    if (centre >= x0 && centre <= x1) columns.push_back(i);
  }
  // A strip too narrow to hold any column centre falls back to the one column under its midpoint,
  // so the column list is never empty.
  if (columns.empty()) columns.push_back(std::clamp(static_cast<int>(std::floor((x0 + x1) / 2 / g.dx)), 0, g.nx - 1));
  const double depth = 2 * (x1 - x0);
  const int rows = std::clamp(static_cast<int>(std::floor(depth / g.dy + 0.5)), 1, g.ny);
  std::vector<std::size_t> cells;
  for (int j = 0; j < rows; ++j)
    for (int i : columns) cells.push_back(g.cell(i, j));
  return cells;
}

// Must run before realise and picture; the pointer kept in in_ is read by those calls, so the
// input has to outlive them. Footings, distributed loads and line loads become strips in that
// order, each zone worked out once here.
void SinkModel::prepare(const demo::EngineInput& in, std::vector<Block>& warnings) {
  in_ = &in;
  const demo::Grid& g = in.grid;
  auto strip = [&](const std::string& name, double x0, double x1, double pressure, double influence, bool rigid) {
    strips_.push_back({name, x0, x1, pressure, influence, rigid, ZoneBelow(x0, x1)});
  };
  for (std::size_t k = 0; k < setup_.footings.size(); ++k) {
    const StripLoad& f = setup_.footings[k];
    strip(strformat("rigid footing %zu", k + 1), NodeX(f.left), NodeX(f.right), f.load, kRigidInfluence, true);
  }
  for (std::size_t k = 0; k < setup_.distributed.size(); ++k) {
    const StripLoad& u = setup_.distributed[k];
    strip(strformat("distributed load %zu", k + 1), NodeX(u.left), NodeX(u.right), u.load, kFlexibleInfluence, false);
  }
  // A line load acts on a strip of two elements round its node.
  for (std::size_t k = 0; k < setup_.lines.size(); ++k) {
    const NodeLoad& l = setup_.lines[k];
    const double x = NodeX(l.node);
    // The load becomes a pressure of load/(2*dx) over width 2*dx, and StripSettlement multiplies
    // by the width again, so q*b is the line load. With load 10 and dx = 0.5 the pressure is 10.
    strip(strformat("line load %zu", k + 1), x - g.dx, x + g.dx, l.load / (2 * g.dx), kLineInfluence, false);
  }

  // Settlement nodes off the surface are moved to its nearest end.
  const int lastNode = g.nx + 1;
  // Nodes, and each end of a pair, are clamped into 1 to lastNode; the heading is added only when
  // some node moved. With lastNode 11, node 0 becomes 1 and node 15 becomes 11.
  Block moved;
  auto within = [&](int node) {
    const int n = std::clamp(node, 1, lastNode);
    if (n != node) moved.push_back(strformat("  node %d moved to %d", node, n));
    return n;
  };
  for (int node : setup_.setNodes) nodes_.push_back(within(node));
  for (auto [a, b] : setup_.difPairs) pairs_.emplace_back(within(a), within(b));
  if (!moved.empty()) {
    moved.insert(moved.begin(), strformat("Warning: settlement nodes outside the surface (nodes 1 to %d):", lastNode));
    warnings.push_back(moved);
  }

  // The effective modulus below a node: over a zone as wide as the load
  // nearest to it.
  for (int node : nodes_) {
    const double x = NodeX(node);
    // width keeps 2*dx only when strips_ is empty; otherwise it takes the width of the strip
    // nearest the node.
    double width = 2 * g.dx, nearest = std::numeric_limits<double>::infinity();
    for (const Strip& s : strips_) {
      // Distance from the node to the strip, 0 when the node lies within it; the strict < makes
      // the first of equally near strips win.
      const double d = std::max({0.0, s.x0 - x, x - s.x1});
      if (d < nearest) {
        nearest = d;
        width = s.x1 - s.x0;
      }
    }
    nodeZones_.push_back(ZoneBelow(x - width / 2, x + width / 2));
  }
}

// These names must follow the order in which realise calls out.set: largest settlement, each
// footing, node and pair settlements, then moduli and averages, each group under its flag.
std::vector<std::string> SinkModel::quantities() const {
  std::vector<std::string> q = {"Largest surface settlement"};
  for (std::size_t k = 0; k < setup_.footings.size(); ++k) q.push_back(strformat("Settlement of footing %zu", k + 1));
  if (setup_.outputs.outputSettle) {
    for (int node : nodes_) q.push_back(strformat("Settlement at node %d", node));
    for (auto [a, b] : pairs_) q.push_back(strformat("Differential settlement %d-%d", a, b));
  }
  if (setup_.outputs.outputBlock)
    for (int node : nodes_) q.push_back(strformat("Effective modulus below node %d", node));
  if (setup_.outputs.outputAve) q.insert(q.end(), demo::kAverageQuantities.begin(), demo::kAverageQuantities.end());
  return q;
}

// The set and dif names are built whatever outputSettle says, and all three lists follow the same
// order realise uses for its rows.
std::vector<demo::SampleFile> SinkModel::sampleFiles() const {
  std::vector<std::string> set, dif, mod;
  for (int node : nodes_) set.push_back(strformat("settlement at node %d", node));
  for (auto [a, b] : pairs_) dif.push_back(strformat("settlement at node %d minus settlement at node %d", a, b));
  if (setup_.outputs.outputBlock)
    for (int node : nodes_) mod.push_back(strformat("effective modulus below node %d", node));
  if (setup_.outputs.outputAve) mod.insert(mod.end(), demo::kAverageColumns.begin(), demo::kAverageColumns.end());
  return demo::SettlementFiles(setup_.outputs, std::move(set), std::move(dif), std::move(mod));
}

std::vector<demo::PictureFile> SinkModel::pictures() const { return {demo::DisplacedMeshPlot(setup_.outputs)}; }

// Geometric mean of the modulus: exp of the mean of the logs. Every zone comes from ZoneBelow,
// which gives at least one cell when ny is at least 1, so the division is not by zero.
double SinkModel::GeometricMean(const std::vector<double>& logE, const std::vector<std::size_t>& cells) const {
  double sum = 0;
  for (std::size_t c : cells) sum += logE[c];
  return std::exp(sum / static_cast<double>(cells.size()));
}

// Superposes the strips: each strip's settlement, with its modulus averaged over its zone, is
// added to every node i (at x = i*dx), scaled by SpreadFactor of that node's distance from the
// strip.
std::vector<double> SinkModel::Surface(const std::vector<double>& logE) {
  const demo::Grid& g = in_->grid;
  std::vector<double> surface(static_cast<std::size_t>(g.nx) + 1, 0.0);
  for (const Strip& s : strips_) {
    const double width = s.x1 - s.x0;
    const double settlement =
        StripSettlement(s.pressure, width, setup_.poisson, s.influence, GeometricMean(logE, s.zone));
    for (int i = 0; i <= g.nx; ++i) {
      const double x = i * g.dx;
      surface[static_cast<std::size_t>(i)] += settlement * SpreadFactor(width, std::max({0.0, s.x0 - x, x - s.x1}));
    }
  }
  return surface;
}

// Needs prepare first. largest_ keeps the largest surface settlement over the realisations seen so
// far, for closingLines.
void SinkModel::realise(const demo::Realisation& r, demo::Results& out) {
  const std::vector<double>& logE = r.soil[0];
  surface_ = Surface(logE);
  auto at = [this](int node) { return surface_[static_cast<std::size_t>(node - 1)]; };
  const double largest = *std::max_element(surface_.begin(), surface_.end());
  largest_ = std::max(largest_, largest);

  int q = 0;
  out.set(q++, largest);
  // A rigid footing settles as its middle node.
  for (const StripLoad& f : setup_.footings) out.set(q++, at((f.left + f.right) / 2));
  if (setup_.outputs.outputSettle) {
    std::vector<double> set, dif;
    for (int node : nodes_) set.push_back(at(node));
    for (auto [a, b] : pairs_) dif.push_back(at(a) - at(b));
    for (double v : set) out.set(q++, v);
    for (double v : dif) out.set(q++, v);
    // Rows 0 and 1 are filled only under outputSettle. Row 2 is always written, and is empty when
    // neither outputBlock nor outputAve is set.
    out.row(0, set);
    out.row(1, dif);
  }
  std::vector<double> mod;
  if (setup_.outputs.outputBlock)
    for (const auto& zone : nodeZones_) mod.push_back(GeometricMean(logE, zone));
  if (setup_.outputs.outputAve) {
    const std::array<double, 3> averages = demo::FieldAverages(logE);
    mod.insert(mod.end(), averages.begin(), averages.end());
  }
  for (double v : mod) out.set(q++, v);
  out.row(2, mod);

  if (r.number == 1) {
    for (const Strip& s : strips_)
      out.debug(strformat("Debug: %s from x = %g to %g, pressure %g, modulus averaged over %zu cells", s.name.c_str(),
                          s.x0, s.x1, s.pressure, s.zone.size()));
  }
}

// The mesh with each node moved by the surface settlement above it, fading
// linearly to the fixed base, and sideways by Poisson's ratio times the
// slope of the settlement: a schematic, not computed displacements.
std::string SinkModel::picture(int, const demo::Realisation& r) {
  const demo::Grid& g = in_->grid;
  const double depth = g.ny * g.dy;
  // Settlement slope at node i by central difference, one-sided at the ends: node 0 uses nodes 0
  // and 1 over one dx.
  auto slope = [&](int i) {
    const int a = std::max(i - 1, 0), b = std::min(i + 1, g.nx);
    return (surface_[static_cast<std::size_t>(b)] - surface_[static_cast<std::size_t>(a)]) / ((b - a) * g.dx);
  };
  auto node = [&](int i, int j) {
    // fade is 1 at the surface and 0 at the base (j = ny), so the base nodes stay fixed. The
    // sideways shift u is also 0 at the surface, where d is 0.
    const double d = j * g.dy, fade = 1 - d / depth;
    const double v = surface_[static_cast<std::size_t>(i)] * fade;
    const double u = setup_.poisson * slope(i) * d * fade;
    return demo::MeshPoint{i * g.dx + setup_.outputs.xMag * u, d + setup_.outputs.yMag * v};
  };
  const std::string title = setup_.outputs.showTitles ? in_->jobTitle : std::string();
  const std::string caption = setup_.outputs.showTitles
                                  ? strformat(
                                        "Displaced mesh of realization %d (magnified %g x %g): closed-form strip "
                                        "settlements, not a finite-element solution",
                                        r.number, setup_.outputs.xMag, setup_.outputs.yMag)
                                  : std::string();
  demo::MeshPicture pic(g, setup_.outputs.plotWidth, title, caption);
  const demo::Shading shading{setup_.outputs.showLogMod ? &r.soil[0] : nullptr, false, "log-elastic modulus"};
  pic.drawCells(node, shading, true);

  // The loads above the displaced surface: footings as blocks, distributed
  // loads as a bar, line loads as a tick.
  demo::PostScriptPage& page = pic.page();
  auto surfaceAt = [&](double x) {
    const int i = std::clamp(static_cast<int>(std::lround(x / g.dx)), 0, g.nx);
    return pic.toPage(node(i, 0));
  };
  page.grey(0);
  for (const Strip& s : strips_) {
    const auto left = surfaceAt(s.x0), right = surfaceAt(s.x1);
    // Rigid footings are drawn taller than the other loads: 0.12 above the higher end point
    // against 0.06.
    const double top = std::max(left.second, right.second) + (s.rigid ? 0.12 : 0.06);
    if (s.rigid) {
      page.box(left.first, std::min(left.second, right.second), right.first, top, true, 0.2, true);
    } else {
      const std::pair<double, double> bar[] = {{left.first, top}, {right.first, top}};
      page.polyline(bar);
      for (double x : {left.first, right.first}) {
        const std::pair<double, double> tick[] = {{x, top}, {x, top - 0.06}};
        page.polyline(tick);
      }
    }
  }
  if (setup_.outputs.showDimen) {
    const double bottom = pic.toPage({0, depth}).second;
    page.text(pic.toPage({g.nx * g.dx / 2, 0}).first, bottom - 0.2, 8, 0, demo::Align::Centre,
              strformat("%d x %d elements of %g x %g: %g wide, %g deep", g.nx, g.ny, g.dx, g.dy, g.nx * g.dx, depth));
  }
  return pic.finish();
}

Block SinkModel::closingLines() const {
  return {
      strformat("Loads: %zu rigid footings, %zu distributed loads, %zu line loads; largest settlement of any "
                "realization %g",
                setup_.footings.size(), setup_.distributed.size(), setup_.lines.size(), largest_)};
}

}  // namespace korvel::stsink2d
