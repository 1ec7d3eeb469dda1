// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "engine/seepage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/dataline.h"
#include "demo/formats.h"
#include "demo/postscript.h"
#include "engine/contour.h"

namespace korvel::engine {

namespace {

// Row indices passed to out.row in realise; they follow the same order as the vector sampleFiles
// returns (.flo, .cnd, .grd).
enum File { kFlo, kCnd, kGrd };

// Joins the names with ", " between them, so {"a", "b"} gives "a, b" and an empty list gives an
// empty string.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : ", ") + names[i];
  return text;
}

}  // namespace

// Errors accumulate, so one run can report several problems. The negated comparisons also reject
// NaN, which would pass a plain "<= 0" test.
void SeepEngine::checkInput(const demo::EngineInput&, demo::Block& errors) const {
  if (!(setup_.condMean > 0) || !std::isfinite(setup_.condMean))
    errors.push_back(strformat("Error: the mean conductivity must be positive (%g given).", setup_.condMean));
  if (!(setup_.condSD >= 0) || !std::isfinite(setup_.condSD))
    errors.push_back(strformat("Error: the conductivity standard deviation must not be negative (%g given).", setup_.condSD));
  for (const fe::Wall& w : setup_.walls)
    if (w.depth >= setup_.block.ny) {
      errors.push_back("Error: a wall reaches through the whole soil depth; no flow is possible.");
      return;
    }
  if (const std::string why = fe::Seepage::whyNot(setup_.block, setup_.walls); !why.empty())
    errors.push_back("Error: the block cannot be solved: " + why + ".");
}

void SeepEngine::prepare(const demo::EngineInput& in, std::vector<demo::Block>& warnings) {
  // Only the pointer is kept. The input must stay alive through finish and picture, which read the
  // job title through in_.
  in_ = &in;
  solver_.emplace(setup_.block, setup_.walls);
  // A uniform conductivity of 1 in every element. Its flow is the reference against which realise
  // divides to get the block conductivity.
  k_.assign(static_cast<std::size_t>(setup_.block.elements()), 1.0);
  const fe::Seepage::Result unit = solver_->solve(k_, kHeadDifference);
  // Every realisation's conjugate gradients (3D) start from the uniform
  // block's heads, so that realisation r does not depend on the ones before.
  solver_->keepAsStart();
  // With NaN here, every realisation's block conductivity (flow / unitFlow_) also comes out NaN
  // instead of failing the run.
  unitFlow_ = unit.solved ? unit.flow : std::numeric_limits<double>::quiet_NaN();
  if (!unit.solved) warnings.push_back({"Warning: the flow for a uniform conductivity could not be computed; no block conductivity."});
  if (!setup_.unusedFields.empty())
    warnings.push_back({"Warning: the engine does not use these data-file fields: " + JoinNames(setup_.unusedFields) + "."});
  if (setup_.headFields) {
    // Head sums and sums of squares per grid node, gathered over the realisations for the mean and
    // SD fields written by finish.
    headSum_.assign(static_cast<std::size_t>(solver_->gridNodes()), 0.0);
    headSquares_ = headSum_;
  }
}

// The order here must match the out.set indices in realise: flow, then exit gradient (one or more
// walls), then uplift (two or more walls), then the four conductivities. With one wall that gives
// six quantities, with block conductivity at index 2.
std::vector<std::string> SeepEngine::quantities() const {
  std::vector<std::string> q = {"Flow rate"};
  if (setup_.walls.size() >= 1) q.push_back("Exit gradient");
  if (setup_.walls.size() >= 2) q.push_back("Uplift force");
  for (const char* c : {"Block conductivity", "Arithmetic average conductivity", "Geometric average conductivity",
                        "Harmonic average conductivity"})
    q.push_back(c);
  return q;
}

std::vector<demo::SampleFile> SeepEngine::sampleFiles() const {
  demo::SampleFile flo{".flo", setup_.outputFlow, {"flow rate"}};
  if (setup_.walls.size() >= 1) flo.columns.push_back("exit gradient");
  if (setup_.walls.size() >= 2) flo.columns.push_back("uplift force");
  demo::SampleFile cnd{".cnd", setup_.outputBlock || setup_.outputAve, {}};
  if (setup_.outputBlock) cnd.columns.push_back("block conductivity");
  if (setup_.outputAve)
    cnd.columns.insert(cnd.columns.end(), {"arithmetic average", "geometric average", "harmonic average"});
  // The .grd file is enabled only when there is a wall and at least one exit-gradient column is
  // requested; column names number the nodes from 0.
  demo::SampleFile grd{".grd", setup_.outputExit && !setup_.walls.empty() && setup_.exitColumns > 0, {}};
  for (int k = 0; k < setup_.exitColumns; ++k) grd.columns.push_back(strformat("exit gradient at node %d", k));
  return {flo, cnd, grd};
}

