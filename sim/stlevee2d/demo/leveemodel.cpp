// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stlevee2d/demo/leveemodel.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/dataline.h"

namespace korvel::stlevee2d {

using demo::Block;

DupuitFlow DamFlow(const DamSection& dam, double k, double exitFactor) {
  DupuitFlow f;
  const double H = dam.height, s = dam.faceRun();
  const double meanWidth = (dam.top + dam.base) / 2;
  if (dam.drainWidth > 0) {
    f.exitHeight = 0;
    f.exitX = dam.base - dam.drainWidth;
    // The floor keeps the path positive when the drain is wider than the mean width: base 4.8, top
    // 1.2 and a drain 4.32 wide give 3.0 - 4.32 < 0, so 0.3 is used.
    f.pathLength = std::max(meanWidth - dam.drainWidth, 0.1 * meanWidth);
  } else {
    double a = 0;
    // With no run (the top as wide as the base, or wider) the exit height stays 0 at the
    // downstream toe.
    if (s > 0) {
      // Schaffernak: a = d / cos(b) - sqrt(d^2 / cos^2(b) - H^2 / sin^2(b)), b the downstream face's slope
      // angle, d the horizontal distance from the parabola's start to the downstream toe.
      const double beta = std::atan2(H, s);
      // The water's edge is at the top of the upstream face, x = s; the parabola starts 0.3 s back
      // from it, at 0.7 s from the upstream toe.
      const double d = dam.base - 0.7 * s;
      const double c = d / std::cos(beta);
      // H^2 / sin^2(b) equals H^2 + s^2 here, since sin(b) = H / sqrt(H^2 + s^2).
      const double disc = c * c - H * H / (std::sin(beta) * std::sin(beta));
      // With no positive discriminant c itself is taken; the clamp holds the scaled height between
      // the base and the crest, so an exitFactor above 1 raises the exit at most to H.
      a = std::clamp((disc > 0 ? c - std::sqrt(disc) : c) * exitFactor, 0.0, H);
    }
    f.exitHeight = a;
    // The downstream face rises H over a run of s, so height a lies a s / H in from the downstream
    // toe: 1.00 * 1.8 / 3.2, about 0.56, for the default section.
    f.exitX = s > 0 ? dam.base - a * s / H : dam.base;
    f.pathLength = meanWidth;
  }
  // With exit height 0 at a drain, the whole head H drives the flow.
  f.q = k * (H * H - f.exitHeight * f.exitHeight) / (2 * f.pathLength);
  return f;
}

// Upstream of x0, the top of the upstream face, the surface is at reservoir level; from there to
// exitX its square falls linearly, and past exitX it stays at the exit height. For the default
// section, midway between 1.8 and 4.24, it is sqrt(10.24 - 9.23 / 2), about 2.37.
double FreeSurfaceAt(const DamSection& dam, const DupuitFlow& flow, double x) {
  // x0 is floored at 0 for a section whose top is wider than its base.
  const double H = dam.height, x0 = std::max(dam.faceRun(), 0.0), h = flow.exitHeight;
  if (x <= x0) return H;
  // An exit at or upstream of x0 leaves no span to interpolate over, so the exit height is
  // returned.
  if (x >= flow.exitX || flow.exitX <= x0) return h;
  return std::sqrt(H * H - (H * H - h * h) * (x - x0) / (flow.exitX - x0));
}

// m2 gathers d times the distance from the updated mean. Adding 2 then 4 gives mean 2 and m2 0,
// then mean 3 and m2 2 * (4 - 3) = 2.
void LeveeModel::Welford::add(double x) {
  ++n;
  const double d = x - mean;
  mean += d / n;
  m2 += d * (x - mean);
}

// This is the sample SD over n - 1: with the values 2 and 4 it is sqrt(2), about 1.41, and it is 0
// before a second value arrives.
double LeveeModel::Welford::sd() const { return n > 1 ? std::sqrt(m2 / (n - 1)) : 0.0; }

void LeveeModel::checkInput(const demo::EngineInput&, Block& errors) const {
  const DamSection& d = setup_.dam;
  // The test !(x > 0) fails NaN as well as zero and negatives.
  if (!(d.top > 0) || !(d.base > 0) || !(d.height > 0))
    errors.push_back(strformat("Error: the dam's top width, base width and height must be positive (%g, %g, %g given).",
                               d.top, d.base, d.height));
  if (!(setup_.condMean > 0))
    errors.push_back(strformat("Error: the conductivity mean must be positive (%g given).", setup_.condMean));
}

// This keeps the engine input for later calls through in_ and alters setup_ itself, so every later
// call sees the clamped drain and nodes.
void LeveeModel::prepare(const demo::EngineInput& in, std::vector<Block>& warnings) {
  in_ = &in;
  DamSection& d = setup_.dam;
  if (d.drainWidth > 0.9 * d.base) {
    warnings.push_back({strformat("Warning: the drain (%g wide) reaches across the dam's base (%g); %g used.",
                                  d.drainWidth, d.base, 0.9 * d.base)});
    d.drainWidth = 0.9 * d.base;
  }
  // Nodes are the (nx + 1) by (ny + 1) element corners: nx 16 and ny 8 give 153, so a node 0
  // becomes 1 and a node 200 becomes 153.
  const int nodes = (in.grid.nx + 1) * (in.grid.ny + 1);
  Block moved;
  for (int& n : setup_.gradNodes) {
    const int kept = std::clamp(n, 1, nodes);
    if (kept != n) moved.push_back(strformat("  node %d taken as node %d", n, kept));
    n = kept;
  }
  if (!moved.empty()) {
    // The heading goes in front only when a node moved, so one warning lists every move.
    moved.insert(moved.begin(), strformat("Warning: gradient nodes outside the mesh (nodes 1 to %d):", nodes));
    warnings.push_back(moved);
  }
  // There are three accumulators a node, in the order realise fills them and statisticsMap reads
  // them; they stay empty when the statistics are off.
  if (setup_.gradStats) nodeStats_.assign(static_cast<std::size_t>(3 * nodes), {});
}

std::vector<std::string> LeveeModel::quantities() const {
  // This order fixes the quantity numbers realise passes to out.set: these six, then gradient,
  // flux and potential per node, so two nodes give twelve.
  std::vector<std::string> q = {"Flow rate",
                                "Free surface exit elevation",
                                "Block conductivity",
                                "Arithmetic average conductivity",
                                "Geometric average conductivity",
                                "Harmonic average conductivity"};
  for (int n : setup_.gradNodes)
    for (const char* what : {"Gradient", "Flux", "Potential"}) q.push_back(strformat("%s at node %d", what, n));
  return q;
}

std::vector<demo::SampleFile> LeveeModel::sampleFiles() const {
  demo::SampleFile cnd{".cnd", setup_.outputBlock || setup_.outputAve, {}};
  if (setup_.outputBlock) cnd.columns.push_back("block conductivity");
  if (setup_.outputAve) cnd.columns.insert(cnd.columns.end(), {"arithmetic", "geometric", "harmonic average"});
  demo::SampleFile grd{".grd", !setup_.gradNodes.empty(), {}};
  for (int n : setup_.gradNodes)
    for (const char* what : {"gradient", "flux", "potential"})
      grd.columns.push_back(strformat("%s at node %d", what, n));
  // The order .flo, .cnd, .grd gives the row numbers 0, 1 and 2 that realise writes to.
  return {{".flo", setup_.outputFlow, {"flow rate", "free surface exit elevation"}}, cnd, grd};
}

namespace {
// The statistics maps after the flownet: mean and SD of each quantity.
struct StatisticsMap {
  const char* extension;
  const char* what;
};
// The order is mean then SD for each quantity: statisticsMap takes index / 2 as the quantity and
// an odd index as SD.
constexpr StatisticsMap kMaps[] = {
    {".gpm", "mean gradient field"}, {".gps", "gradient SD field"},    {".fpm", "mean flux field"},
    {".fps", "flux SD field"},       {".hpm", "mean potential field"}, {".hps", "potential SD field"},
};
}  // namespace

std::vector<demo::PictureFile> LeveeModel::pictures() const {
  // Picture 0 is the flownet and pictures 1 to 6 are the maps in kMaps order; the last member is 1
  // for the flownet and nsim for the maps.
  std::vector<demo::PictureFile> p = {{".net", "flownet", setup_.net.on, 1}};
  for (const StatisticsMap& m : kMaps) p.push_back({m.extension, m.what, setup_.gradStats, setup_.nsim});
  return p;
}

std::pair<int, int> LeveeModel::nodeOf(int n) const {
  const int across = in_->grid.nx + 1;
  // With nx 16 there are 17 nodes across, so node 17 is (16, 0) and node 18 is (0, 1).
  return {(n - 1) % across, (n - 1) / across};
}

// The mesh follows the trapezoid: row j at its height, its nodes evenly
// across the dam's width there.
demo::MeshPoint LeveeModel::nodePoint(int i, int j) const {
  const DamSection& d = setup_.dam;
  // Rows count down from the crest, and the second coordinate is the depth below it. With the
  // default section and nx = ny = 4, row 2 is 1.6 down, where the dam is 3.0 wide, so its nodes
  // run from x 0.9 to 3.9.
  const double y = d.height * (1.0 - static_cast<double>(j) / in_->grid.ny);
  const double w = d.widthAt(y);
  return {(d.base - w) / 2 + w * i / in_->grid.nx, d.height - y};
}

LeveeModel::NodeValues LeveeModel::nodeValues(int i, int j, const std::vector<double>& lnk, double kEff,
                                              const DupuitFlow& flow) const {
  const demo::Grid& g = in_->grid;
  // Nodes on the last column or row take the element before them, as nx by ny elements carry nx +
  // 1 by ny + 1 nodes.
  const std::size_t cell = setup_.uniform ? 0 : g.cell(std::min(i, g.nx - 1), std::min(j, g.ny - 1));
  const double k = std::exp(lnk[cell]);
  const DamSection& d = setup_.dam;
  const double drop = d.height - flow.exitHeight;
  NodeValues v;
  // An element four times less conductive than kEff has twice the gradient and half of kEff times
  // the even gradient as flux. With the default section the even gradient is 2.20 / 3.0, about
  // 0.73, and such an element gets about 1.46.
  v.gradient = drop / flow.pathLength * std::sqrt(kEff / k);
  v.flux = k * v.gradient;
  // The potential falls linearly from the reservoir level at x 0 to the exit height at the base's
  // far end.
  v.potential = d.height - drop * nodePoint(i, j).first / d.base;
  return v;
}

double LeveeModel::downstreamMean(const std::vector<double>& lnk) const {
  if (setup_.uniform) return std::exp(lnk[0]);
  const demo::Grid& g = in_->grid;
  double sum = 0;
  int n = 0;
  // The last quarter of the columns, at least one, is taken over every row: nx 16 takes columns 12
  // to 15, and nx 3 only column 2.
  for (int j = 0; j < g.ny; ++j)
    for (int i = g.nx - std::max(g.nx / 4, 1); i < g.nx; ++i, ++n) sum += lnk[g.cell(i, j)];
  return std::exp(sum / n);
}

void LeveeModel::realise(const demo::Realisation& r, demo::Results& out) {
  const std::vector<double>& lnk = r.soil[0];
  const std::size_t cells = lnk.size();
  double sumLog = 0, sum = 0, sumInverse = 0;
  // A uniform field reuses lnk[0] everywhere. The cells 1 and 4 give geometric 2, arithmetic 2.5
  // and harmonic 2 / 1.25 = 1.6.
  for (std::size_t c = 0; c < cells; ++c) {
    const double v = setup_.uniform ? lnk[0] : lnk[c];
    sumLog += v;
    sum += std::exp(v);
    sumInverse += std::exp(-v);
  }
  const double n = static_cast<double>(cells);
  const double geometric = std::exp(sumLog / n), arithmetic = sum / n, harmonic = n / sumInverse;
  const double kEff = geometric;
  // A downstream quarter less conductive than the dam as a whole holds the
  // water up: the exit point rises.
  const DupuitFlow flow = DamFlow(setup_.dam, kEff, std::sqrt(kEff / downstreamMean(lnk)));
  // The flow is kept for flownet and closingLines, so they show the latest realisation. A kEff of
  // 2 over a downstream mean of 0.5 doubles the exit height, within H.
  lastFlow_ = flow;

  int q = 0;
  // These are quantities 0 to 5 in quantities() order; q then runs on through the gradient nodes.
  for (double v : {flow.q, flow.exitHeight, kEff, arithmetic, geometric, harmonic}) out.set(q++, v);
  out.row(0, {flow.q, flow.exitHeight});
  double cnd[4];
  std::size_t columns = 0;
  if (setup_.outputBlock) cnd[columns++] = kEff;
  if (setup_.outputAve)
    for (double v : {arithmetic, geometric, harmonic}) cnd[columns++] = v;
  // Row 1 (.cnd) is written only when it has a column.
  if (columns > 0) out.row(1, std::span<const double>(cnd, columns));
  std::vector<double> grd;
  // Each node gives three quantities and three .grd columns, in the gradient, flux, potential
  // order of quantities() and sampleFiles().
  for (int node : setup_.gradNodes) {
    auto [i, j] = nodeOf(node);
    const NodeValues v = nodeValues(i, j, lnk, kEff, flow);
    for (double x : {v.gradient, v.flux, v.potential}) {
      out.set(q++, x);
      grd.push_back(x);
    }
  }
  if (!grd.empty()) out.row(2, grd);
  if (setup_.gradStats) {
    const demo::Grid& g = in_->grid;
    std::size_t s = 0;
    // Node (i, j) starts at 3 * (j * (nx + 1) + i), the index statisticsMap reads; prepare sized
    // nodeStats_.
    for (int j = 0; j <= g.ny; ++j)
      for (int i = 0; i <= g.nx; ++i) {
        const NodeValues v = nodeValues(i, j, lnk, kEff, flow);
        nodeStats_[s++].add(v.gradient);
        nodeStats_[s++].add(v.flux);
        nodeStats_[s++].add(v.potential);
      }
  }
  if (r.number == 1)
    out.debug(strformat("Debug: realization 1: geometric mean conductivity %g, flow path %g, exit height %g, flow %g",
                        kEff, flow.pathLength, flow.exitHeight, flow.q));
}

std::string LeveeModel::picture(int index, const demo::Realisation& r) {
  return index == 0 ? flownet(r) : statisticsMap(index - 1);
}

// The flownet of one realisation, drawn on the dam's section: the elements
// shaded by log-conductivity, the parabolic free surface, equipotentials
// where the linear potential takes equal steps, streamlines following the
// free surface. A schematic, not a computed flownet.
std::string LeveeModel::flownet(const demo::Realisation& r) const {
  const FlownetLook& look = setup_.net;
  const DamSection& d = setup_.dam;
  // The free surface comes from the most recent realise call, while the shading comes from r.
  const DupuitFlow& flow = lastFlow_;
  const std::string title = look.showTitles ? in_->jobTitle : "";
  const std::string caption =
      look.showTitles ? strformat("Flownet of realization %d: Dupuit estimate, not a finite-element solution", r.number)
                      : "";
  demo::MeshPicture pic(in_->grid, look.width, title, caption);
  std::vector<double> uniform;
  const std::vector<double>* shade = &r.soil[0];
  // The copy spreads the single value in use over every cell, so the shading has a value for each.
  if (setup_.uniform) {
    uniform.assign(r.soil[0].size(), r.soil[0][0]);
    shade = &uniform;
  }
  const demo::Shading shading{look.showLogCnd ? shade : nullptr, false, "log-conductivity"};
  pic.drawCells([this](int i, int j) { return nodePoint(i, j); }, shading, look.showMesh);

  demo::PostScriptPage& page = pic.page();
  // This turns a height above the base into the depth below the crest that nodePoint uses.
  auto at = [&](double x, double y) { return pic.toPage({x, d.height - y}); };
  if (d.drainWidth > 0) {
    const auto a = at(d.base - d.drainWidth, 0), b = at(d.base, std::max(d.drainThickness, 0.0));
    page.grey(0);
    page.box(a.first, a.second, b.first, b.second, true, 0.85, true);
  }
  const double x0 = std::max(d.faceRun(), 0.0);
  // The free surface is drawn as 48 straight segments from x0 to the exit.
  const int steps = 48;
  page.lineWidth(1.5);
  std::vector<demo::PagePoint> surface;
  for (int s = 0; s <= steps; ++s) {
    const double x = x0 + (flow.exitX - x0) * s / steps;
    surface.push_back(at(x, FreeSurfaceAt(d, flow, x)));
  }
  page.polyline(surface);
  page.lineWidth(0.6);
  // At least one drop, so no division uses 0; with one drop neither loop draws.
  const int drops = std::max(look.numEqDrops, 1);
  if (look.showEqDrops) {
    page.dash(3, 2);
    // Ten drops on a base of 4.8 put lines at 0.48, 0.96 and on to 4.32. Each line stops at the
    // lower of the free surface and the dam's surface.
    for (int k = 1; k < drops; ++k) {
      const double x = d.base * k / drops;
      const double top = std::min(FreeSurfaceAt(d, flow, x), d.surfaceAt(x));
      const demo::PagePoint line[] = {at(x, 0), at(x, top)};
      page.polyline(line);
    }
    page.dash(0, 0);
  }
  if (look.streamLines) {
    // With 4 drops the fractions are 0.25, 0.5 and 0.75: each streamline starts that far up the
    // upstream face and runs at that fraction of the surface's height.
    for (int m = 1; m < drops; ++m) {
      const double f = static_cast<double>(m) / drops;
      std::vector<demo::PagePoint> line = {at(f * x0, f * d.height)};
      for (int s = 0; s <= steps; ++s) {
        const double x = x0 + (flow.exitX - x0) * s / steps;
        line.push_back(at(x, f * FreeSurfaceAt(d, flow, x)));
      }
      page.polyline(line);
    }
  }
  if (look.showDimen) {
    const auto top = at(d.base / 2, d.height), base = at(d.base / 2, 0), side = at(d.base, d.height / 2);
    page.text(top.first, top.second + 0.1, 8, 0, demo::Align::Centre, strformat("top %g", d.top));
    page.text(base.first, base.second - 0.2, 8, 0, demo::Align::Centre, strformat("base %g", d.base));
    page.text(side.first + 0.15, side.second, 8, 0, demo::Align::Left, strformat("height %g", d.height));
  }
  return pic.finish();
}

// Mean or SD of the gradient, flux or potential, over every realisation,
// each element shaded by the average of its four nodes.
std::string LeveeModel::statisticsMap(int index) const {
  const demo::Grid& g = in_->grid;
  // Index 3, for example, is quantity 1 with SD, the flux SD map (.fps).
  const int quantity = index / 2;
  const bool sd = index % 2 == 1;
  static const char* const kNames[] = {"hydraulic gradient", "flux", "potential"};
  auto node = [&](int i, int j) -> const Welford& {
    return nodeStats_[static_cast<std::size_t>(3 * (j * (g.nx + 1) + i) + quantity)];
  };
  auto value = [&](int i, int j) { return sd ? node(i, j).sd() : node(i, j).mean; };
  std::vector<double> cells(static_cast<std::size_t>(g.cells()));
  // Each element takes the average of its four corner nodes.
  for (int j = 0; j < g.ny; ++j)
    for (int i = 0; i < g.nx; ++i)
      cells[g.cell(i, j)] = (value(i, j) + value(i + 1, j) + value(i, j + 1) + value(i + 1, j + 1)) / 4;
  const std::string what = strformat("%s %s", sd ? "standard deviation of" : "mean", kNames[quantity]);
  // Every node gets one value a realisation, so the first count is the number of realisations.
  const long n = nodeStats_.empty() ? 0 : nodeStats_[0].n;
  demo::MeshPicture pic(g, setup_.net.width, in_->jobTitle,
                        strformat("The %s over %ld realizations (demo engine estimate)", what.c_str(), n));
  pic.drawCells([this](int i, int j) { return nodePoint(i, j); }, {&cells, false, what}, false);
  return pic.finish();
}

Block LeveeModel::closingLines() const {
  const DamSection& d = setup_.dam;
  // The flow path and exit height are those of the last realisation.
  Block lines = {strformat("Dam: top %g, base %g, height %g; Dupuit flow path %g, exit height %g", d.top, d.base,
                           d.height, lastFlow_.pathLength, lastFlow_.exitHeight)};
  if (d.drainWidth > 0) lines.push_back(strformat("Drain %g wide: the free surface ends in it", d.drainWidth));
  return lines;
}

}  // namespace korvel::stlevee2d
