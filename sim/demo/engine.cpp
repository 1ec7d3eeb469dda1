// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <atomic>
#include <barrier>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>

#include "core/dataline.h"
#include "core/resultsreport.h"
#include "demo/formats.h"
#include "demo/postscript.h"
#include "field/covariance.h"
#include "field/generator.h"

namespace korvel::demo {

namespace {

// StatsText::line cuts statistics lines to this length, which matches the 511 characters the
// summary reader keeps per line.
constexpr std::size_t kMaxLine = 511;  // statistics-file lines
// A variance error of the random fields above this fraction of the cell
// variance is reported.
constexpr double kVarianceErrorShown = 1e-6;

// Set by SIGTERM: the run stops after the realisation under way.
volatile std::sig_atomic_t stopRequested = 0;
// The handler only sets the flag. The realisation loop and each thread's work loop test the flag
// between realisations, so a realisation already under way is finished.
extern "C" void RequestStop(int) { stopRequested = 1; }

// SIGTERM requests a stop for as long as this lives.
class StopOnTerm {
 public:
  StopOnTerm() {
    stopRequested = 0;
    // The flag is cleared and the previous SIGTERM handler is saved, so the destructor can put it
    // back.
    previous_ = std::signal(SIGTERM, RequestStop);
  }
  // If installing the handler failed, signal returned SIG_ERR; in that case the default action is
  // restored instead of SIG_ERR.
  ~StopOnTerm() { std::signal(SIGTERM, previous_ == SIG_ERR ? SIG_DFL : previous_); }
  StopOnTerm(const StopOnTerm&) = delete;
  StopOnTerm& operator=(const StopOnTerm&) = delete;

 private:
  void (*previous_)(int) = SIG_DFL;
};

// Running mean, standard deviation and range (Welford).
struct RunningStats {
  long n = 0;
  double mean = 0, m2 = 0, min = 0, max = 0;
  // Welford's update keeps the mean and the sum of squared deviations without storing samples. For
  // the values 2 then 4: n=1 gives mean 2, m2 0; n=2 gives d 2, mean 3, m2 2, so sd is sqrt(2/1) ≈
  // 1.414. The first value sets both min and max.
  void add(double x) {
    ++n;
    double d = x - mean;
    mean += d / n;
    m2 += d * (x - mean);
    min = n == 1 ? x : std::min(min, x);
    max = n == 1 ? x : std::max(max, x);
  }
  // This is the sample standard deviation, dividing by n−1. It is 0 for zero or one value, which
  // avoids a division by zero.
  double sd() const { return n > 1 ? std::sqrt(m2 / (n - 1)) : 0.0; }
};

// The statistics file, assembled in order and written at the end.
class StatsText {
 public:
  // The header depends only on the engine name, so every statistics file written through StatsText
  // starts with it, including error-only files.
  explicit StatsText(const EngineName& engine) {
    if (engine.demo) {
      // The front-ends tell demo results by this first line.
      appendf(text_, "%s %s\n", kDemoEngineMarker, engine.name);
      appendf(text_, "%s for trying out the front-ends; not a finite-element analysis.\n\n", engine.model);
    } else {
      appendf(text_, "KORVEL %s\n", engine.name);
      appendf(text_, "%s.\n\n", engine.model);
    }
  }
  // Text is cut to kMaxLine and any embedded CR or LF is turned into a space. That keeps one call
  // to one file line, so a message cannot end a report block early with an empty line.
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
  bool write(const std::string& path) const { return WriteTextFile(path, text_); }

