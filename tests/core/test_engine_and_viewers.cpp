// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// What the main window and the histogram window say when the engine or a
// picture program does not succeed, and how they start the picture
// programs: helpers waited for in the data file's folder, viewers started
// there without waiting. The programs are played by the fake runner; the
// process functions underneath by small shell scripts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/commands.h"
#include "core/histwin.h"
#include "core/programs.h"
#include "kit/registry.h"
#include "support/fakes.h"
#include "support/toyform.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::ToyForm;
using testing::Workspace;
using Shown = std::vector<std::string>;

class EngineAndViewers : public ::testing::Test {
 protected:
  // Each test gets a fresh Workspace with a bin folder and a gstwall2d toy form built on that
  // workspace's environment.
  EngineAndViewers() {
    fs::create_directories(ws.dir / "bin");
    form = std::make_unique<ToyForm>(kit::Program("gstwall2d"), ws.env);
    // take() hands back and empties the boxes shown so far, so each later take() sees only what
    // the test's own actions showed.
    ws.dialogs.take();
  }
  std::string engine() const { return (ws.dir / "bin" / "stwall2d").string(); }

  Workspace ws;
  std::unique_ptr<ToyForm> form;
};

// ---- the engine

TEST_F(EngineAndViewers, RunSaysWhyTheEngineDidNotSucceed) {
  using Outcome = TForm1Base::RunOutcome;
  // The settings file's name appears in every message that asks the user to check BINDIR or
  // GHOSTVIEW.
  const std::string settings = ws.style.settingsFile;
  // The expected messages quote this report from the "Error:" line up to the first blank line, so
  // the warning after that blank line is never shown.
  const std::string errorStt =
      "Data file echo\n"
      "Error: the mesh needs at least one element each way (0 x 40 given).\n"
      "The demo engine stopped without results.\n"
      "\n"
      "Warning: not part of the error report\n"
      "\n";
  struct Case {
    const char* what;
    bool engineThere;
    int status;
    // Only a statistics file the engine writes during the run counts as this run's report; one
    // left from before the run does not.
    const char* oldStt;  // the statistics file before the run (nullptr: none)
    const char* newStt;  // what the engine writes there (nullptr: nothing)
    Shown output;        // its last output lines
    Outcome outcome;
    std::string message;
  };
  // The status kNotStartedStatus gives EngineMissing when no engine file exists and
  // EngineNotStarted when one does. Any other failing status quotes a report written during the
  // run, falls back to the last output lines, and otherwise says there was no reason given.
  const Case cases[] = {
      {"not in the folder BINDIR names", false, kNotStartedStatus, nullptr, nullptr, {}, Outcome::EngineMissing,
       "Error: Cannot find the engine " + engine() + ". Check the BINDIR set in " + settings + ". Nothing was run."},
      {"there but cannot be started", true, kNotStartedStatus, nullptr, nullptr, {}, Outcome::EngineNotStarted,
       "Error: Unable to execute stwall2d. Check that it is in the BINDIR set in " + settings + "."},
      {"error report in this run's statistics", true, 1, nullptr, errorStt.c_str(), {"stwall2d: reading"},
       Outcome::EngineFailed,
       "Error: The run of stwall2d failed (exit status 1). stwall2d.stt reports:\n"
       "Error: the mesh needs at least one element each way (0 x 40 given).\n"
       "The demo engine stopped without results."},
      {"an old report is not this run's: its output", true, 3, errorStt.c_str(), nullptr,
       {"Reading stwall2d.dat", "stwall2d: out of memory"}, Outcome::EngineFailed,
       "Error: The run of stwall2d failed (exit status 3). Its last output:\nReading stwall2d.dat\n"
       "stwall2d: out of memory"},
      {"statistics without a report: its output", true, 2, nullptr, "Realisation 1 done\n", {"Killed"},
       Outcome::EngineFailed, "Error: The run of stwall2d failed (exit status 2). Its last output:\nKilled"},
      {"nothing to go by", true, 2, nullptr, nullptr, {}, Outcome::EngineFailed,
       "Error: The run of stwall2d failed (exit status 2) without saying why."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from only the files it lists, so nothing left by the case before it can
    // change the outcome.
    fs::remove(engine());
    if (c.engineThere) Workspace::write(engine(), "");
    fs::remove(ws.dir / "stwall2d.stt");
    fs::remove(ws.dir / "stwall2d.dat");
    if (c.oldStt) Workspace::write(ws.dir / "stwall2d.stt", c.oldStt);
    const char* newStt = c.newStt;
    // newStt is copied into the capture because the effect outlives the loop's reference. The
    // effect writes the statistics file while the fake engine "runs", which makes it this run's
    // report.
    ws.runner.effect = [newStt](const Command&) {
      if (newStt) Workspace::write("stwall2d.stt", newStt);
    };
    ws.runner.statuses = {c.status};
    ws.runner.output = c.output;
    ws.runner.commands.clear();
    // The settings are read again, as at every New.
    form->FileNewExecute();
    EXPECT_EQ(form->locations.EnginePath, engine()) << "the folder named, not the installed engines";
    EXPECT_EQ(form->RunExecute(), c.outcome);
    EXPECT_EQ(ws.dialogs.take(), Shown{c.message});
    // The command line is the engine path from BINDIR followed by the data file's name.
    EXPECT_EQ(ws.runner.commands, Shown{engine() + " stwall2d.dat"});
  }
}

TEST_F(EngineAndViewers, TheEngineIsAnnouncedByItsFullPath) {
  // announce is "Engine: " followed by the engine's full path.
  EXPECT_EQ(EngineCommand(engine(), "a.dat").announce, "Engine: " + engine());
  // A relative path is taken from the current folder.
  EXPECT_EQ(EngineCommand("bin/../bin/stwall2d", "a.dat").announce, "Engine: " + engine());

  // Without BINDIR the installed engine runs, and says so.
  ws.writeSettings("HELPDIR " + (ws.dir / "help").string() + "\nGHOSTVIEW /usr/bin/gv\n");
  // For these settings New shows exactly one box, and its text is not checked here.
  form->FileNewExecute();
  ASSERT_EQ(ws.dialogs.take().size(), 1u);
  EXPECT_EQ(form->RunExecute(), TForm1Base::RunOutcome::Done);
  ASSERT_EQ(ws.runner.calls.size(), 1u);
  // With no BINDIR the announcement names an engine under libexec/korvel rather than any path
  // inside the workspace.
  EXPECT_EQ(ws.runner.calls[0].announce, "Engine: /nonexistent-prefix/libexec/korvel/stwall2d");
}

// ---- the view actions

TEST_F(EngineAndViewers, PicturesAreMadeAndOpenedInTheDataFilesFolderAndViewersAreNotWaitedFor) {
  fs::create_directories(ws.dir / "runs");
  auto& base = form->get<forms::Edit>("BasenameBox");
  // Typing "runs/case" and leaving the box makes the save write runs/case.dat, so the view actions
  // must work from that folder.
  base.userType("runs/case");
  base.fireExit();
  form->FileSaveExecute();
  ASSERT_TRUE(fs::exists(ws.dir / "runs" / "case.dat"));
  // Results newer than the data file, as a run leaves them.
  for (const char* ext : {".dis", ".fld"}) Workspace::write(ws.dir / "runs" / (std::string("case") + ext), "x\n");
  // Posix style: the field helper is the bare name "fieldview" in the workspace's bin folder.
  const std::string fieldview = (ws.dir / "bin" / "fieldview").string();
  struct Call {
    std::string text, workDir;
    Shown args;
    bool detached;
  };
  // text() keeps the folder, as in "runs/case.dis", but args hold only "case.dis", because each
  // call runs with workDir "runs". The field view waits for fieldview and then starts the viewer
  // on graph1.ps.
  const struct {
    const ResultAction& action;
    std::vector<Call> calls;
  } cases[] = {
      {results::MenuViewMesh, {{"/usr/bin/gv runs/case.dis", "runs", {"case.dis"}, true}}},
      {results::MenuViewField,
       {{fieldview + " runs/case.fld", "runs", {"case.fld"}, false},
        {"/usr/bin/gv graph1.ps", "runs", {"graph1.ps"}, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action.name);
    ws.runner.calls.clear();
    ws.runner.detached.clear();
    form->ViewResultExecute(c.action);
    EXPECT_EQ(ws.dialogs.take(), Shown{});
    ASSERT_EQ(ws.runner.calls.size(), c.calls.size());
    Shown detached;
    // Calls are compared in order, and the detached list is built from the cases flagged detached,
    // so only viewers may appear there.
    for (std::size_t k = 0; k < c.calls.size(); ++k) {
      EXPECT_EQ(ws.runner.calls[k].text(), c.calls[k].text);
      EXPECT_EQ(ws.runner.calls[k].workDir, c.calls[k].workDir);
      EXPECT_EQ(ws.runner.calls[k].args, c.calls[k].args);
      if (c.calls[k].detached) detached.push_back(c.calls[k].text);
    }
    EXPECT_EQ(ws.runner.detached, detached);
  }

  // A viewer that cannot be started says so.
  ws.runner.statuses = {0, kNotStartedStatus};
  form->ViewResultExecute(results::MenuViewField);
  EXPECT_EQ(ws.dialogs.take(),
            Shown{"Error: Unable to start the PostScript viewer /usr/bin/gv (cannot be executed: No such file or "
                  "directory). Check the GHOSTVIEW set in " +
                  ws.style.settingsFile + "."});
}

// ---- the histogram pipeline

class HistogramPipeline : public ::testing::Test {
 protected:
  HistogramPipeline() {
    fs::create_directories(ws.dir / "runs");
    window = std::make_unique<THistWindow>(kit::Program("gstwall2d"), ws.env);
    // The plot context is produced by a callback each time it is needed: sample base "runs/wall",
    // tools in bin, viewer /usr/bin/gv, extension ".cap", run in the folder "runs".
    window->plotContext = [this] {
      HistPlotContext c{"runs/wall", (ws.dir / "bin").string(), "/usr/bin/gv", ".cap"};
      c.folder = "runs";
      return c;
    };
    HistKindSpec kind{0, "ViewEarthHist", "Earth Pressure Histogram Options", "Quantity to Plot:",
                      {"Wall Reaction", "Overturning Moment"}, ".cap"};
    // Preparing must succeed before PlotHistButton can be used.
    EXPECT_TRUE(window->PrepareHistWindow(&kind, 1000));
  }
  // Plot clicks the button the way a user would, through the form.
  void Plot() { window->get<forms::Button>("PlotHistButton").fireClick(); }

  Workspace ws;
  std::unique_ptr<THistWindow> window;
};

TEST_F(HistogramPipeline, MakesThePictureInTheDataFolderAndLeavesTheViewerRunning) {
  const std::string bin = (ws.dir / "bin").string();
  Plot();
  EXPECT_EQ(ws.dialogs.take(), Shown{});
  // The pipeline runs three commands in order: the histogram program on the sample, drawfig on
  // hist.drawfig, and the viewer on graph1.ps. The two blanks come from the option text "-c "
  // keeping its trailing blank.
  EXPECT_EQ(ws.runner.commands,
            (Shown{bin + "/barwall2d -c  runs/wall.cap", bin + "/drawfig hist.drawfig", "/usr/bin/gv graph1.ps"}));
  EXPECT_EQ(ws.runner.detached, Shown{"/usr/bin/gv graph1.ps"});
  ASSERT_EQ(ws.runner.calls.size(), 3u);
  // All three commands run in "runs", so the histogram program's args name the sample only as
  // "wall.cap".
  for (const Command& c : ws.runner.calls) EXPECT_EQ(c.workDir, "runs") << c.text();
  EXPECT_EQ(ws.runner.calls[0].args, (Shown{"-c", "wall.cap"}));
}

TEST_F(HistogramPipeline, FailuresSayWhatIsWrong) {
  const std::string unable = " So unable to display Histogram.";
  const struct {
    const char* what;
    const char* intervals;  // typed into the box (nullptr: the default)
    bool sampleThere;
    // statuses are handed out one per call in order, and commands counts how many calls reached
    // the runner before the failure stopped the pipeline.
    std::deque<int> statuses;
    Shown output;
    std::size_t commands;
    std::string message;
  } cases[] = {
      {"no intervals", "0", true, {}, {}, 0,
       "Error: The number of histogram intervals must be at least 1, not 0." + unable},
      {"negative intervals", "-3", true, {}, {}, 0,
       "Error: The number of histogram intervals must be at least 1, not -3." + unable},
      {"histogram program cannot be started", nullptr, true, {kNotStartedStatus}, {}, 1,
       "Error: Unable to execute barwall2d. Check that it is in the BINDIR set in " + ws.style.settingsFile + "." +
           unable},
      {"histogram program says why", "2000", true, {2}, {"barwall2d: -b2000: the number of intervals must be 1 to 1000"},
       1,
       "Error: barwall2d could not make the histogram of runs/wall.cap (exit status 2).\n"
       "barwall2d: -b2000: the number of intervals must be 1 to 1000\nSo unable to display Histogram."},
      {"no sample file", nullptr, false, {1}, {}, 1, "Error: Could not find runs/wall.cap." + unable},
      {"viewer cannot be started", nullptr, true, {0, 0, kNotStartedStatus}, {}, 3,
       "Error: Unable to start the PostScript viewer /usr/bin/gv (cannot be executed: No such file or directory). "
       "Check the GHOSTVIEW set in " +
           ws.style.settingsFile + "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(ws.dir / "runs" / "wall.cap");
    if (c.sampleThere) Workspace::write(ws.dir / "runs" / "wall.cap", "1.0\n2.0\n");
    if (c.intervals) {
      auto& box = window->get<forms::Edit>("NumBucketsBox");
      box.userType(c.intervals);
      box.fireExit();
    }
    ws.runner.statuses = c.statuses;
    ws.runner.output = c.output;
    ws.runner.commands.clear();
    Plot();
    EXPECT_EQ(ws.dialogs.take(), Shown{c.message});
    EXPECT_EQ(ws.runner.commands.size(), c.commands);
    // Typing 50 back keeps a case that types nothing from inheriting the previous case's count.
    if (c.intervals) {
      auto& box = window->get<forms::Edit>("NumBucketsBox");
      box.userType("50");
      box.fireExit();
    }
  }
}

// ---- the process functions underneath

TEST(DetachedStart, ReturnsAtOnceInTheFolderGivenAndSaysWhyAProgramCannotStart) {
  const fs::path dir = fs::temp_directory_path() / ("korvel-detached-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  PlainProcessRunner runner;
  const auto start = std::chrono::steady_clock::now();
  // The script sleeps three seconds, yet start must return within two, which proves it does not
  // wait for the child.
  EXPECT_EQ(runner.start({"/bin/sh", {"-c", "touch started; sleep 3"}, dir.string(), "sh"}), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "not waited for";
  // The child runs independently, so this polls up to 100 × 20 ms = 2 s for "touch" to create
  // "started" in the given folder.
  for (int k = 0; k < 100 && !fs::exists(dir / "started"); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fs::exists(dir / "started"));

  // A missing program gives a nonzero result, a readable cause in lastCause, and lastStarted
  // false.
  EXPECT_NE(runner.start({(dir / "missing").string(), {}, "", "missing"}), 0);
  EXPECT_EQ(runner.lastCause(), "cannot be executed: No such file or directory");
  EXPECT_FALSE(runner.lastStarted());
  fs::remove_all(dir);
}

TEST(PlainRunner, AnnouncesTheProgramAndKeepsItsLastLines) {
  std::string log;
  PlainProcessRunner runner([&](const std::string& s) { log += s; });
  // The script prints 12 numbered lines, one blank line, then "oops" on stderr, and exits 3.
  Command c{"/bin/sh", {"-c", "for n in 1 2 3 4 5 6 7 8 9 10 11 12; do echo line $n; done; echo; echo oops >&2; exit 3"},
            "", "sh"};
  c.announce = "Engine: /bin/sh";
  EXPECT_EQ(runner.run(c), 3);
  EXPECT_TRUE(runner.lastStarted());
  // The callback receives the announcement first, then the program's own output.
  EXPECT_EQ(log.rfind("Engine: /bin/sh\nline 1\n", 0), 0u) << log;
  EXPECT_EQ(runner.lastOutput(), (Shown{"line 4", "line 5", "line 6", "line 7", "line 8", "line 9", "line 10",
                                        "line 11", "line 12", "oops"}));

  log.clear();
  c.program = "/nonexistent/engine";
  // A program that never starts announces nothing, and the output kept from the run before is
  // cleared.
  EXPECT_NE(runner.run(c), 0);
  EXPECT_FALSE(runner.lastStarted());
  EXPECT_EQ(log, "") << "nothing is announced that did not start";
  EXPECT_EQ(runner.lastOutput(), Shown{});
}

}  // namespace
}  // namespace korvel
