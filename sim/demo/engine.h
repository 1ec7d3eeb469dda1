// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The frame of every engine. A program's engine is a Model: what one
// realisation gives (a finite-element solution in a real engine, a
// closed-form estimate in a demo one) and the columns it writes. The frame
// does the rest: it checks the input, samples the soil, writes the sample
// files, the random field (.fld) and the model's pictures, and the
// statistics file (.stt) with its banner, echo of the input, Warning and
// Error blocks, seed line, "Statistics based on" line and statistics table.
// It counts realisations that fail and leaves them out, and ends cleanly on
// SIGTERM. A demo engine's numbers are NOT finite-element results (see
// README.md), and its files say so.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "demo/grid.h"
#include "demo/sampling.h"
#include "field/covariance.h"

namespace korvel::demo {

// Lines of one report block of the statistics file; an empty line ends it.
using Block = std::vector<std::string>;

// Which realisation's random field goes to the .fld file; of a 3D grid the
// plane across `axis` through element layer `layer` (1-based).
struct FieldPlot {
  bool on = false;
  int realisation = 1;
  int property = 0;  // index in the soil
  Axis axis = Axis::X;
  int layer = 1;
};

// The shading of a mesh picture: a property's values, in log when asked and
// all are positive.
struct Background {
  bool on = true, log = true;
  int property = 0;  // index in the soil
};

// What the frame needs from the data file. The program fills what its data
// file has; the head (title, echo, progress, debug, reader messages) is
// filled by EngineMain.
struct EngineInput {
  std::string jobTitle;
  bool echoData = true, verbose = true, debug = false;
  std::string echoText;                     // the input as read, for the echo
  std::vector<std::string> readerMessages;  // reader remarks that did not stop the reading
  Grid grid;
  SoilSpec soil;
  int nsim = 1000;
  int32_t seed = 0;  // 0 or below: from the clock
  double xScale = 1.0, yScale = 1.0, zScale = 1.0;
  std::string covariance;     // VarFnc; empty: the isotropic Markov function (dlavx2, dlavx3)
  bool uniformField = false;  // one value per field and realisation (UniformFld)
  FieldPlot field;
  Background background;
};

// A sample file: one record a line, columns of numbers (formats.h).
struct SampleFile {
  std::string extension;             // ".cap"
  bool on = false;                   // the data file asks for it
  std::vector<std::string> columns;  // what each column holds, in order
};

// A PostScript picture of one realisation.
struct PictureFile {
  std::string extension;  // ".dis"
  std::string what;       // "displaced mesh plot", in warnings
  bool on = false;
  int realisation = 1;
};

// One realisation's soil, for the model.
struct Realisation {
  int number;  // from 1
  const SoilValues& soil;
  // The run's seed: a model that draws numbers of its own takes them from
  // field::NormalStream(seed, number, stream) with a stream of its own at or
  // above kModelStreams, so realisation r stays the same however it is reached.
  std::uint64_t seed = 0;
};

// Streams below this number are the soil properties' fields.
inline constexpr std::uint64_t kModelStreams = 1000;

// What the model reports of one realisation. Each thread of a run has its
// own; the frame writes what it holds in realisation order.
class Results {
 public:
  // Value of the statistics row `quantity` (index in Model::quantities()).
  void set(int quantity, double value) { values_[static_cast<std::size_t>(quantity)] = value; }
  // Appends a record to sample file `file` (index in Model::sampleFiles());
  // nothing when that file is not written. Records are written once the
  // realisation is complete, and not at all when it failed.
  void row(int file, std::span<const double> values);
  void row(int file, std::initializer_list<double> values) { row(file, std::span(values.begin(), values.size())); }
  // A Debug line for the statistics file (kept only when the input asks for
  // debug output).
  void debug(std::string line);
  // The realisation cannot be completed (a singular system, no
  // convergence): it is counted, reported and left out of the statistics
  // and the sample files.
  void fail(std::string why) {
    if (failure_.empty()) failure_ = why.empty() ? "no reason given" : std::move(why);
  }
  // Values handed back to the model that the run started with, through
  // Model::gather, in realisation order (sums over realisations come out
  // the same however the realisations were shared among threads).
  void keep(std::vector<double> values) { kept_ = std::move(values); }

