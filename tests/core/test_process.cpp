// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Engines that fail, hang, crash or leave children behind, played by small
// shell scripts in a scratch folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/process.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Whether a process is still alive (a zombie waiting for its parent counts
// as ended).
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  if (text.empty()) return false;
  std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

bool EndsSoon(pid_t pid) {
  for (int k = 0; k < 100 && Alive(pid); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return !Alive(pid);
}

class Engines : public ::testing::Test {
 protected:
  Engines() {
    static int counter = 0;
    dir =
        fs::temp_directory_path() / ("korvel-process-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
  }
  ~Engines() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // A script engine; executable unless told otherwise.
  std::string Script(const std::string& name, const std::string& body, bool executable = true) const {
    const fs::path p = dir / name;
    std::ofstream(p) << "#!/bin/sh\n" << body;
    fs::permissions(p, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return p.string();
  }

  // The pid a script wrote to a file.
  pid_t PidIn(const std::string& name) const {
    pid_t pid = 0;
    std::ifstream(dir / name) >> pid;
    return pid;
  }

  fs::path dir;
};

TEST_F(Engines, EachEndHasItsOwnCause) {
  using How = ProcessEnd::How;
  const struct {
    const char* name;
    std::string program;
    How how;
    int status;
    const char* cause;
  } cases[] = {
      {"success", Script("ok", "exit 0\n"), How::Exited, 0, ""},
      {"exit status", Script("three", "exit 3\n"), How::Exited, 3, "exit status 3"},
      {"crash", Script("crash", "kill -SEGV $$\n"), How::Signalled, 128 + SIGSEGV, "killed by signal SIGSEGV"},
      {"no execute bit", Script("plain", "exit 0\n", false), How::NotStarted, kNotStartedStatus,
       "cannot be executed: Permission denied"},
      {"missing", (dir / "nothing").string(), How::NotStarted, kNotStartedStatus,
       "cannot be executed: No such file or directory"},
      // A program of its own that ends with 127 is not taken for one that
      // could not start.
      {"status 127", Script("s127", "exit 127\n"), How::Exited, 127, "exit status 127"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessEnd end = RunProcess({c.program, {}, "", c.program}, {});
    EXPECT_EQ(end.how, c.how);
    EXPECT_EQ(end.status(), c.status);
    EXPECT_EQ(end.cause(), c.cause);
  }
  ProcessEnd end = RunProcess({"/bin/true", {}, (dir / "nofolder").string(), ""}, {});
  EXPECT_EQ(end.cause(),
            "cannot be executed: cannot enter " + (dir / "nofolder").string() + ": No such file or directory");
}

// A hanging engine is ended with everything it started, by a time limit or
// by a cancel, even when its children ignore SIGTERM.
TEST_F(Engines, EndingARunEndsTheEnginesWholeGroup) {
  const std::string hang = Script("hang", "sleep 60 & echo $! > child\necho $$ > engine\necho started\nwait\n");
  const std::string stubborn =
      Script("stubborn", "trap '' TERM\nsleep 60 & echo $! > child\necho $$ > engine\necho started\nwait\n");
  std::string output;
  const struct {
    const char* name;
    std::string program;
    RunLimits limits;
    ProcessEnd::How how;
    const char* cause;
  } cases[] = {
      {"time limit", hang, {{}, 1}, ProcessEnd::How::TimedOut, "ended after the time limit of 1 seconds"},
      {"cancel",
       hang,
       {[&output] { return output.find("started") != std::string::npos; }, 0},
       ProcessEnd::How::Cancelled,
       "ended when cancelled"},
      {"SIGTERM ignored", stubborn, {{}, 1}, ProcessEnd::How::TimedOut, "ended after the time limit of 1 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    output.clear();
    const auto start = Clock::now();
    ProcessEnd end = RunProcess(
        {c.program, {}, dir.string(), ""}, [&](const std::string& s) { output += s; }, c.limits);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(end.how, c.how);
    EXPECT_EQ(end.status(), kCancelledStatus);
    EXPECT_EQ(end.cause(), c.cause);
    EXPECT_TRUE(EndsSoon(PidIn("engine")));
    EXPECT_TRUE(EndsSoon(PidIn("child"))) << "the engine's child outlived the run";
  }
}

// A child left in the background with the engine's output open does not
// keep the caller waiting once the engine has ended; what the engine wrote
// before it ended still arrives.
TEST_F(Engines, WaitingStopsWhenTheEngineEndsThoughAChildHoldsItsOutput) {
  const std::string engine = Script("engine", "sleep 60 & echo $! > child\necho done\nexit 4\n");
  std::string output;
  const auto start = Clock::now();
  ProcessEnd end = RunProcess({engine, {}, dir.string(), ""}, [&](const std::string& s) { output += s; });
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(end.cause(), "exit status 4");
  EXPECT_EQ(output, "done\n");
  ::kill(PidIn("child"), SIGKILL);
}

}  // namespace
}  // namespace korvel
