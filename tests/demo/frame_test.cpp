// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The demo engine frame run with a toy model: the statistics file the
// summary reads, the sample files, the random field and pictures, and the
// reports for input that cannot be run.
#include "demo/engine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/summary.h"
#include "demo/formats.h"
#include "demo/scratch_dir.h"

namespace korvel::demo {
namespace {

using testing_support::ScratchDir;

// Named with two fields, so the run carries the demo marks seen in the first test, unlike the
// three-field name with false used for a real engine below.
const EngineName kToy{"toy", "Toy estimate"};

// Reports the mean of property 0 over the grid; writes it to ".one" (".off"
// is never asked for) and draws ".pic" of one realisation.
class ToyModel : public Model {
 public:
  // When set, checkInput reports an error and the run stops before simulating.
  bool refuse = false;
  // The realisation drawn to .pic; 0 is never simulated, so it gives a warning instead of a .pic.
  int pictureRealisation = 2;

  void checkInput(const EngineInput&, Block& errors) const override {
    if (refuse) errors.push_back("Error: toy refuses.");
  }
  std::vector<std::string> quantities() const override { return {"Mean of p"}; }
  std::vector<SampleFile> sampleFiles() const override {
    // Rows written to the first file, marked false, never reach disk: realise writes to both
    // files, yet no .off appears.
    return {{".off", false, {"never"}}, {".one", true, {"mean of p"}}};
  }
  std::vector<PictureFile> pictures() const override { return {{".pic", "toy picture", true, pictureRealisation}}; }
  // Each realisation's result is the mean of property 0 over its cells; with p fixed at 5 it is 5
  // every time, so the statistics are 5, 0, 5 and 5.
  void realise(const Realisation& r, Results& out) override {
    double sum = 0;
    for (double v : r.soil[0]) sum += v;
    const double mean = sum / static_cast<double>(r.soil[0].size());
    // Sets quantity 0, "Mean of p", for the statistics, while the rows go to the sample files by
    // their index in sampleFiles.
    out.set(0, mean);
    out.row(1, {mean});
    out.row(0, {mean});
    // The first test, with debug on, finds this line right after the frame's own debug line.
    if (r.number == 1) out.debug("Debug: toy realization 1");
  }
  std::string picture(int, const Realisation& r) override {
    return "toy picture of realization " + std::to_string(r.number) + "\n";
  }
  // Printed after the statistics table and before the frame's closing remark.
  Block closingLines() const override { return {"Toy closing line"}; }
};

// A small run: one deterministic property p = 5, one random q.
EngineInput SmallInput() {
  EngineInput in;
  in.jobTitle = "Toy job";
  in.verbose = false;
  in.echoText = "line one\nline two\n";
  in.grid = {.nx = 4, .ny = 3, .dx = 0.5, .dy = 0.5};
  // Distribution fields read as kind, mean and standard deviation, as the error cases below
  // confirm: p is fixed at 5, and q is normal with mean 1 and deviation 1.
  in.soil.properties = {{"p", "Property p", {PropKind::Deterministic, 5}},
                        {"q", "Property q", {PropKind::Normal, 1, 1}}};
  in.nsim = 3;
  in.seed = 42;
  // In the first test, this input yields the debug line reporting random fields by independent
  // cells.
  in.xScale = in.yScale = 0;
  return in;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // getline drops each newline, so a final newline makes no empty last element; carriage returns
  // are kept.
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(EngineFrame, StatisticsFileInTheLayoutTheSummaryReads) {
  ScratchDir dir;
  EngineInput in = SmallInput();
  in.debug = true;
  in.readerMessages = {"Reader remark."};
  ToyModel model;
  // Outputs go to "run" plus each extension, and 0 means the run finished.
  ASSERT_EQ(RunEngine(kToy, in, model, dir.file("run"), nullptr), 0);

  // Mean, deviation, minimum and maximum of three realisations that are all 5.
  const std::string values = "5.000000e+00   0.000000e+00   5.000000e+00   5.000000e+00";
  // Names sit in a 34-character field and each number is right-aligned in 15: "Quantity" plus 37
  // spaces puts "Mean" at columns 46 to 49, where "Mean of p" plus 28 spaces ends the first
  // number.
  const std::vector<std::string> expected = {
      "KORVEL demo engine toy",
      "Toy estimate for trying out the front-ends; not a finite-element analysis.",
      "",
      "Input data as read:",
      "  line one",
      "  line two",
      "",
      "Warning: the data file reader reported:",
      "  Reader remark.",
      "  The values it could not read keep their defaults.",
      "",
      "Debug: random fields dlavx2 by independent cells; cell variance 1",
      "Debug: toy realization 1",
      "",
      "Initial generator seed = 42",
      "",
      "Statistics based on 3 realizations",
      "",
      "Quantity" + std::string(37, ' ') + "Mean        Std dev        Minimum        Maximum",
      "Mean of p" + std::string(28, ' ') + values,
      "",
      "Toy closing line",
      "These are closed-form demo estimates, not finite-element results.",
  };
  EXPECT_EQ(Lines(dir.read("run.stt")), expected);

  auto summary = ExtractSummaryFile(dir.file("run.stt"), SummaryVariant::Standard);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->outcome, SummaryOutcome::Shown);

  // One row per realisation, each holding the mean of 5.
  EXPECT_EQ(Lines(dir.read("run.one")), std::vector<std::string>(3, "5.000000e+00"));
  EXPECT_FALSE(dir.exists("run.off"));
  EXPECT_EQ(dir.read("run.pic"), "toy picture of realization 2\n");
  // No random field was asked for.
  EXPECT_FALSE(dir.exists("run.fld"));
}

// A model whose listed realisations fail, the second of them after writing
// a record.
class FailingModel : public ToyModel {
 public:
  std::vector<int> failing;
  // Each realisation writes two rows to .one, its mean and then its number, before any failure is
  // reported.
  void realise(const Realisation& r, Results& out) override {
    ToyModel::realise(r, out);
    out.row(1, {static_cast<double>(r.number)});
    for (int f : failing)
      if (f == r.number) out.fail("toy failure " + std::to_string(f));
  }
};

// A real engine's statistics file has no demo marks; failed realisations
// are counted, reported, and missing from the statistics and sample files;
// the statistics are those of the realisations that completed.
TEST(EngineFrame, RealEngineLeavesOutFailedRealisations) {
  ScratchDir dir;
  EngineInput in = SmallInput();
  in.echoData = false;
  in.nsim = 4;
  FailingModel model;
  // Realisations 1 and 3 survive, so .one holds 5, 1, 5, 3, and the rows written by 2 and 4 are
  // dropped.
  model.failing = {2, 4};
  ASSERT_EQ(RunEngine({"toy", "Toy solution", false}, in, model, dir.file("run"), nullptr), 0);
  const std::string stt = dir.read("run.stt");
  EXPECT_EQ(stt.rfind("KORVEL toy\nToy solution.\n\n", 0), 0u) << stt;
  EXPECT_FALSE(Has(stt, "demo")) << stt;
  // Only the first failure is quoted.
  EXPECT_TRUE(Has(stt, "Warning: 2 of 4 realizations failed and were left out of the statistics and the\n"
                       "  sample files; the first: realization 2: toy failure 2\n\n"))
      << stt;
  EXPECT_TRUE(Has(stt, "Statistics based on 2 realizations\n")) << stt;
  EXPECT_EQ(Lines(dir.read("run.one")),
            (std::vector<std::string>{"5.000000e+00", "1.000000e+00", "5.000000e+00", "3.000000e+00"}));
  // The picture realisation, 2, is one that failed.
  EXPECT_FALSE(dir.exists("run.pic")) << "its realisation failed";
  EXPECT_TRUE(Has(stt, "Warning: realization 2 failed; no .pic file.\n")) << stt;
  auto summary = ExtractSummaryFile(dir.file("run.stt"), SummaryVariant::Standard);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->outcome, SummaryOutcome::Shown);
}

TEST(EngineFrame, RandomFieldOfA2DGridAndOfEachPlaneOfA3DGrid) {
  ScratchDir dir;
  EngineInput in = SmallInput();
  // Realisation 2 of property 1, q, whose short name the field file carries; the title is built
  // from the job title.
  in.field = {.on = true, .realisation = 2, .property = 1};
  ToyModel model;
  ASSERT_EQ(RunEngine(kToy, in, model, dir.file("run"), nullptr), 0);
  std::string error;
  auto field = ReadField(dir.file("run.fld"), error);
  ASSERT_TRUE(field) << error;
  EXPECT_EQ(field->title, "Toy job, realization 2 (KORVEL demo engine)");
  EXPECT_EQ(field->property, "q");
  EXPECT_EQ(field->nx, 4);
  EXPECT_EQ(field->ny, 3);

  // A 4 x 3 x 2 grid with sizes 1, 2 and 3. The plane across x is y by z, which is 3 by 2 with
  // sizes 2 and 3; the planes across y and z follow the same way.
  in.grid = {.nx = 4, .ny = 3, .nz = 2, .dx = 1, .dy = 2, .dz = 3, .threeD = true};
  struct Case {
    Axis axis;
    int nx, ny;
    double dx, dy;
    const char* title;
  };
  const Case cases[] = {{Axis::X, 3, 2, 2, 3, "plane across x at element 2"},
                        {Axis::Y, 4, 2, 1, 3, "plane across y at element 2"},
                        {Axis::Z, 4, 3, 1, 2, "plane across z at element 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    in.field.axis = c.axis;
    in.field.layer = 2;
    // Each run overwrites run.fld in the same directory.
    ASSERT_EQ(RunEngine(kToy, in, model, dir.file("run"), nullptr), 0);
    field = ReadField(dir.file("run.fld"), error);
    ASSERT_TRUE(field) << error;
    EXPECT_EQ(field->nx, c.nx);
    EXPECT_EQ(field->ny, c.ny);
    EXPECT_EQ(field->dx, c.dx);
    EXPECT_EQ(field->dy, c.dy);
    EXPECT_TRUE(Has(field->title, c.title)) << field->title;
  }
}

TEST(EngineFrame, WarningsForOutputsThatCannotBeMadeAndNoStaleOutputs) {
  ScratchDir dir;
  // Files left from an earlier run, which this run must remove even where it writes none of them.
  for (const char* ext : {".fld", ".pic", ".off"}) dir.write(std::string("run") + ext, "from an earlier run\n");
  EngineInput in = SmallInput();
  // Realisation 5 is past the three simulated, so no field can be written.
  in.field = {.on = true, .realisation = 5};
  ToyModel model;
  model.pictureRealisation = 0;
  ASSERT_EQ(RunEngine(kToy, in, model, dir.file("run"), nullptr), 0);
  std::string stt = dir.read("run.stt");
  EXPECT_TRUE(Has(stt, "Warning: realization 5 of the random field plot was not simulated; no .fld file.\n\n"));
  EXPECT_TRUE(Has(stt, "Warning: realization 0 of the toy picture was not simulated; no .pic file.\n\n"));
  for (const char* ext : {".fld", ".pic", ".off"}) EXPECT_FALSE(dir.exists(std::string("run") + ext)) << ext;

  in.nsim = 0;
  // 600 x 600 is 360,000 elements. That is within the engine's limit of 1,000,000 but more than
  // the picture allows, as the third run shows.
  in.grid.nx = in.grid.ny = 600;
  model.pictureRealisation = 1;
  ASSERT_EQ(RunEngine(kToy, in, model, dir.file("run"), nullptr), 0);
  stt = dir.read("run.stt");
  EXPECT_TRUE(Has(stt, "Warning: the number of realizations is 0; nothing was simulated.\n\n"));
  EXPECT_TRUE(Has(stt, "Statistics based on 0 realizations\n\nThese are closed-form"));
  EXPECT_FALSE(Has(stt, "not simulated"));  // nothing was
  // With no realisations, no sample file is written.
  EXPECT_FALSE(dir.exists("run.one"));

  in.nsim = 1;
  // Realisation 1 now exists, so only the grid size stops the picture.
  ASSERT_EQ(RunEngine(kToy, in, model, dir.file("run"), nullptr), 0);
  EXPECT_TRUE(Has(dir.read("run.stt"), "Warning: 600 x 600 elements are too many to plot; no .pic file.\n\n"));
  EXPECT_FALSE(dir.exists("run.pic"));
}

TEST(EngineFrame, InputThatCannotBeRunEndsWithAnErrorReport) {
  struct Case {
    const char* what;
    // Changes the valid small input, or the model, so that the run must fail.
    void (*spoil)(EngineInput&, ToyModel&);
    const char* error;
  };
  // 1001 x 1000 is 1,001,000 elements, one thousand over the limit. In the bounds case, the fourth
  // and fifth numbers, 2 and 1, are the lower and upper bounds.
  const Case cases[] = {
      {"no columns", [](EngineInput& in, ToyModel&) { in.grid.nx = 0; },
       "Error: the mesh needs at least one element each way (0 x 3 given)."},
      {"too many cells", [](EngineInput& in, ToyModel&) { in.grid = {.nx = 1001, .ny = 1000}; },
       "Error: 1001 x 1000 elements are more than the engine takes (1000000)."},
      {"flat cells", [](EngineInput& in, ToyModel&) { in.grid.dy = 0; }, "Error: element sizes must be positive."},
      {"3D, flat layers",
       [](EngineInput& in, ToyModel&) { in.grid = {.nx = 2, .ny = 2, .nz = 2, .dz = -1, .threeD = true}; },
       "Error: element sizes must be positive."},
      {"3D, negative scale",
       [](EngineInput& in, ToyModel&) {
         in.grid = {.nx = 2, .ny = 2, .nz = 2, .threeD = true};
         in.zScale = -1;
       },
       "Error: correlation lengths must not be negative."},
      {"negative sd", [](EngineInput& in, ToyModel&) { in.soil.properties[1].dist.sd = -1; },
       "Error: Property q has a negative standard deviation."},
      {"lognormal mean", [](EngineInput& in, ToyModel&) { in.soil.properties[1].dist = {PropKind::Lognormal, -1, 1}; },
       "Error: a lognormal Property q needs a positive mean."},
      {"bounds", [](EngineInput& in, ToyModel&) { in.soil.properties[0].dist = {PropKind::Bounded, 0, 0, 2, 1}; },
       "Error: the upper bound of Property p is below its lower bound."},
      {"unknown covariance function", [](EngineInput& in, ToyModel&) { in.covariance = "dlxyz2"; },
       "Error: dlxyz2 is not a covariance function name (dlavx2, dlsep2, dlspx2, dlafr2 or dlsfr2)."},
      {"3D function, 2D mesh", [](EngineInput& in, ToyModel&) { in.covariance = "dlsep3"; },
       "Error: the covariance function dlsep3 is for 3D fields, and this mesh is 2D."},
      {"the model's own", [](EngineInput&, ToyModel& m) { m.refuse = true; }, "Error: toy refuses."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh directory, so a .one left by another case cannot be mistaken for this
    // one's.
    ScratchDir dir;
    EngineInput in = SmallInput();
    ToyModel model;
    c.spoil(in, model);
    // 1 means the run stopped; the statistics file still records the error and the stop line.
    EXPECT_EQ(RunEngine(kToy, in, model, dir.file("run"), nullptr), 1);
    const std::string stt = dir.read("run.stt");
    EXPECT_TRUE(Has(stt, std::string(c.error) + "\nThe demo engine stopped without results.\n\n")) << stt;
    EXPECT_FALSE(Has(stt, "Statistics based on"));
    EXPECT_FALSE(dir.exists("run.one"));
  }
}

}  // namespace
}  // namespace korvel::demo