 private:
  friend class EngineRun;
  std::vector<double> values_;
  std::vector<bool> fileOn_;
  bool debugOn_ = false;
  std::vector<std::pair<int, std::vector<double>>> rows_;
  std::string failure_;
  Block debug_;
  std::vector<double> kept_;
};

// A program's closed-form model. The frame calls checkInput, then (when the
// input can be run) prepare, quantities, sampleFiles and pictures, then for
// each realisation realise and, for a picture's realisation, picture, and at
// the end closingLines.
class Model {
 public:
  virtual ~Model() = default;
  // "Error: ..." lines for input the model cannot run (the grid, scales and
  // soil are checked by the frame).
  virtual void checkInput(const EngineInput&, Block&) const {}
  // Before the first realisation: one Warning block for each input the
  // model adjusts.
  virtual void prepare(const EngineInput&, std::vector<Block>&) {}
  // The rows of the statistics table, in order.
  virtual std::vector<std::string> quantities() const = 0;
  virtual std::vector<SampleFile> sampleFiles() const { return {}; }
  virtual std::vector<PictureFile> pictures() const { return {}; }
  virtual void realise(const Realisation& r, Results& out) = 0;
  // The PostScript text of picture `index` (in pictures()) of realisation r,
  // called after realise(r).
  virtual std::string picture(int /*index*/, const Realisation&) { return {}; }
  // Lines after the statistics table, when realisations ran.
  virtual Block closingLines() const { return {}; }
  // A model of the same set-up for another thread (prepare is called on
  // it); null, as here, when the model runs on one thread only.
  virtual std::unique_ptr<Model> clone() const { return nullptr; }
  // Results::keep's values of completed realisation r, in realisation
  // order, on the model that the run started with.
  virtual void gather(int /*realisation*/, const std::vector<double>& /*kept*/) {}
  // Files the model writes at the end of the run (extensions), removed
  // before it starts so that an earlier run's do not pass for this one's.
  virtual std::vector<std::string> finalFiles() const { return {}; }
  // After the last realisation (realisations: those completed): writes the
  // final files; a Warning block for each that cannot be written.
  virtual void finish(const std::string& /*baseName*/, int /*realisations*/, std::vector<Block>& /*warnings*/) {}
};

// The engine's name and what its model is, for the banner. A demo engine's
// files and progress say that its numbers are a demo.
struct EngineName {
  const char* name;   // "stwall2d"
  const char* model;  // "Closed-form Rankine estimate"
  bool demo = true;
};

// The exit status after SIGTERM ended a run (the files then hold the
// realisations completed before it).
inline constexpr int kStoppedStatus = 143;

// Grids larger than this are refused, and pictures of more cells than
// kMaxPictureCells are left out with a warning.
inline constexpr int64_t kMaxCells = 1000000;
inline constexpr int64_t kMaxPictureCells = 250000;

// The covariance of the input's fields: the named function (dlavx2 or
// dlavx3 when none is named) with the correlation lengths, or full
// correlation for uniform fields. Throws what field::Covariance::fromName
// throws for an unknown name.
field::Covariance CovarianceOf(const EngineInput& in);

// Runs the engine and writes baseName + ".stt" and the outputs the input
// asks for; outputs of an earlier run that this one does not write are
// removed. Progress lines go to progress when input.verbose. Returns the
// exit status: 0 after a complete run, 1 when the input cannot be run (the
// .stt then holds an Error report).
// The realisations are shared among `threads` threads (0: the number that
// KORVEL_THREADS names, or every core) when the model can be cloned; every
// file is the same for any number. times, when given, receives where the
// time went (for benchmarks; the first realisation is timed apart on one
// thread).
struct RunTimes {
  double setup = 0;         // seconds from the start to the first realisation
  double realisations = 0;  // seconds of the realisation loop, files included
  double first = 0;         // of which the first realisation's
};
int RunEngine(const EngineName& engine, const EngineInput& input, Model& model, const std::string& baseName,
              std::FILE* progress, RunTimes* times = nullptr, int threads = 1);

// The number of threads for `threads` = 0: KORVEL_THREADS when it is a
// positive number, else the cores of the machine.
int DefaultThreads();

// A statistics file holding only an Error report, for input that could not
// be read. False when it cannot be written.
bool WriteErrorStatistics(const EngineName& engine, const std::string& baseName, const Block& lines);

}  // namespace korvel::demo