std::vector<demo::PictureFile> SeepEngine::pictures() const {
  // A flownet is drawn only for a 2D block.
  return {{".net", "flownet", setup_.flownet && !setup_.block.threeD(), 1}};
}

std::vector<std::string> SeepEngine::finalFiles() const { return {".hpm", ".hps"}; }

// Converts the sampled log-conductivity field to conductivities in the solver's element order. The
// field stores rows top first, and the solver has j = 0 at the bottom. With nx = 4 and ny = 3,
// element i = 1, j = 0 reads cell (0*3 + 2)*4 + 1 = 9 and writes k[1].
void SeepEngine::Conductivities(const fe::Block& b, const std::vector<double>& lnk, std::vector<double>& k) {
  const int layers = b.threeD() ? b.nz : 1;
  k.resize(static_cast<std::size_t>(b.elements()));
  for (int l = 0; l < layers; ++l)
    for (int j = 0; j < b.ny; ++j)
      for (int i = 0; i < b.nx; ++i) {
        const std::size_t cell = (static_cast<std::size_t>(l) * b.ny + (b.ny - 1 - j)) * b.nx + i;
        k[static_cast<std::size_t>(i + b.nx * (j + b.ny * l))] = std::exp(lnk[cell]);
      }
}

void SeepEngine::realise(const demo::Realisation& r, demo::Results& out) {
  // Only the first soil property is used, as ln k.
  Conductivities(setup_.block, r.soil[0], k_);
  last_ = solver_->solve(k_, kHeadDifference);
  if (r.number == 1)
    out.debug(setup_.block.threeD()
                  ? strformat("Debug: %d unknowns; %d conjugate-gradient iterations", solver_->unknowns(), last_.iterations)
                  : strformat("Debug: %d unknowns; sparse LDL^T factorisation", solver_->unknowns()));
  // A failed solve reports and returns before any quantity or row is set for this realisation.
  if (!last_.solved) {
    out.fail(setup_.block.threeD() ? "the conjugate gradients did not converge" : "the conductance matrix is singular");
    return;
  }
  // Element averages of k. For k = {1, 4}: arithmetic 2.5, geometric exp((0 + ln 4)/2) = 2,
  // harmonic 2/(1 + 0.25) = 1.6.
  double sum = 0, sumLog = 0, sumInverse = 0;
  for (double k : k_) {
    sum += k;
    sumLog += std::log(k);
    sumInverse += 1.0 / k;
  }
  const double n = static_cast<double>(k_.size());
  const double arithmetic = sum / n, geometric = std::exp(sumLog / n), harmonic = n / sumInverse;
  // Both solves use the same head difference, so this ratio is the uniform conductivity giving the
  // same flow.
  const double block = last_.flow / unitFlow_;
  const double uplift = kUnitWeightWater * last_.floorHead;

  std::vector<double> flo = {last_.flow};
  if (setup_.walls.size() >= 1) flo.push_back(last_.exitGradient);
  if (setup_.walls.size() >= 2) flo.push_back(uplift);
  // One running index across both loops keeps the quantity numbers aligned with quantities().
  int q = 0;
  for (double v : flo) out.set(q++, v);
  for (double v : {block, arithmetic, geometric, harmonic}) out.set(q++, v);
  out.row(kFlo, flo);
  std::vector<double> cnd;
  if (setup_.outputBlock) cnd.push_back(block);
  if (setup_.outputAve)
    for (double v : {arithmetic, geometric, harmonic}) cnd.push_back(v);
  if (!cnd.empty()) out.row(kCnd, cnd);
  if (setup_.exitColumns > 0 && !last_.exitGradients.empty()) {
    // Writes no more columns than the solver returned gradients, even if more were requested.
    const std::size_t columns = std::min(static_cast<std::size_t>(setup_.exitColumns), last_.exitGradients.size());
    out.row(kGrd, std::span(last_.exitGradients.data(), columns));
  }
  // Copies just the first gridNodes() heads, matching the size of the accumulators set up in
  // prepare.
  if (setup_.headFields) out.keep(std::vector<double>(last_.head.begin(), last_.head.begin() + solver_->gridNodes()));
}