 private:
  std::string text_;
};

// The clock ticks are folded by XOR-ing in their high bits, then mapped into 1..2147483646. The
// result is never 0 or negative, so it passes the in_.seed > 0 style checks. For example, ticks ≡
// 0 mod 2147483646 gives 1.
int32_t ClockSeed() {
  auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  ticks ^= ticks >> 31;
  return static_cast<int32_t>(1 + ticks % 2147483646u);
}

// An empty covariance name falls back to the default for the mesh's dimension.
std::string CovarianceNameOf(const EngineInput& in) {
  if (!in.covariance.empty()) return in.covariance;
  return in.grid.threeD ? "dlavx3" : "dlavx2";
}

// Why the grid, scales or soil cannot be run, one line each.
void InputErrors(const EngineInput& in, Block& e) {
  const Grid& g = in.grid;
  if (g.nx < 1 || g.ny < 1 || g.nz < 1)
    e.push_back(strformat("Error: the mesh needs at least one element each way (%s given).", g.countsText().c_str()));
  else if (g.cells() > kMaxCells)
    e.push_back(strformat("Error: %s elements are more than the engine takes (%lld).", g.countsText().c_str(),
                          static_cast<long long>(kMaxCells)));
  // This rejects zero, negative, NaN and infinite sizes.
  auto positive = [](double v) { return v > 0 && std::isfinite(v); };
  if (!positive(g.dx) || !positive(g.dy) || (g.threeD && !positive(g.dz)))
    e.push_back("Error: element sizes must be positive.");
  // Written as !(x >= 0) so that NaN lengths are reported too; a zero length is allowed.
  if (!(in.xScale >= 0) || !(in.yScale >= 0) || (g.threeD && !(in.zScale >= 0)))
    e.push_back("Error: correlation lengths must not be negative.");
  const std::string name = CovarianceNameOf(in);
  const auto entry = field::findCovarianceName(name);
  // An unknown name and a dimension mismatch are exclusive, so each name gives at most one error.
  if (!entry)
    e.push_back(strformat("Error: %s is not a covariance function name (%s).", name.c_str(),
                          g.threeD ? "dlavx3, dlsep3, dlspx3, dlafs3 or dlsfr3" : "dlavx2, dlsep2, dlspx2, dlafr2 or dlsfr2"));
  else if (entry->dimensions != (g.threeD ? 3 : 2))
    e.push_back(strformat("Error: the covariance function %s is for %dD fields, and this mesh is %dD.", name.c_str(),
                          entry->dimensions, g.threeD ? 3 : 2));
  for (const SoilProperty& prop : in.soil.properties) {
    const PropSpec& p = prop.dist;
    // Checks are per property kind. A lognormal with a zero sd is not required to have a positive
    // mean.
    if ((p.kind == PropKind::Normal || p.kind == PropKind::Lognormal) && !(p.sd >= 0))
      e.push_back("Error: " + prop.name + " has a negative standard deviation.");
    if (p.kind == PropKind::Lognormal && p.sd > 0 && !(p.mean > 0))
      e.push_back("Error: a lognormal " + prop.name + " needs a positive mean.");
    if (p.kind == PropKind::Bounded && !(p.upper >= p.lower))
      e.push_back("Error: the upper bound of " + prop.name + " is below its lower bound.");
  }
}

// The name takes a 34-wide left-aligned column, followed by four 14-wide columns lined up under
// the heading written in writeStatistics.
std::string FormatStatsRow(const std::string& name, const RunningStats& s) {
  return strformat("%-34s %14.6e %14.6e %14.6e %14.6e", name.c_str(), s.mean, s.sd(), s.min, s.max);
}

// A realisation number the run reaches, or a warning that it does not.
bool Reached(bool on, int realisation, int nsim, const std::string& what, const std::string& extension,
             std::vector<Block>& warnings) {
  // A wanted realisation outside 1..nsim is a warning and false; for example, realisation 7 with
  // nsim 5. No warning is added when nsim is 0, since the nothing-simulated warning already covers
  // that case.
  const bool reached = on && realisation >= 1 && realisation <= nsim;
  if (on && !reached && nsim > 0)
    warnings.push_back({strformat("Warning: realization %d of the %s was not simulated; no %s file.", realisation,
                                  what.c_str(), extension.c_str())});
  return reached;
}

std::string FieldTitle(const EngineInput& in, int realisation, bool demo) {
  std::string plane;
  if (in.grid.threeD)
    plane = strformat(", plane across %c at element %d", "xyz"[static_cast<int>(in.field.axis)],
                      std::clamp(in.field.layer, 1, in.grid.count(in.field.axis)));
  return strformat("%s, realization %d%s%s", in.jobTitle.c_str(), realisation, plane.c_str(),
                   demo ? " (KORVEL demo engine)" : "");
}

std::string FieldText(const EngineInput& in, const field::FieldGenerator& g) {
  using Method = field::FieldGenerator::Method;
  std::string how;
  switch (g.method()) {
    case Method::Independent: how = "independent cells"; break;
    case Method::Constant: how = "one value per field"; break;
    case Method::Dense: how = "the Cholesky factor of the cells' covariance matrix"; break;
    case Method::Embedding: {
      const auto m = g.embeddingSize();
      how = in.grid.threeD ? strformat("circulant embedding on %d x %d x %d cells", m[0], m[1], m[2])
                           : strformat("circulant embedding on %d x %d cells", m[0], m[1]);
      break;
    }
  }
  return strformat("Debug: random fields %s%s by %s; cell variance %.6g", CovarianceNameOf(in).c_str(),
                   in.uniformField ? " (uniform)" : "", how.c_str(), g.cellVariance());
}

}  // namespace

// A uniform field gets infinite lengths on every axis. A 3D mesh adds the third length, so the
// list always has one entry per dimension.
field::Covariance CovarianceOf(const EngineInput& in) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> lengths = in.uniformField ? std::vector<double>{inf, inf} : std::vector<double>{in.xScale, in.yScale};
  if (in.grid.threeD) lengths.push_back(in.uniformField ? inf : in.zScale);
  return field::Covariance::fromName(CovarianceNameOf(in), lengths);
}

