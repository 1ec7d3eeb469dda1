// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The built seepage engines as the front-ends start them: `ENGINE DATAFILE`
// on the front-end's own data files. The same file and seed give the same
// bytes; SIGTERM ends a run cleanly with the realisations it completed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "demo/scratch_dir.h"
#include "support/paths.h"

// The process environment, passed on to each spawned engine.
extern char** environ;

namespace korvel::engine {
namespace {

using demo::testing_support::ScratchDir;

// Reads a whole file as bytes; a missing file gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's default data file (the golden file written by hand) with
// the labelled lines replaced: each pair is a label's start and its values.
std::string DataFile(const std::string& program, const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text = ReadFile(KorvelSourceDir() + "/tests/golden/" + program + ".dat");
  for (const auto& [label, value] : values) {
    // Each label is looked up by its first occurrence; a missing one is reported as a test failure
    // and skipped.
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) continue;
    // If the label is on the last line with no newline, npos makes substr and replace run to the
    // end of the text.
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    // The line keeps everything up to and including the four-character " .  " separator, and the
    // new values follow it.
    text.replace(at, end - at, line.substr(0, line.find(" .  ") + 4) + value);
  }
  return text;
}

// Starts ENGINE [ARGS] FILE with its output to out.txt in the folder.
pid_t Start(const ScratchDir& dir, const std::string& engine, const std::string& file,
            std::vector<std::string> args = {}) {
  const std::string path = KorvelDemoToolDir() + "/" + engine;
  const std::string data = dir.file(file), out = dir.file("out.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opens out.txt as descriptor 1 in the child, truncating any earlier run's output.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Descriptor 2 is then duplicated from 1, so errors and output share the file; this has to
  // follow the open.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // The argv entries point into path, args and data, which all outlive the posix_spawn call; args
  // is taken by value, so its data() is writable.
  std::vector<char*> argv = {const_cast<char*>(path.c_str())};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(const_cast<char*>(data.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // A failed spawn is reported as a test failure.
  EXPECT_EQ(posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int Finish(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // A normal exit gives its status, and death by a signal gives 128 plus the signal number, so
  // SIGTERM, number 15, reads 143 either way.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SeepageEngines, SameFileAndSeedGiveTheSameBytes) {
  ScratchDir dir;
  // One wall, six realisations and seed 77, with the flownet display and the flow and gradient
  // outputs turned on.
  dir.write("one.dat", DataFile("gstseep2d", {{"Number of walls", "1"},
                                              {"Number of elements in the X direction", "30 30"},
                                              {"Number of elements in the Y direction", "20 10"},
                                              {"Number of realizations", "6"},
                                              {"Generator seed", "77"},
                                              {"Display first stochastic flownet", "t"},
                                              {"Output flow, grads, uplifts", "t t"}}));
  const std::vector<std::string> outputs = {".stt", ".flo", ".grd", ".net"};
  std::vector<std::string> first;
  // The second run overwrites the first run's files in the same folder, and each file must match
  // byte for byte.
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(Finish(Start(dir, "stseep2d", "one.dat")), 0) << ReadFile(dir.file("out.txt"));
    for (const std::string& e : outputs) {
      const std::string bytes = ReadFile(dir.file("one" + e));
      EXPECT_FALSE(bytes.empty()) << e;
      if (run == 0)
        first.push_back(bytes);
      else
        EXPECT_EQ(bytes, first[static_cast<std::size_t>(&e - outputs.data())]) << e;
    }
  }
  EXPECT_NE(first[0].find("Statistics based on 6 realizations"), std::string::npos) << first[0];
  // The statistics file reports the realisation count and never contains the word demo.
  EXPECT_EQ(first[0].find("demo"), std::string::npos) << first[0];
}

// Realisations shared among threads: every output file the same as on one
// thread, for thread counts that divide the realisations unevenly.
TEST(SeepageEngines, AnyNumberOfThreadsGivesTheSameBytes) {
  struct Case {
    const char* engine;
    std::string data;
    std::vector<std::string> outputs;
  };
  const Case cases[] = {
      {"stseep2d",
       DataFile("gstseep2d", {{"Number of walls", "1"},
                              {"Number of elements in the X direction", "30 30"},
                              {"Number of elements in the Y direction", "20 10"},
                              {"Number of realizations", "11"},
                              {"Generator seed", "31"},
                              {"Dump debug data", "t"},
                              {"Display first log-conductivity field", "t"},
                              {"Display first stochastic flownet", "t"},
                              {"Display total head mean and SD fields", "t"},
                              {"Output flow, grads, uplifts", "t t"},
                              {"Output block conductivity values", "t"},
                              {"Output arith, geom, harm cond. values", "t"}}),
       {".stt", ".flo", ".grd", ".cnd", ".fld", ".net", ".hpm", ".hps"}},
      {"stseep3d",
       DataFile("gstseep3d", {{"Number of elements in the X direction", "12"},
                              {"Number of elements in the Y direction", "6"},
                              {"Number of elements in the Z direction", "5"},
                              {"Correlation length", "0.200000 0.200000 0.200000"},
                              {"Number of realizations", "9"},
                              {"Generator seed", "32"},
                              {"Output block conductivity values", "t"}}),
       {".stt", ".flo", ".cnd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.engine);
    ScratchDir dir;
    dir.write("run.dat", c.data);
    std::vector<std::string> alone;
    // The one-thread run is the baseline; 11 realisations split unevenly over 2 and 3 threads, and
    // 9 over 2.
    for (const char* threads : {"1", "2", "3"}) {
      ASSERT_EQ(Finish(Start(dir, c.engine, "run.dat", {"--threads", threads})), 0) << ReadFile(dir.file("out.txt"));
      for (std::size_t i = 0; i < c.outputs.size(); ++i) {
        const std::string bytes = ReadFile(dir.file("run" + c.outputs[i]));
        // "1" comes first in the list, so alone is filled before any comparison reads it.
        if (std::string(threads) == "1") {
          EXPECT_FALSE(bytes.empty()) << c.outputs[i];
          alone.push_back(bytes);
        } else {
          EXPECT_EQ(bytes, alone[i]) << c.outputs[i] << " on " << threads << " threads";
        }
      }
    }
  }
}

// SIGTERM in the middle of a long 3D run (a small block, so that the
// realisations are under way when it comes): a non-zero status, and the
// statistics file, complete and readable, holds the realisations done.
TEST(SeepageEngines, SigtermEndsTheRunWithWhatItHas) {
  ScratchDir dir;
  // Ten million realisations keep the 3D engine busy far beyond the 1.5 s wait, so the signal
  // lands mid-run.
  dir.write("long.dat", DataFile("gstseep3d", {{"Number of elements in the X direction", "12"},
                                               {"Number of elements in the Y direction", "6"},
                                               {"Number of elements in the Z direction", "5"},
                                               {"Correlation length", "0.200000 0.200000 0.200000"},
                                               {"Number of realizations", "10000000"},
                                               {"Generator seed", "5"}}));
  const pid_t pid = Start(dir, "stseep3d", "long.dat");
  // The wait gives the engine time to complete some realisations before the signal.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  kill(pid, SIGTERM);
  // 143 is 128 + 15, SIGTERM's number.
  EXPECT_EQ(Finish(pid), 143);
  const std::string stt = ReadFile(dir.file("long.stt"));
  std::smatch m;
  // The count of completed realisations is captured from the warning and must match the statistics
  // heading.
  ASSERT_TRUE(std::regex_search(stt, m, std::regex("Warning: the run was stopped \\(SIGTERM\\) after (\\d+) of 10000000")))
      << stt;
  EXPECT_NE(stt.find("Statistics based on " + m[1].str() + " realizations"), std::string::npos) << stt;
  // A stopped run does not print done to its output.
  EXPECT_EQ(ReadFile(dir.file("out.txt")).find("done"), std::string::npos);
}

}  // namespace
}  // namespace korvel::engine