void SeepEngine::gather(int, const std::vector<double>& head) {
  // Bounded by both sizes, so this does nothing when head fields are off and headSum_ stays empty.
  for (std::size_t node = 0; node < headSum_.size() && node < head.size(); ++node) {
    headSum_[node] += head[node];
    headSquares_[node] += head[node] * head[node];
  }
}

demo::Block SeepEngine::closingLines() const {
  demo::Block lines = {strformat("Flows are for a head difference dH = %g across the block (read them as q/dH)%s.",
                                 kHeadDifference, setup_.block.threeD() ? "" : ", per unit width")};
  if (setup_.walls.size() >= 2)
    lines.push_back(strformat("Uplift forces are for a unit weight of water of %g kN/m^3.", kUnitWeightWater));
  return lines;
}

void SeepEngine::finish(const std::string& baseName, int realisations, std::vector<demo::Block>& warnings) {
  // No fields without head output or without any realisation, which also keeps n from being 0
  // below.
  if (!setup_.headFields || realisations < 1) return;
  const fe::Block& b = setup_.block;
  const double n = realisations;
  demo::Field mean{.title = in_->jobTitle + ", total head mean over " + std::to_string(realisations) + " realizations",
                   .nx = b.nx + 1,
                   .ny = b.ny + 1,
                   .dx = b.dx,
                   .dy = b.dy,
                   .property = "head"};
  demo::Field sd = mean;
  sd.title = in_->jobTitle + ", total head standard deviation over " + std::to_string(realisations) + " realizations";
  sd.property = "headsd";
  for (int row = 0; row <= b.ny; ++row)  // the top row first
    for (int i = 0; i <= b.nx; ++i) {
      // Grid nodes are numbered from the bottom, so output row 0 reads node row ny, the top
      // surface. Each row has nx + 1 nodes.
      const std::size_t node = static_cast<std::size_t>(i + (b.nx + 1) * (b.ny - row));
      const double m = headSum_[node] / n;
      // Sample variance from the running sums, clamped at 0 against rounding. Heads 1 and 3 give m
      // = 2 and (10 - 2*4)/1 = 2, so the SD is about 1.414. A single realisation gives an SD of 0.
      const double variance = n > 1 ? std::max(0.0, (headSquares_[node] - n * m * m) / (n - 1)) : 0.0;
      mean.values.push_back(m);
      sd.values.push_back(std::sqrt(variance));
    }
  if (!demo::WriteField(baseName + ".hpm", mean) || !demo::WriteField(baseName + ".hps", sd))
    warnings.push_back({"Warning: the total head mean and SD files (.hpm, .hps) could not be written."});
}

