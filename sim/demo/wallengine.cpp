/*
 * Runs the stwall2d demo: it checks a WallInput, samples soil realisations, and reduces each one
 * to a Rankine active thrust and overturning moment on the wall. RunWallEngine drives the run.
 * InputErrors can stop it with only a .stt report; otherwise a Simulator fills one Soil per
 * realisation from a single seeded Rng. Average then takes the means over the wedge cells behind
 * the wall, ActiveRankine turns those means into reaction and moment, and RunningStats accumulate
 * them. The .cap, .sam, .fld and .dis files are written inside the loop, while warnings, debug
 * lines and the statistics table collect in a StatsText that is written to .stt at the end.
 */
#include "demo/wallengine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>

#include "core/dataline.h"
#include "demo/formats.h"
#include "demo/postscript.h"

namespace korvel::demo {

const char* const kDemoBanner =
    "KORVEL demo engine stwall2d\n"
    "Closed-form Rankine estimate for trying out the front-ends; not a finite-element analysis.\n";

namespace {

constexpr long kMaxCells = 1000000;      // the engine's own limit
constexpr long kMaxPlottedCells = 250000;  // the displaced-mesh plot's
// Friction angles are clamped to 0 through this value in Simulator::sample, and the limit is
// quoted in the clipping warning.
constexpr double kMaxFrictionDegrees = 89.0;
constexpr std::size_t kMaxLine = 511;    // statistics-file lines

using Block = std::vector<std::string>;

// Running mean, standard deviation and range (Welford).
struct RunningStats {
  // Worked example: adding 2, 4 and 6 gives mean 3 with m2 2 after the second value, then mean 4
  // with m2 8 after the third. So sd() = sqrt(8 / 2) = 2.
  long n = 0;
  double mean = 0, m2 = 0, min = 0, max = 0;
  void add(double x) {
    ++n;
    double d = x - mean;
    mean += d / n;
    m2 += d * (x - mean);
    min = n == 1 ? x : std::min(min, x);
    max = n == 1 ? x : std::max(max, x);
  }
  // Uses the n - 1 divisor; fewer than two values give 0.
  double sd() const { return n > 1 ? std::sqrt(m2 / (n - 1)) : 0.0; }
};

// The statistics file, assembled in order and written at the end.
class StatsText {
 public:
  // Truncating and replacing line breaks keep each call to exactly one output line of at most
  // kMaxLine characters.
  void line(std::string text) {
    if (text.size() > kMaxLine) text.resize(kMaxLine);
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    text_ += text;
    text_ += '\n';
  }
  void blank() { text_ += '\n'; }
  // A report block: its lines, then the empty line that ends it.
  void block(const Block& lines) {
    for (const auto& l : lines) line(l);
    blank();
  }
  // Appended unchanged, with no truncation or added newline; the banner relies on this to keep its
  // own line breaks.
  void raw(const std::string& text) { text_ += text; }
  bool write(const std::string& path) const { return WriteTextFile(path, text_); }

