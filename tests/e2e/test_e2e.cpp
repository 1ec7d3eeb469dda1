// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// gstwall2d end to end with the real demo tools: Run, the files the engine
// leaves, the result actions they enable, the summary, the random field, the
// histogram pipeline and help from the installed texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/helpwin.h"
#include "core/histwin.h"
#include "core/summarywin.h"
#include "stwall2d/gui/Mainform.h"
#include "support/fakes.h"
#include "support/paths.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::Workspace;

class EndToEnd : public ::testing::Test {
 protected:
  Workspace ws;
  PlainProcessRunner runner;
  // Members are built in declaration order, so env can take references to the workspace and runner
  // above it.
  Environment env{ws.style, ws.dialogs, runner, ws.printer};
  std::unique_ptr<stwall2d::TForm1> form;

  void SetUp() override {
    // GHOSTVIEW /bin/true lets picture viewing succeed without showing anything; BINDIR and
    // HELPDIR point at the built demo tools and help texts.
    ws.writeSettings(std::string("BINDIR ") + KorvelDemoToolDir() + "\nHELPDIR " + KorvelBinaryDir() + "/help\n" +
                     "GHOSTVIEW /bin/true\n");
    form = std::make_unique<stwall2d::TForm1>(env);
    // Building the form must raise no dialog.
    ASSERT_TRUE(ws.dialogs.take().empty());
  }
  void click(const char* name) { form->get<forms::CheckBox>(name).userClick(); }
  void type(const char* name, const std::string& text) {
    auto& box = form->get<forms::Edit>(name);
    box.userType(text);
    // Firing exit after typing lets the box's exit handling take the new text.
    box.fireExit();
  }
  bool enabled(const char* action) { return form->action(action).enabled(); }
};

TEST_F(EndToEnd, RunWithPlotsThenSummaryFieldAndHistogram) {
  // The field and mesh plots, 40 realisations and a fixed seed are chosen here; the seed must then
  // appear in the summary.
  click("PltFldCheckBox");
  click("PltMeshCheckBox");
  type("NsimBox", "40");
  type("GenSeedBox", "12345");
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  EXPECT_TRUE(ws.dialogs.take().empty());
  for (const char* ext : {".dat", ".stt", ".cap", ".fld", ".dis"})
    EXPECT_TRUE(fs::exists(ws.dir / (std::string("stwall2d") + ext))) << ext;
  // Sampling is off, so no .sam file is written and the samples histogram stays disabled.
  EXPECT_FALSE(fs::exists(ws.dir / "stwall2d.sam"));
  for (const char* a : {"MenuViewMesh", "MenuViewField", "MenuViewSummary", "ViewEarthHist"}) EXPECT_TRUE(enabled(a)) << a;
  EXPECT_FALSE(enabled("ViewSamplesHist"));

  form->ViewSummaryExecute();
  ASSERT_TRUE(ws.dialogs.take().empty());
  auto& summary = form->summaryWindow();
  ASSERT_TRUE(summary.showing());
  EXPECT_EQ(summary.SumLabel.caption(), "Active Earth Pressure Analysis");
  const auto& lines = summary.SumMemo.lines();
  ASSERT_GE(lines.size(), 5u);
  // The summary starts with a blank line, then the seed line, another blank line, then the
  // statistics line.
  EXPECT_EQ(lines[0], "");
  EXPECT_NE(lines[1].find("Initial generator seed"), std::string::npos);
  EXPECT_NE(lines[1].find("12345"), std::string::npos);
  EXPECT_EQ(lines[2], "");
  EXPECT_NE(lines[3].find("Statistics based on"), std::string::npos);

  form->ViewResultExecute(results::MenuViewField);
  EXPECT_TRUE(fs::exists(ws.dir / "graph1.ps"));
  // Removing the picture lets the check below show that the histogram pipeline wrote a new one.
  fs::remove(ws.dir / "graph1.ps");

  form->action("ViewEarthHist").execute();
  THistWindow& hist = *form->histWindow();
  ASSERT_TRUE(hist.showing());
  // The earth histogram offers two quantities here, against four when sampling is on.
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"Wall Reaction", "Overturning Moment"}));
  hist.get<forms::Button>("PlotHistButton").fireClick();
  EXPECT_TRUE(ws.dialogs.take().empty());
  EXPECT_TRUE(fs::exists(ws.dir / "hist.drawfig"));
  EXPECT_TRUE(fs::exists(ws.dir / "graph1.ps"));
}