// Rows are kept only for files that opened, indexed as files_ is, so a file that is off or failed
// to open never receives rows.
void Results::row(int file, std::span<const double> values) {
  if (fileOn_[static_cast<std::size_t>(file)]) rows_.emplace_back(file, std::vector<double>(values.begin(), values.end()));
}

void Results::debug(std::string line) {
  if (debugOn_) debug_.push_back(std::move(line));
}

// KORVEL_THREADS is used only when it is a whole decimal number from 1 to 4096. Otherwise the
// hardware count is used, with at least 1 because that count may be 0.
int DefaultThreads() {
  if (const char* text = std::getenv("KORVEL_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && n > 0 && n <= 4096) return static_cast<int>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

// One run of the engine, from the checked input to the written statistics.
class EngineRun {
 public:
  EngineRun(const EngineName& engine, const EngineInput& in, Model& model, const std::string& baseName,
            std::FILE* progress, RunTimes* times)
      : engine_(engine), in_(in), model_(model), baseName_(baseName), progress_(progress), times_(times), stt_(engine) {}
  void setThreads(int threads) { threads_ = std::max(1, threads); }

  int run();

 private:
  void say(const std::string& text) {
    if (in_.verbose && progress_) {
      std::fprintf(progress_, "%s\n", text.c_str());
      std::fflush(progress_);
    }
  }
  void echo();
  // Writes "name: message" to stderr. The false result is not used by the callers here.
  bool fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", engine_.name, message.c_str());
    return false;
  }
  // Writes the Error report and returns the exit status 1.
  int stop(Block errors) {
    errors.push_back(engine_.demo ? "The demo engine stopped without results." : "The engine stopped without results.");
    stt_.block(errors);
    const std::string sttPath = baseName_ + ".stt";
    if (!stt_.write(sttPath)) fail("cannot write " + sttPath);
    for (const auto& e : errors) fail(e);
    return 1;
  }
  // What one realisation left, for writing in realisation order.
  struct Outcome {
    // ran stays false in a slot that no thread reached after a stop request; the writing loop
    // stops at the first such slot.
    bool ran = false;
    Results results;
    std::vector<std::string> pictures;  // per picture: its text, when this realisation draws it
    std::optional<Field> field;         // the random field plot, when this realisation gives it
    long clipped = 0;
  };
  Outcome realiseOne(Model& model, int r, SoilValues& soil) const;
  void removeStaleOutputs(const std::vector<SampleFile>& files, const std::vector<PictureFile>& pictures);
  void openSampleFiles(const std::vector<SampleFile>& files, int nsim, std::vector<Block>& warnings);
  Field fieldOf(const SoilValues& soil, int realisation) const;
  void writeStatistics(int realisations, const std::vector<std::string>& names, const std::vector<RunningStats>& stats);

  const EngineName& engine_;
  const EngineInput& in_;
  Model& model_;
  const std::string& baseName_;
  std::FILE* progress_;
  RunTimes* times_;
  int threads_ = 1;
  StatsText stt_;
  // Set up by run() for realiseOne.
  const SoilSampler* sampler_ = nullptr;
  std::vector<bool> fileOn_, pictureWanted_;
  std::vector<std::FILE*> files_;
  std::size_t quantities_ = 0;
  bool fieldWanted_ = false;
  uint64_t seed_ = 0;
};

// Each line of the echoed input is indented by two spaces, so even an empty input line becomes "
// " and cannot end a block. A trailing LF adds no extra line, because pos then reaches the text's
// size: "a\nb\n" gives "  a" and "  b".
void EngineRun::echo() {
  stt_.line("Input data as read:");
  const std::string& text = in_.echoText;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    stt_.line("  " + text.substr(pos, end - pos));
    pos = end + 1;
  }
  stt_.blank();
}

// Files are removed with an error_code, so a file that does not exist, or cannot be removed, does
// not throw.
void EngineRun::removeStaleOutputs(const std::vector<SampleFile>& files, const std::vector<PictureFile>& pictures) {
  std::vector<std::string> extensions = {".fld"};
  for (const auto& f : files) extensions.push_back(f.extension);
  for (const auto& p : pictures) extensions.push_back(p.extension);
  for (const auto& e : model_.finalFiles()) extensions.push_back(e);
  for (const auto& ext : extensions) {
    std::error_code ec;
    std::filesystem::remove(baseName_ + ext, ec);
  }
}

// files_ and fileOn_ receive one entry per SampleFile, in the same order, so the file index of a
// row finds its stream. An entry is null when the file is off, when nsim is 0, or when opening
// failed; one warning covers all failures.
void EngineRun::openSampleFiles(const std::vector<SampleFile>& files, int nsim, std::vector<Block>& warnings) {
  bool failed = false;
  for (const auto& f : files) {
    std::FILE* file = f.on && nsim > 0 ? std::fopen((baseName_ + f.extension).c_str(), "w") : nullptr;
    if (f.on && nsim > 0 && !file) failed = true;
    files_.push_back(file);
    fileOn_.push_back(file != nullptr);
  }
  if (failed) warnings.push_back({"Warning: a sample file could not be written."});
}

Field EngineRun::fieldOf(const SoilValues& soil, int realisation) const {
  const FieldPlot& plot = in_.field;
  Field f = PlaneOf(in_.grid, soil[plot.property], plot.axis, plot.layer);
  f.title = FieldTitle(in_, realisation, engine_.demo);
  f.property = in_.soil.properties[static_cast<std::size_t>(plot.property)].code;
  return f;
}

// Runs on any thread. The model and soil buffer belong to the caller's thread, while sampler_,
// fileOn_, pictureWanted_ and the other members set by run() are only read here.
EngineRun::Outcome EngineRun::realiseOne(Model& model, int r, SoilValues& soil) const {
  Outcome o;
  o.ran = true;
  Results& res = o.results;
  res.values_.assign(quantities_, 0.0);
  res.fileOn_ = fileOn_;
  res.debugOn_ = in_.debug;
  sampler_->sample(r, soil);
  o.clipped = soil.clippedFriction;
  // The generator description is recorded only for realisation 1, so it appears once in the debug
  // block.
  if (r == 1) res.debug(FieldText(in_, sampler_->generator()));
  const Realisation realisation{r, soil, seed_};
  model.realise(realisation, res);
  bool finite = true;
  for (double v : res.values_) finite = finite && std::isfinite(v);
  for (const auto& [file, values] : res.rows_)
    for (double v : values) finite = finite && std::isfinite(v);
  // Any non-finite value or sample-row entry marks the realisation as failed. A failed realisation
  // is left out of the statistics, the sample files and the pictures.
  if (!finite) res.fail("a result was not a finite number");
  if (fieldWanted_ && r == in_.field.realisation) o.field = fieldOf(soil, r);
  const std::vector<PictureFile> pictures = model.pictures();
  o.pictures.resize(pictures.size());
  for (std::size_t p = 0; p < pictures.size(); ++p)
    if (pictureWanted_[p] && r == pictures[p].realisation && res.failure_.empty())
      o.pictures[p] = model.picture(static_cast<int>(p), realisation);
  return o;
}

int EngineRun::run() {
  const auto start = std::chrono::steady_clock::now();
  const StopOnTerm stopOnTerm;  // from here on SIGTERM ends the run with what it has
  const std::string sttPath = baseName_ + ".stt";
  if (engine_.demo)
    say(strformat("%s (KORVEL demo engine): closed-form estimate, not a finite-element analysis", engine_.name));
  else
    say(strformat("%s: %s", engine_.name, engine_.model));
  if (in_.echoData) echo();

  Block errors;
  InputErrors(in_, errors);
  model_.checkInput(in_, errors);
  // Input errors stop the run before earlier outputs are removed or anything else is written.
  if (!errors.empty()) return stop(errors);

  std::vector<Block> warnings;
  if (!in_.readerMessages.empty()) {
    Block b{"Warning: the data file reader reported:"};
    for (const auto& m : in_.readerMessages) b.push_back("  " + m);
    b.push_back("  The values it could not read keep their defaults.");
    warnings.push_back(b);
  }
  // A negative count is run as 0, while the warning shows the value as given.
  const int nsim = std::max(0, in_.nsim);
  if (nsim == 0)
    warnings.push_back({strformat("Warning: the number of realizations is %d; nothing was simulated.", in_.nsim)});
  model_.prepare(in_, warnings);
  const std::vector<std::string> names = model_.quantities();
  const std::vector<SampleFile> files = model_.sampleFiles();
  const std::vector<PictureFile> pictures = model_.pictures();
  // Outputs of an earlier run must not pass for this run's.
  removeStaleOutputs(files, pictures);

  fieldWanted_ = Reached(in_.field.on, in_.field.realisation, nsim, "random field plot", ".fld", warnings);
  for (const PictureFile& p : pictures) {
    bool wanted = Reached(p.on, p.realisation, nsim, p.what, p.extension, warnings);
    // A picture that is too big is dropped with a warning, but pictureWanted_ still gets an entry,
    // so it stays indexed like pictures.
    if (wanted && in_.grid.cells() > kMaxPictureCells) {
      warnings.push_back({strformat("Warning: %s elements are too many to plot; no %s file.",
                                    in_.grid.countsText().c_str(), p.extension.c_str())});
      wanted = false;
    }
    pictureWanted_.push_back(wanted);
  }

  // A positive input seed is used as given; otherwise the seed comes from the clock. Either way it
  // is written to the statistics file so the run can be repeated.
  const int32_t seed = in_.seed > 0 ? in_.seed : ClockSeed();
  Block setupWarning;
  std::unique_ptr<SoilSampler> sampler;
  try {
    sampler = std::make_unique<SoilSampler>(in_.grid, in_.soil, CovarianceOf(in_), static_cast<uint64_t>(seed),
                                            setupWarning);
  } catch (const std::exception& e) {
    return stop({strformat("Error: the random fields cannot be set up (%s).", e.what())});
  }
  if (!setupWarning.empty()) warnings.push_back(setupWarning);
  const field::FieldGenerator& fields = sampler->generator();
  // The threshold is relative: with a cell variance of 1, a variance error above 1e-6 is reported.
  if (fields.varianceError() > kVarianceErrorShown * fields.cellVariance())
    warnings.push_back({"Warning: the random fields could not be embedded exactly within the memory limit;",
                        strformat("  the variance of each cell is off by up to %.3g (of %.6g).", fields.varianceError(),
                                  fields.cellVariance())});
  openSampleFiles(files, nsim, warnings);

  std::vector<RunningStats> stats(names.size());
  quantities_ = names.size();
  seed_ = static_cast<uint64_t>(seed);
  sampler_ = sampler.get();
  Block debug;
  long clipped = 0;
  int failed = 0, done = 0;
  std::string firstFailure;

  // The models of the other threads, each set up as this one.
  std::vector<Model*> models = {&model_};
  std::vector<std::unique_ptr<Model>> clones;
  // At most min(threads, nsim) − 1 clones are made, so threads 4 with nsim 2 gives one clone. A
  // null clone stops the cloning, and the run uses the models it already has.
  for (int t = 1; t < std::min(threads_, nsim); ++t) {
    std::unique_ptr<Model> clone = model_.clone();
    if (!clone) break;
    // Each clone is prepared like model_, and its warnings are discarded because they repeat
    // model_'s.
    std::vector<Block> ignored;  // the same as this model's
    clone->prepare(in_, ignored);
    models.push_back(clone.get());
    clones.push_back(std::move(clone));
  }
  const int threads = static_cast<int>(models.size());

  say(strformat("Initial generator seed = %d; %d realizations", seed, nsim));
  const auto loopStart = std::chrono::steady_clock::now();
  // Writes realisation r's outcome: statistics, records, pictures, in order.
  auto write = [&](int r, Outcome& o) {
    Results& res = o.results;
    clipped += o.clipped;
    for (auto& line : res.debug_) debug.push_back(std::move(line));
    const bool complete = res.failure_.empty();
    if (!complete) {
      // Every failure is counted, but only the first one's message is kept.
      if (failed++ == 0) firstFailure = strformat("realization %d: %s", r, res.failure_.c_str());
    } else {
      ++done;
      for (std::size_t q = 0; q < names.size(); ++q) stats[q].add(res.values_[q]);
      for (const auto& [file, values] : res.rows_) WriteSampleRow(files_[static_cast<std::size_t>(file)], values);
      model_.gather(r, res.kept_);
    }
    if (o.field) WriteField(baseName_ + ".fld", *o.field);
    for (std::size_t p = 0; p < pictures.size(); ++p)
      if (pictureWanted_[p] && r == pictures[p].realisation) {
        if (complete)
          WriteTextFile(baseName_ + pictures[p].extension, o.pictures[p]);
        else
          warnings.push_back({strformat("Warning: realization %d failed; no %s file.", r, pictures[p].extension.c_str())});
      }
    // The time is taken when realisation 1 is written. On several threads that happens after the
    // whole first batch has run.
    if (r == 1 && times_) times_->first = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    // Progress is reported every nsim/10 realisations; with nsim 100, at 10, 20, … 100.
    if (nsim >= 10 && r % (nsim / 10) == 0) say(strformat("realization %d of %d", r, nsim));
  };
  // Batches of realisations: the threads take them in turn, then the batch
  // is written in realisation order. On one thread a batch is one
  // realisation. The threads live for the whole run (their random-field
  // workspaces with them), meeting at a barrier before and after each batch.
  const int batchSize = threads == 1 ? 1 : 8 * threads;
  int r = 1, batch = 0;
  bool finished = false;
  std::vector<Outcome> outcomes;
  std::atomic<int> cursor{0};
  std::barrier meet(threads);
  auto work = [&](Model& model, SoilValues& soil) {
    // Threads claim slots through the shared cursor. A slot claimed after a stop request is left
    // with ran false.
    for (int i; (i = cursor.fetch_add(1)) < batch && !stopRequested;)
      outcomes[static_cast<std::size_t>(i)] = realiseOne(model, r + i, soil);
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t)
    workers.emplace_back([&, t] {
      SoilValues soil;
      for (;;) {
        meet.arrive_and_wait();  // a batch is ready, or the run is over
        // finished is read only after the barrier and is set by the main thread before its last
        // arrive_and_wait, so the workers see it then.
        if (finished) return;
        work(*models[static_cast<std::size_t>(t)], soil);
        meet.arrive_and_wait();  // the batch is done
      }
    });
  SoilValues soil;
  for (;;) {
    if (r > nsim || stopRequested) break;
    // The last batch may be short. With nsim 70 and batch size 32, the batches start at 1, 33 and
    // 65, the last holding 6 realisations.
    batch = std::min(batchSize, nsim - r + 1);
    // Slots are reset so that ran marks exactly what this batch completed, and the cursor is reset
    // before the barrier releases the workers.
    outcomes.assign(static_cast<std::size_t>(batch), Outcome{});
    cursor = 0;
    meet.arrive_and_wait();
    work(model_, soil);
    meet.arrive_and_wait();
    bool whole = true;
    // Writing stops at the first slot that did not run. Slots after it that did run are dropped,
    // so the written realisations are always 1..r−1 with no gap.
    for (Outcome& o : outcomes) {
      if (!o.ran) {  // stopped: the realisations before it are kept
        whole = false;
        break;
      }
      write(r++, o);
    }
    if (!whole) break;
  }
  // The main thread's final arrival releases the workers, which then see finished and return, so
  // the joins cannot block.
  finished = true;
  meet.arrive_and_wait();
  for (std::thread& w : workers) w.join();
  // stopped is true when fewer than nsim realisations were written.
  const bool stopped = r <= nsim;
  for (std::FILE* f : files_)
    if (f) std::fclose(f);
  if (times_) {
    const auto end = std::chrono::steady_clock::now();
    times_->setup = std::chrono::duration<double>(loopStart - start).count();
    times_->realisations = std::chrono::duration<double>(end - loopStart).count();
  }
  model_.finish(baseName_, done, warnings);
  // The failure count is given out of the r−1 realisations written.
  if (failed > 0)
    warnings.push_back({strformat("Warning: %d of %d realizations failed and were left out of the statistics and the", failed,
                                  r - 1),
                        "  sample files; the first: " + firstFailure});
  if (stopped)
    warnings.push_back({strformat("Warning: the run was stopped (SIGTERM) after %d of %d realizations.", r - 1, nsim)});
  if (clipped > 0)
    warnings.push_back({strformat("Warning: %ld sampled friction angles fell outside 0 to %g degrees and were clipped.",
                                  clipped, kMaxFrictionDegrees)});

  // The file is laid out in this order: warning blocks, the debug block, a single seed line, then
  // the statistics.
  for (const Block& w : warnings) stt_.block(w);
  if (!debug.empty()) stt_.block(debug);
  stt_.line(strformat("Initial generator seed = %d", seed));
  stt_.blank();
  writeStatistics(done, names, stats);
  if (!stt_.write(sttPath)) {
    fail("cannot write " + sttPath);
    return 1;
  }
  if (stopped) {
    say("stopped");
    // A stopped run still writes its statistics file before returning kStoppedStatus.
    return kStoppedStatus;
  }
  say("done");
  return 0;
}

void EngineRun::writeStatistics(int realisations, const std::vector<std::string>& names,
                                const std::vector<RunningStats>& stats) {
  // The "Statistics based on" line is written even for zero realisations; the table and the
  // model's closing lines are added only when there are some.
  stt_.line(strformat("Statistics based on %d realizations", realisations));
  stt_.blank();
  if (realisations > 0) {
    stt_.line(strformat("%-34s %14s %14s %14s %14s", "Quantity", "Mean", "Std dev", "Minimum", "Maximum"));
    for (std::size_t q = 0; q < names.size(); ++q) stt_.line(FormatStatsRow(names[q], stats[q]));
    stt_.blank();
    for (const auto& l : model_.closingLines()) stt_.line(l);
  }
  if (engine_.demo) stt_.line("These are closed-form demo estimates, not finite-element results.");
}

int RunEngine(const EngineName& engine, const EngineInput& input, Model& model, const std::string& baseName,
              std::FILE* progress, RunTimes* times, int threads) {
  EngineRun run(engine, input, model, baseName, progress, times);
  // A thread count of zero or less falls back to DefaultThreads.
  run.setThreads(threads > 0 ? threads : DefaultThreads());
  return run.run();
}

bool WriteErrorStatistics(const EngineName& engine, const std::string& baseName, const Block& lines) {
  // Writes the engine header followed by one block made of the given lines.
  StatsText stt(engine);
  stt.block(lines);
  return stt.write(baseName + ".stt");
}

}  // namespace korvel::demo