 private:
  std::string text_;
};

// The shift-xor folds high clock bits into low ones. The modulo then maps into 1..2147483646, so
// the seed is always positive; a remainder of 0 becomes 1.
int32_t ClockSeed() {
  auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  ticks ^= ticks >> 31;
  return static_cast<int32_t>(1 + ticks % 2147483646u);
}

// Row-major and 0-based; for example nx = 10, x = 3, y = 2 gives cell 23.
std::size_t Cell(const WallInput& in, int x, int y) { return static_cast<std::size_t>(y) * in.nx + x; }

// Why the input cannot be run, one line each.
Block InputErrors(const WallInput& in) {
  // Every problem found is collected, not just the first.
  Block e;
  if (in.nx < 1 || in.ny < 1)
    e.push_back(strformat("Error: the mesh needs at least one element each way (%d x %d given).", in.nx, in.ny));
  else if (static_cast<long>(in.nx) * in.ny > kMaxCells)
    e.push_back(strformat("Error: %d x %d elements are more than the demo engine takes (%ld).", in.nx, in.ny, kMaxCells));
  // The negated comparisons also reject NaN, which fails every comparison.
  if (!(in.dx > 0) || !(in.dy > 0) || !std::isfinite(in.dx) || !std::isfinite(in.dy))
    e.push_back("Error: element sizes must be positive.");
  if (in.wallDepth < 1) e.push_back(strformat("Error: the wall must extend at least one element down (%d given).", in.wallDepth));
  if (!(in.xScale >= 0) || !(in.yScale >= 0)) e.push_back("Error: correlation lengths must not be negative.");
  for (int k = 0; k < kWallProperties; ++k) {
    const PropSpec& p = in.props[k];
    const std::string name = kWallPropertyNames[k].name;
    if ((p.kind == PropKind::Normal || p.kind == PropKind::Lognormal) && !(p.sd >= 0))
      e.push_back("Error: " + name + " has a negative standard deviation.");
    if (p.kind == PropKind::Lognormal && p.sd > 0 && !(p.mean > 0))
      e.push_back("Error: a lognormal " + name + " needs a positive mean.");
    if (p.kind == PropKind::Bounded && !(p.upper >= p.lower))
      e.push_back("Error: the upper bound of " + name + " is below its lower bound.");
  }
  // The closing line is added only when there is at least one error, so an empty block means the
  // input can run.
  if (!e.empty()) e.push_back("The demo engine stopped without results.");
  return e;
}

// The soil of one realisation: every property's value in every cell, with
// the friction angle in degrees.
struct Soil {
  std::array<std::vector<double>, kWallProperties> values;
  long clippedFriction = 0;
};

// Turns the input's property distributions into one Soil per call. The WallInput and the Rng are
// held by reference and must outlive the Simulator.
class Simulator {
 public:
  Simulator(const WallInput& in, Rng& rng, Block& warnings)
      : in_(in), rng_(rng), field_(in.nx, in.ny, in.dx, in.dy, in.xScale, in.yScale) {
    for (int k = 0; k < kWallProperties; ++k)
      if (in.props[k].random()) random_.push_back(k);
    const int n = static_cast<int>(random_.size());
    // The correlation matrix is restricted to the random properties. For example random_ = {0, 2}
    // makes r[1] the input's entry at row 0, column 2.
    std::vector<double> r(static_cast<std::size_t>(n) * n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        r[static_cast<std::size_t>(i) * n + j] =
            i == j ? 1.0 : in.correlation[static_cast<std::size_t>(random_[i]) * kWallProperties + random_[j]];
    // If the factor fails, the identity takes its place, so each z equals its own independent
    // field.
    if (auto l = Cholesky(r, n)) {
      mix_ = *l;
    } else {
      warnings.push_back("Warning: the soil property correlation matrix is not positive definite;");
      warnings.push_back("  the random properties were sampled independently.");
      mix_.assign(static_cast<std::size_t>(n) * n, 0.0);
      for (int i = 0; i < n; ++i) mix_[static_cast<std::size_t>(i) * n + i] = 1.0;
    }
    // One field buffer is kept per random property and refilled on every sample call.
    independent_.resize(random_.size());
  }

  int halfWidthX() const { return field_.halfWidthX(); }
  int halfWidthY() const { return field_.halfWidthY(); }

  void sample(Soil& soil) {
    const std::size_t cells = static_cast<std::size_t>(in_.nx) * in_.ny;
    // The fields draw from the shared Rng in turn, so one seed repeats the same sequence of
    // realisations.
    for (auto& f : independent_) field_.generate(rng_, f);
    const std::size_t n = random_.size();
    for (int k = 0; k < kWallProperties; ++k) soil.values[k].assign(cells, 0.0);
    // Correlated standard normals, then each property's own transform.
    for (std::size_t c = 0; c < cells; ++c) {
      for (std::size_t i = 0; i < n; ++i) {
        double z = 0;
        // The factor is lower triangular, so only j <= i contribute. For two properties with
        // correlation rho, z1 = rho e0 + sqrt(1 - rho^2) e1.
        for (std::size_t j = 0; j <= i; ++j) z += mix_[i * n + j] * independent_[j][c];
        soil.values[random_[i]][c] = PropertyValue(in_.props[random_[i]], z);
      }
    }
    for (int k = 0; k < kWallProperties; ++k) {
      const PropSpec& p = in_.props[k];
      // Deterministic properties take their mean. f(phi) properties are left for after the
      // friction angle is final.
      if (!p.random() && p.kind != PropKind::FPhi) std::fill(soil.values[k].begin(), soil.values[k].end(), p.mean);
    }
    // With tanPhi the sampled value is tan(phi): 1 becomes 45 degrees. A non-finite angle becomes
    // 0, and because 0 differs from NaN or infinity it is counted as clipped.
    for (double& v : soil.values[kFriction]) {
      double phi = in_.tanPhi ? std::atan(v) * 180.0 / std::numbers::pi : v;
      double clipped = std::clamp(std::isfinite(phi) ? phi : 0.0, 0.0, kMaxFrictionDegrees);
      if (clipped != phi) ++soil.clippedFriction;
      v = clipped;
    }
    // f(phi) must come after clipping, because it reads the friction angle in degrees.
    for (int k = 0; k < kWallProperties; ++k) {
      if (in_.props[k].kind != PropKind::FPhi) continue;
      for (std::size_t c = 0; c < cells; ++c) soil.values[k][c] = FPhiValue(in_.props[k], soil.values[kFriction][c]);
    }
  }

 private:
  const WallInput& in_;
  Rng& rng_;
  SmoothedField field_;
  std::vector<int> random_;
  std::vector<double> mix_;
  std::vector<std::vector<double>> independent_;
};

// Mean cohesion, friction angle and unit weight over some cells.
struct SoilAverage {
  double c = 0, phi = 0, gamma = 0;
};

// A plain mean over the listed cells; a cell that appears twice, as clamped sample positions can,
// counts twice.
SoilAverage Average(const Soil& soil, const std::vector<std::size_t>& cells) {
  SoilAverage a;
  for (std::size_t c : cells) {
    a.c += soil.values[kCohesion][c];
    a.phi += soil.values[kFriction][c];
    a.gamma += soil.values[kUnitWeight][c];
  }
  double n = static_cast<double>(cells.size());
  return {a.c / n, a.phi / n, a.gamma / n};
}

std::string FormatStatsRow(const char* name, const RunningStats& s) {
  // The format gives a 34-character left-aligned name and four 14-wide scientific columns,
  // matching the header line in RunWallEngine.
  return strformat("%-34s %14.6e %14.6e %14.6e %14.6e", name, s.mean, s.sd(), s.min, s.max);
}

// pltFldProperty indexes both the names table and the Soil's values, so it must lie within
// kWallProperties.
void WriteFieldFile(const std::string& path, const WallInput& in, const Soil& soil, int realisation) {
  Field f;
  f.title = strformat("%s, realization %d (KORVEL demo engine)", in.jobTitle.c_str(), realisation);
  f.nx = in.nx;
  f.ny = in.ny;
  f.dx = in.dx;
  f.dy = in.dy;
  f.property = kWallPropertyNames[in.pltFldProperty].code;
  f.values = soil.values[in.pltFldProperty];
  WriteField(path, f);
}

// A schematic picture of the mesh: the soil wedge behind the wall is drawn
// leaning towards the wall, with the chosen property shaded behind.
std::string MeshPlot(const WallInput& in, const Soil& soil, double phiDegrees, int realisation) {
  const double pageWidth = 8.5, pageHeight = 11.0;
  const double meshWidth = in.nx * in.dx, meshHeight = in.ny * in.dy;
  // Worked example: a 10 by 100 mesh with plotWidth 4 first gets scale 0.4. That makes the height
  // 40, which exceeds 8, so the scale drops to 0.08.
  double plotWidth = std::clamp(in.plotWidth, 1.0, 7.5);
  double scale = plotWidth / meshWidth;
  if (meshHeight * scale > 8.0) scale = 8.0 / meshHeight;
  // The mesh is centred across the page, and its top edge sits at 9.5.
  const double x0 = (pageWidth - meshWidth * scale) / 2, top = 9.5;
  const int depth = std::min(in.wallDepth, in.ny);
  const double wallHeight = depth * in.dy;
  // This is the same tan(45 - phi/2) as the square root of Ka in ActiveRankine, so the drawn wedge
  // matches the estimate.
  const double wedgeTan = std::tan((45.0 - phiDegrees / 2) * std::numbers::pi / 180.0);
  const double shift = 0.8 * std::min(in.dx, in.dy);  // the wall's movement, in mesh units

  // Above the wall's foot, each node moves toward the wall by shift times (1 - x / wedge), falling
  // from the full shift at x = 0 to 0 at the wedge's width. Nodes below the foot stay in place.
  auto node = [&](int i, int j) {
    double x = i * in.dx, d = j * in.dy, u = 0;
    if (d < wallHeight) {
      double wedge = (wallHeight - d) * wedgeTan;
      u = wedge > 0 ? shift * std::max(0.0, 1.0 - x / wedge) : (i == 0 ? shift : 0.0);
    }
    return std::pair<double, double>{x0 + (x - u) * scale, top - d * scale};
  };

  PostScriptPage page("Displaced mesh (KORVEL demo engine)", pageWidth, pageHeight);
  page.text(pageWidth / 2, top + 0.9, 14, 0, Align::Centre, in.jobTitle);
  page.text(pageWidth / 2, top + 0.6, 10, 0, Align::Centre,
            strformat("Displaced mesh of realization %d: schematic Rankine wedge, not a finite-element solution",
                      realisation));

  // Background shades: light for small values, dark for large ones.
  const std::vector<double>& shade = soil.values[in.greyFldProperty];
  // Log shading applies only when every value is positive, because the log of zero or a negative
  // value is undefined.
  bool logShade = in.showLogFld && *std::min_element(shade.begin(), shade.end()) > 0;
  auto t = [&](double v) { return logShade ? std::log(v) : v; };
  auto [lo, hi] = std::minmax_element(shade.begin(), shade.end());
  const double tlo = t(*lo), thi = t(*hi);
  page.lineWidth(0.3);
  page.grey(0);
  for (int j = 0; j < in.ny; ++j) {
    for (int i = 0; i < in.nx; ++i) {
      std::pair<double, double> quad[] = {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)};
      double g = 1.0;
      if (in.showFld) {
        // u scales a value to 0..1 between the field's extremes; a flat field gives 0.5.
        double u = thi > tlo ? (t(shade[Cell(in, i, j)]) - tlo) / (thi - tlo) : 0.5;
        // The grey level runs from 0.95 at the low end to 0.35 at the high end, and a non-finite u
        // shades mid-grey.
        g = 0.95 - 0.6 * (std::isfinite(u) ? std::clamp(u, 0.0, 1.0) : 0.5);
      }
      page.polygon(quad, in.showFld, g, in.showMesh);
    }
  }
  // Without mesh lines the cells draw no outline, so one border is drawn around the whole
  // displaced mesh.
  if (!in.showMesh) {
    std::pair<double, double> outline[] = {node(0, 0), node(in.nx, 0), node(in.nx, in.ny), node(0, in.ny)};
    page.polygon(outline, false, 0, true);
  }
  // The wall, moved away from the soil.
  auto wallTop = node(0, 0), wallFoot = node(0, depth);
  // The wall is a filled box 0.12 wide to the left of the top-left node, from the wall's foot to
  // the surface.
  page.box(wallTop.first - 0.12, wallFoot.second, wallTop.first, wallTop.second, true, 0.2, true);
  std::string legend = in.showFld ? strformat("Shading: %s%s, light low to dark high", logShade ? "log " : "",
                                              kWallPropertyNames[in.greyFldProperty].name)
                                  : std::string("No shading");
  page.text(pageWidth / 2, top - meshHeight * scale - 0.4, 9, 0, Align::Centre, legend);
  page.text(pageWidth / 2, top - meshHeight * scale - 0.65, 7, 0, Align::Centre, "Drawn by the KORVEL demo engine");
  return page.finish();
}

}  // namespace

// The diagonal is set to 1 here because InputOf fills only the off-diagonal entries.
WallInput::WallInput() {
  for (int i = 0; i < kWallProperties; ++i) correlation[static_cast<std::size_t>(i) * kWallProperties + i] = 1.0;
}

// Worked example: phi = 30 gives Ka = tan(30)^2 = 0.333. With gamma = 20, H = 5 and c = 0 the
// reaction is 83.3 and the moment 138.9; c = 10 subtracts 57.7, leaving 25.6. A negative result is
// clamped to 0.
RankineEstimate ActiveRankine(double cohesion, double phiDegrees, double unitWeight, double height) {
  RankineEstimate r;
  double t = std::tan((45.0 - phiDegrees / 2.0) * std::numbers::pi / 180.0);
  r.ka = t * t;
  r.reaction = std::max(0.0, 0.5 * r.ka * unitWeight * height * height - 2.0 * cohesion * std::sqrt(r.ka) * height);
  r.moment = r.reaction * height / 3.0;
  return r;
}

bool WriteErrorStatistics(const std::string& baseName, const std::vector<std::string>& lines) {
  StatsText stt;
  stt.raw(kDemoBanner);
  stt.blank();
  stt.block(lines);
  return stt.write(baseName + ".stt");
}

// Returns 1 when the input has errors or the .stt file cannot be written, and 0 otherwise.
// Progress lines appear only with verbose and a non-null stream.
int RunWallEngine(const WallInput& in, const std::string& baseName, std::FILE* progress) {
  auto say = [&](const std::string& text) {
    if (in.verbose && progress) {
      std::fprintf(progress, "%s\n", text.c_str());
      std::fflush(progress);
    }
  };
  const std::string sttPath = baseName + ".stt";
  say("stwall2d (KORVEL demo engine): closed-form estimate, not a finite-element analysis");

  StatsText stt;
  stt.raw(kDemoBanner);
  stt.blank();
  if (in.echoData) {
    stt.line("Input data as read:");
    std::size_t pos = 0;
    // A trailing newline ends the loop with pos at the end, so it adds no empty echoed line.
    while (pos < in.echoText.size()) {
      std::size_t end = in.echoText.find('\n', pos);
      if (end == std::string::npos) end = in.echoText.size();
      stt.line("  " + in.echoText.substr(pos, end - pos));
      pos = end + 1;
    }
    stt.blank();
  }

  Block errors = InputErrors(in);
  if (!errors.empty()) {
    stt.block(errors);
    if (!stt.write(sttPath)) std::fprintf(stderr, "stwall2d: cannot write %s\n", sttPath.c_str());
    for (const auto& e : errors) std::fprintf(stderr, "stwall2d: %s\n", e.c_str());
    // The return happens before stale outputs are removed, so a failed run leaves the previous
    // run's files in place.
    return 1;
  }

  // Outputs of an earlier run must not pass for this run's.
  for (const char* ext : {".cap", ".sam", ".fld", ".dis"}) {
    // The error_code overload keeps missing files from throwing.
    std::error_code ec;
    std::filesystem::remove(baseName + ext, ec);
  }

  std::vector<Block> warnings;
  if (!in.readerMessages.empty()) {
    Block b{"Warning: the data file reader reported:"};
    for (const auto& m : in.readerMessages) b.push_back("  " + m);
    b.push_back("  The values it could not read keep their defaults.");
    warnings.push_back(b);
  }
  // A negative count runs nothing, but the warning shows the value as given.
  const int nsim = std::max(0, in.nsim);
  if (nsim == 0)
    warnings.push_back({strformat("Warning: the number of realizations is %d; nothing was simulated.", in.nsim)});
  int depth = in.wallDepth;
  if (depth > in.ny) {
    warnings.push_back({strformat("Warning: the wall depth of %d elements exceeds the mesh depth; %d used.", depth, in.ny)});
    depth = in.ny;
  }
  const double height = depth * in.dy;

  // Sampling positions, moved into the mesh where they fall outside it.
  std::vector<std::size_t> sampleCells;
  Block moved;
  for (std::size_t k = 0; k < in.samples.size(); ++k) {
    auto [x, y] = in.samples[k];
    // Positions are 1-based and clamped into the mesh, then shifted to 0-based cells. For example
    // nx = 10 and x = 12 becomes column 9.
    int cx = std::clamp(x, 1, in.nx), cy = std::clamp(y, 1, in.ny);
    if (cx != x || cy != y)
      moved.push_back(strformat("  sample #%zu at (%d,%d) moved to (%d,%d)", k, x, y, cx, cy));
    sampleCells.push_back(Cell(in, cx - 1, cy - 1));
  }
  if (!moved.empty()) {
    moved.insert(moved.begin(), "Warning: sampling positions outside the mesh:");
    warnings.push_back(moved);
  }
  const bool sampling = !sampleCells.empty();

  // The plot is written only for a realisation in the range 1..nsim.
  const bool fieldWanted = in.pltFld && in.pltFldRealization >= 1 && in.pltFldRealization <= nsim;
  if (in.pltFld && !fieldWanted && nsim > 0)
    warnings.push_back({strformat("Warning: realization %d of the random field plot was not simulated; no .fld file.",
                                  in.pltFldRealization)});
  bool meshWanted = in.pltMesh && in.pltMeshRealization >= 1 && in.pltMeshRealization <= nsim;
  if (in.pltMesh && !meshWanted && nsim > 0)
    warnings.push_back({strformat("Warning: realization %d of the displaced mesh plot was not simulated; no .dis file.",
                                  in.pltMeshRealization)});
  // The cell limit is checked last, so an oversized mesh gets only this warning.
  if (meshWanted && static_cast<long>(in.nx) * in.ny > kMaxPlottedCells) {
    warnings.push_back({strformat("Warning: %d x %d elements are too many to plot; no .dis file.", in.nx, in.ny)});
    meshWanted = false;
  }

  // A non-positive seed takes the clock, and the seed actually used is reported in .stt so the run
  // can be repeated.
  const int32_t seed = in.seed > 0 ? in.seed : ClockSeed();
  Rng rng(static_cast<uint32_t>(seed));
  Block setupWarnings;
  Simulator sim(in, rng, setupWarnings);
  if (!setupWarnings.empty()) warnings.push_back(setupWarnings);

  // The cells behind the wall that the Rankine wedge averages over.
  std::vector<std::size_t> wedge;
  // Worked example: height 5 and dx 2 give ceil(2.5) = 3 columns. The count is kept between 1 and
  // nx.
  const int wedgeColumns = static_cast<int>(std::clamp(std::ceil(height / in.dx), 1.0, static_cast<double>(in.nx)));
  for (int y = 0; y < depth; ++y)
    for (int x = 0; x < wedgeColumns; ++x) wedge.push_back(Cell(in, x, y));

  std::FILE* cap = nullptr;
  std::FILE* sam = nullptr;
  if (in.dumpReact && nsim > 0) cap = std::fopen((baseName + ".cap").c_str(), "w");
  if (in.dumpSamp && sampling && nsim > 0) sam = std::fopen((baseName + ".sam").c_str(), "w");
  // A file that fails to open only adds a warning; the run goes on without that file.
  if ((in.dumpReact && nsim > 0 && !cap) || (in.dumpSamp && sampling && nsim > 0 && !sam))
    warnings.push_back({"Warning: a sample file could not be written."});

  RunningStats reaction, moment, rankineReaction, rankineMoment, phiStats, gammaStats, cStats;
  long zeroReaction = 0, clipped = 0;
  Block debug;
  Soil soil;
  say(strformat("Initial generator seed = %d; %d realizations", seed, nsim));
  for (int r = 1; r <= nsim; ++r) {
    sim.sample(soil);
    clipped += soil.clippedFriction;
    SoilAverage behind = Average(soil, wedge);
    RankineEstimate est = ActiveRankine(behind.c, behind.phi, behind.gamma, height);
    reaction.add(est.reaction);
    moment.add(est.moment);
    phiStats.add(behind.phi);
    gammaStats.add(behind.gamma);
    cStats.add(behind.c);
    // A zero reaction means the cohesion term cancelled the whole thrust.
    if (est.reaction == 0) ++zeroReaction;
    std::vector<double> row = {est.reaction, est.moment};
    if (sampling) {
      // The sampled soil uses the same wall height as the wedge, but averages only the sample
      // cells.
      SoilAverage sampled = Average(soil, sampleCells);
      RankineEstimate rs = ActiveRankine(sampled.c, sampled.phi, sampled.gamma, height);
      rankineReaction.add(rs.reaction);
      rankineMoment.add(rs.moment);
      row.push_back(rs.reaction);
      row.push_back(rs.moment);
      if (sam)
        for (std::size_t c : sampleCells) {
          // Each sample cell gives one row of friction angle, unit weight and cohesion, in that
          // order.
          double values[] = {soil.values[kFriction][c], soil.values[kUnitWeight][c], soil.values[kCohesion][c]};
          WriteSampleRow(sam, values);
        }
    }
    if (cap) WriteSampleRow(cap, row);
    if (fieldWanted && r == in.pltFldRealization) WriteFieldFile(baseName + ".fld", in, soil, r);
    if (meshWanted && r == in.pltMeshRealization)
      WriteTextFile(baseName + ".dis", MeshPlot(in, soil, behind.phi, r));
    if (in.debug && r == 1) {
      debug.push_back(strformat("Debug: smoothing window half-widths %d x %d cells, %zu cells behind the wall",
                                sim.halfWidthX(), sim.halfWidthY(), wedge.size()));
      debug.push_back(strformat("Debug: realization 1 behind the wall: c = %g, phi = %g deg, gamma = %g, Ka = %g",
                                behind.c, behind.phi, behind.gamma, est.ka));
    }
    // nsim >= 10 keeps the divisor at least 1. For example nsim = 25 reports at every second
    // realisation.
    if (nsim >= 10 && r % (nsim / 10) == 0) say(strformat("realization %d of %d", r, nsim));
  }
  if (cap) std::fclose(cap);
  if (sam) std::fclose(sam);
  // The clipped total is known only after the loop, so this warning is added last.
  if (clipped > 0)
    warnings.push_back({strformat("Warning: %ld sampled friction angles fell outside 0 to %g degrees and were clipped.",
                                  clipped, kMaxFrictionDegrees)});

  // The .stt file holds, in order, the warnings, the debug lines, the seed, the realisation count
  // and the table.
  for (const Block& w : warnings) stt.block(w);
  if (!debug.empty()) stt.block(debug);
  stt.line(strformat("Initial generator seed = %d", seed));
  stt.blank();
  stt.line(strformat("Statistics based on %d realizations", nsim));
  stt.blank();
  // With no realisations the table is left out, because every RunningStats would still hold zeros.
  if (nsim > 0) {
    stt.line(strformat("%-34s %14s %14s %14s %14s", "Quantity", "Mean", "Std dev", "Minimum", "Maximum"));
    stt.line(FormatStatsRow("Wall reaction", reaction));
    stt.line(FormatStatsRow("Overturning moment", moment));
    if (sampling) {
      stt.line(FormatStatsRow("Rankine reaction (sampled soil)", rankineReaction));
      stt.line(FormatStatsRow("Rankine moment (sampled soil)", rankineMoment));
    }
    stt.line(FormatStatsRow("Friction angle behind wall (deg)", phiStats));
    stt.line(FormatStatsRow("Unit weight behind wall", gammaStats));
    stt.line(FormatStatsRow("Cohesion behind wall", cStats));
    stt.blank();
    stt.line(strformat("Wall height H = %d x %g = %g; realizations with no active thrust: %ld", depth, in.dy, height,
                       zeroReaction));
  }
  stt.line("These are closed-form demo estimates, not finite-element results.");
  // A write failure returns 1 even though the sample files were already written.
  if (!stt.write(sttPath)) {
    std::fprintf(stderr, "stwall2d: cannot write %s\n", sttPath.c_str());
    return 1;
  }
  say("done");
  return 0;
}

}  // namespace korvel::demo