TEST_F(EndToEnd, SamplingGivesSoilSamplesAndFourEarthQuantities) {
  click("SampCheckBox");
  // With sampling and its dump on, the samples histogram becomes available and the earth histogram
  // lists four quantities.
  type("SampLocBox", "5 5 10 12");
  click("DumpSampCheckBox");
  type("NsimBox", "30");
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  EXPECT_TRUE(ws.dialogs.take().empty());
  EXPECT_TRUE(enabled("ViewSamplesHist"));
  form->action("ViewEarthHist").execute();
  EXPECT_EQ(form->histWindow()->quantityGroup().items().size(), 4u);
  form->action("ViewSamplesHist").execute();
  auto& hist = *form->histWindow();
  EXPECT_EQ(hist.quantityGroup().items(), (std::vector<std::string>{"Friction Angle", "Unit Weight", "Cohesion"}));
  // Index 1 picks Unit Weight.
  hist.quantityGroup().userSelect(1);
  hist.get<forms::Button>("PlotHistButton").fireClick();
  EXPECT_TRUE(ws.dialogs.take().empty());
  EXPECT_TRUE(fs::exists(ws.dir / "graph1.ps"));
}

TEST_F(EndToEnd, PicturesAreWrittenBesideTheDataFileNotInTheCurrentFolder) {
  fs::create_directories(ws.dir / "runs");
  // A basename in a subfolder: every picture must go to runs, none to the workspace folder.
  type("BasenameBox", "runs/wall");
  click("PltFldCheckBox");
  type("NsimBox", "20");
  ASSERT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  EXPECT_TRUE(ws.dialogs.take().empty());
  form->ViewResultExecute(results::MenuViewField);
  EXPECT_TRUE(ws.dialogs.take().empty());
  EXPECT_TRUE(fs::exists(ws.dir / "runs" / "graph1.ps"));
  fs::remove(ws.dir / "runs" / "graph1.ps");
  form->action("ViewEarthHist").execute();
  form->histWindow()->get<forms::Button>("PlotHistButton").fireClick();
  EXPECT_TRUE(ws.dialogs.take().empty());
  for (const char* picture : {"hist.drawfig", "graph1.ps"}) {
    EXPECT_TRUE(fs::exists(ws.dir / "runs" / picture)) << picture;
    EXPECT_FALSE(fs::exists(ws.dir / picture)) << picture;
  }
}

TEST_F(EndToEnd, EngineRejectingItsFileIsAFailedRun) {
  // A wall depth of 0 first raises a question; the false answer queued below goes on to run the
  // engine, which then rejects the file.
  type("WallDepthBox", "0");
  ws.dialogs.reviseAnswers.push_back(false);  // go on despite the wall-depth question
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::EngineFailed);
  auto shown = ws.dialogs.take();
  // Two dialogs appear: the wall-depth question, then the engine failure quoting its .stt report.
  ASSERT_EQ(shown.size(), 2u);
  // It ran and said why it stopped: its error report, not "Unable to execute".
  EXPECT_EQ(shown[1],
            "Error: The run of stwall2d failed (exit status 1). stwall2d.stt reports:\n"
            "Error: the wall must extend at least one element down (0 given).\n"
            "The demo engine stopped without results.");
  // A failed run leaves the summary action disabled.
  EXPECT_FALSE(enabled("MenuViewSummary"));
}

TEST_F(EndToEnd, HelpTextsOpenFromTheHelpRoot) {
  // The help button opens the text from HELPDIR in the help window, with the topic in its caption.
  form->get<forms::Button>("EchoDataHelpButton").fireClick();
  auto& help = form->helpWindow();
  EXPECT_TRUE(ws.dialogs.take().empty());
  ASSERT_TRUE(help.showing());
  EXPECT_EQ(help.caption(), "Help: Echo Input Data Flag");
  EXPECT_FALSE(help.HelpMemo.lines().empty());
}

}  // namespace
}  // namespace korvel