// The flownet of the realisation just solved: NumEqDrops equipotential drops
// (dashed) and as many stream tubes (solid), over the log-conductivity in
// grey when asked.
std::string SeepEngine::picture(int, const demo::Realisation& r) {
  const fe::Block& b = setup_.block;
  const std::vector<double> psi = solver_->streamFunction(k_, last_);
  // Width in inches: a non-positive setting falls back to 4, then the result is limited to 1..7.5
  // (10 becomes 7.5).
  const double width = std::clamp(setup_.flownetWidth > 0 ? setup_.flownetWidth : 4.0, 1.0, 7.5);
  const double length = b.nx * b.dx, depth = b.ny * b.dy;
  const double scale = width / length;
  const double height = depth * scale;
  // The bottom margin is larger when dimensions are shown, to leave room for the length label
  // under the block.
  const double x0 = 0.5, y0 = setup_.showDimensions ? 0.9 : 0.5;
  const double pageHeight = y0 + height + (setup_.showTitles ? 1.1 : 0.5);
  demo::PostScriptPage page(in_->jobTitle, width + 1.0, pageHeight);
  auto at = [&](double x, double y) { return std::pair{x0 + x * scale, y0 + y * scale}; };

  if (setup_.showLogK) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (double k : k_) {
      lo = std::min(lo, std::log(k));
      hi = std::max(hi, std::log(k));
    }
    std::vector<unsigned char> pixels;
    for (int j = b.ny - 1; j >= 0; --j)
      for (int i = 0; i < b.nx; ++i) {
        // Log-conductivity scaled to 0..1 over this realisation's range. The grey goes from 245 at
        // the lowest to 150 at the highest, and a uniform field is all 245. Rows are pushed top
        // first.
        const double t = hi > lo ? (std::log(k_[static_cast<std::size_t>(i + b.nx * j)]) - lo) / (hi - lo) : 0.0;
        pixels.push_back(static_cast<unsigned char>(std::lround(245.0 - 95.0 * t)));  // light low, darker high
      }
    page.greyImage(x0, y0, width, height, b.nx, b.ny, pixels);
  }

  // Levels m/drops for m = 1..drops-1, so drops = 4 draws contours at 1/4, 1/2 and 3/4 of dH, and
  // of the flow for streamlines.
  const int drops = std::max(1, setup_.drops);
  std::vector<Segment> equipotentials, streamlines;
  for (int e = 0; e < b.elements(); ++e) {
    const std::span<const int> c = solver_->corners(e);
    // Element e maps to column e % nx and row e / nx, which holds only for the 2D layout this
    // picture is drawn for.
    const int i = e % b.nx, j = e / b.nx;
    // Bit 0 of a corner is its x offset and bit 1 its y offset. This order walks (0,0), (1,0),
    // (1,1), (0,1), the order round the quadrilateral that Quad needs.
    const int order[4] = {0, 1, 3, 2};  // around the element
    Quad h, s;
    for (int v = 0; v < 4; ++v) {
      const int corner = order[v];
      const std::pair<double, double> p = at((i + (corner & 1)) * b.dx, (j + (corner >> 1)) * b.dy);
      h.at[static_cast<std::size_t>(v)] = s.at[static_cast<std::size_t>(v)] = p;
      const auto node = static_cast<std::size_t>(c[static_cast<std::size_t>(corner)]);
      h.value[static_cast<std::size_t>(v)] = last_.head[node];
      s.value[static_cast<std::size_t>(v)] = psi.empty() ? 0.0 : psi[node];
    }
    for (int m = 1; m < drops; ++m) {
      ContourSegments(h, kHeadDifference * m / drops, equipotentials);
      // Without a stream function only equipotentials are drawn.
      if (!psi.empty()) ContourSegments(s, last_.flow * m / drops, streamlines);
    }
  }
  page.lineWidth(0.5);
  // Dashed for equipotentials; dash(0, 0) then returns to solid lines for the streamlines.
  page.dash(2, 2);
  for (const Segment& seg : equipotentials) page.polyline(seg);
  page.dash(0, 0);
  for (const Segment& seg : streamlines) page.polyline(seg);

  page.lineWidth(1.0);
  page.box(x0, y0, x0 + width, y0 + height, false, 1.0, true);
  page.lineWidth(3.0);
  for (const fe::Wall& w : setup_.walls) {
    // Each wall runs from the top surface (y = depth) down w.depth elements.
    const std::pair<double, double> pts[] = {at(w.column * b.dx, depth), at(w.column * b.dx, depth - w.depth * b.dy)};
    page.polyline(pts);
  }
  // The floor joins the tops of the first two walls along the surface.
  if (setup_.walls.size() >= 2) {  // the structure's floor
    const std::pair<double, double> pts[] = {at(setup_.walls[0].column * b.dx, depth),
                                             at(setup_.walls[1].column * b.dx, depth)};
    page.polyline(pts);
  }
  page.lineWidth(1.0);
  if (setup_.showDimensions) {
    page.text(x0 + width / 2, y0 - 0.35, 9, 0, demo::Align::Centre, strformat("L = %g", length));
    page.text(x0 - 0.15, y0 + height / 2, 9, 90, demo::Align::Centre, strformat("T = %g", depth));
    for (const fe::Wall& w : setup_.walls) {  // beside the wall, above the surface
      const auto [wx, wy] = at(w.column * b.dx, depth);
      page.text(wx, wy + 0.08, 8, 0, demo::Align::Centre, strformat("d = %g", w.depth * b.dy));
    }
  }
  if (setup_.showTitles) {
    page.text(x0 + width / 2, y0 + height + 0.6, 11, 0, demo::Align::Centre, in_->jobTitle);
    page.text(x0 + width / 2, y0 + height + 0.3, 9, 0, demo::Align::Centre,
              strformat("Flownet of realization %d: flow rate %.4g for dH = %g, %d equipotential drops", r.number,
                        last_.flow, kHeadDifference, drops));
  }
  return page.finish();
}

}  // namespace korvel::engine
