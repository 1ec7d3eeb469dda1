// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// View in Window in the histogram window: what it hands to the results
// window, and what it says when the sample file cannot be read.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/histwin.h"
#include "core/programs.h"
#include "kit/registry.h"
#include "support/fake_dialogs.h"

namespace korvel {
namespace {

// Every command given to run is ignored and reported as exit status 0, so no engine process is
// started.
class QuietRunner : public ProcessRunner {
 public:
  int run(const Command&) override { return 0; }
};

// choose always reports that no printer was picked, and print does nothing.
class NoPrinter : public Printer {
 public:
  std::optional<PrinterMetrics> choose() override { return std::nullopt; }
  void print(const PrintJob&) override {}
};

struct ViewResultsTest : ::testing::Test {
  testing::FakeDialogs dialogs;
  QuietRunner runner;
  NoPrinter printer;
  // The folder name uses the run's random seed, so every test in one run shares this path. SetUp
  // creates it and TearDown removes it between tests.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("korvel-viewresults-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  HistPlotContext context;
  std::optional<SampleAnalysis> shown;

  void SetUp() override {
    std::filesystem::create_directories(dir);
    // With the first field "wall" and the extension ".cap", the window reads dir/wall.cap, as the
    // first test checks. The second test clears the extension to get the type error.
    context = {(dir / "wall").string(), "/bin", "/usr/bin/gv", ".cap"};
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // plotContext and openResults are lambdas over the fixture. Each click reads the fixture's
  // current context, so later edits to it take effect. The analysis lands in shown instead of
  // opening a window.
  std::unique_ptr<THistWindow> Make(const char* program, const HistKindSpec& kind) {
    Environment env{PathStyle(), dialogs, runner, printer};
    auto w = std::make_unique<THistWindow>(kit::Program(program), env);
    w->plotContext = [this] { return context; };
    w->openResults = [this](const SampleAnalysis& a) { shown = a; };
    EXPECT_TRUE(w->PrepareHistWindow(&kind, 100));
    w->show();
    return w;
  }

  // Replaces any earlier content of dir/name with text.
  void Write(const std::string& name, const std::string& text) {
    std::FILE* f = std::fopen((dir / name).c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
};

// Two quantities and the ".cap" extension. The tests below map the quantity index onto a file
// column.
HistKindSpec Earth() {
  return {0,
          "ViewEarthHist",
          "Earth Pressure Histogram Options",
          "Quantity to Plot:",
          {"Wall Reaction", "Overturning Moment"},
          ".cap"};
}

// Row two has nan in column 2. So only 100 and 300 reach values, and nonFinite counts 1.
TEST_F(ViewResultsTest, ShowsTheChosenColumnWithTheWindowsOptions) {
  Write("wall.cap", "10 100\n20 nan\n30 300\n");
  auto w = Make("gstwall2d", Earth());
  auto& view = w->get<forms::Button>("ViewResultsButton");
  EXPECT_EQ(view.caption(), "View in Window");
  // Beside Plot Histogram, on its line.
  EXPECT_EQ(view.top(), w->get<forms::Button>("PlotHistButton").top());

  // Item index 1 picks "Overturning Moment", which the request carries as column 2. The click is
  // fired after each change so the window sees it.
  w->quantityGroup().setItemIndex(1);
  w->quantityGroup().fireClick();
  w->get<forms::CheckBox>("FitDistCheckBox").setChecked(true);
  w->get<forms::CheckBox>("FitDistCheckBox").fireClick();
  w->get<forms::RadioGroup>("FitDistGroup").setItemIndex(3);  // beta
  w->get<forms::RadioGroup>("FitDistGroup").fireClick();
  view.fireClick();

  // The expected NumBuckets of 5 comes from the window itself, since no test step sets it.
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->request.sampleFile, (dir / "wall.cap").string());
  EXPECT_EQ(shown->request.column, 2);
  EXPECT_EQ(shown->request.quantity, "Overturning Moment");
  EXPECT_EQ(shown->request.options.NumBuckets, 5);
  EXPECT_EQ(shown->fitKind, DistKind::Beta);
  EXPECT_EQ(shown->values, (std::vector<double>{100, 300}));
  EXPECT_EQ(shown->column.nonFinite, 1u);
  EXPECT_TRUE(dialogs.take().empty());
  EXPECT_TRUE(w->showing());
}

// No sample file is written here, so the read fails and nothing reaches shown.
TEST_F(ViewResultsTest, FailuresAreReportedAndOpenNothing) {
  auto w = Make("gstwall2d", Earth());
  w->get<forms::Button>("ViewResultsButton").fireClick();
  EXPECT_FALSE(shown);
  EXPECT_EQ(dialogs.take(), std::vector<std::string>{"Error: Could not read " + (dir / "wall.cap").string() +
                                                     ". So unable to show the results."});
  // An empty extension is rejected before any reading, with its own message.
  context.extension.clear();
  w->get<forms::Button>("ViewResultsButton").fireClick();
  EXPECT_FALSE(shown);
  EXPECT_EQ(dialogs.take(), std::vector<std::string>{"Error: Illegal histogram type!"});
}

// With absolute values on and quantity index 0, column 1 of "-1 -2 -3 -4" gives {1}.
TEST_F(ViewResultsTest, AbsoluteValuesAndNodeQuantities) {
  Write("wall.cap", "-1 -2 -3 -4\n");
  HistKindSpec settlement{2, "ViewSetlHist", "Settlement", "Quantity:", {"Settlement", "Differential"}, ".cap"};
  auto sink = Make("gstsink2d", settlement);
  sink->get<forms::CheckBox>("AbsValCheckBox").setChecked(true);
  sink->get<forms::CheckBox>("AbsValCheckBox").fireClick();
  sink->get<forms::Button>("ViewResultsButton").fireClick();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->values, std::vector<double>{1});

  // Two nodes with node index 1 and quantity "Flow" select column 4. The quantity name becomes
  // "Flow at node 40", and the value stays -4 because this window has no absolute-value box
  // checked.
  HistKindSpec flow{0, "ViewFlowHist", "Flow", "Quantity:", {"Flow", "Gradient", "Head"}, ".cap"};
  flow.nodes = {"12", "40"};
  auto levee = Make("gstlevee2d", flow);
  levee->get<forms::ComboBox>("NodeBox").setItemIndex(1);
  levee->get<forms::ComboBox>("NodeBox").fireClick();
  levee->get<forms::Button>("ViewResultsButton").fireClick();
  EXPECT_EQ(shown->request.column, 4);
  EXPECT_EQ(shown->request.quantity, "Flow at node 40");
  EXPECT_EQ(shown->values, std::vector<double>{-4});
}

}  // namespace
}  // namespace korvel
