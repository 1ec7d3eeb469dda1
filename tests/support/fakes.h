// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Fakes of the process and printer ports, and a test bench that gives a
// front-end a temporary working folder and settings file.
#pragma once

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/environment.h"
#include "support/fake_dialogs.h"

namespace korvel::testing {

class FakeRunner : public ProcessRunner {
 public:
  std::vector<std::string> commands;  // Command::text() of every run and start, in order
  std::vector<std::string> detached;  // Command::text() of the starts (not waited for)
  std::vector<Command> calls;         // every run and start, whole
  // Scripted, for runs and starts alike; 0 when empty. kNotStartedStatus
  // plays a program that cannot be started.
  std::deque<int> statuses;
  std::vector<std::string> output;  // the last lines every program "writes"
  std::function<void(const Command&)> effect;  // e.g. create output files
  int run(const Command& c) override {
    commands.push_back(c.text());
    calls.push_back(c);
    if (effect) effect(c);
    last_ = 0;
    if (statuses.empty()) return 0;
    last_ = statuses.front();
    statuses.pop_front();
    return last_;
  }
  int start(const Command& c) override {
    detached.push_back(c.text());
    return run(c);
  }
  bool lastStarted() const override { return last_ != kNotStartedStatus; }
  std::string lastCause() const override {
    if (last_ == kNotStartedStatus) return "cannot be executed: No such file or directory";
    return last_ == 0 ? "" : "exit status " + std::to_string(last_);
  }
  std::vector<std::string> lastOutput() const override { return output; }

 private:
  int last_ = 0;
};

// A runner for windows that must not start anything.
class NoRunner : public ProcessRunner {
 public:
  int run(const Command& c) override;
};

class FakePrinter : public Printer {
 public:
  // The printer chosen in the print dialog; nothing: the dialog is cancelled.
  std::optional<PrinterMetrics> metrics = PrinterMetrics{600, 600, 4800, 6600};
  std::vector<PrintJob> jobs;
  int dialogs = 0;  // print dialogs shown
  std::optional<PrinterMetrics> choose() override {
    ++dialogs;
    return metrics;
  }
  void print(const PrintJob& job) override { jobs.push_back(job); }
};

// A temporary folder made the current folder, with a settings file in it
// that names it as the tools folder and help root.
class Workspace {
 public:
  Workspace() {
    dir = std::filesystem::temp_directory_path() /
          ("korvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(dir / "help");
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    style = PathStyle::Posix("/nonexistent-prefix");
    style.settingsFile = (dir / "korvel.inf").string();
    writeSettings("BINDIR " + (dir / "bin").string() + "\nHELPDIR " + (dir / "help").string() +
                  "\nGHOSTVIEW /usr/bin/gv\n");
    env.style = style;
  }
  ~Workspace() {
    std::filesystem::current_path(old);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void writeSettings(const std::string& text) const { std::ofstream(style.settingsFile) << text; }
  // A program with fixed locations (gstbank) looks for its tools and help
  // under the install prefix: the prefix becomes the folder "prefix" here,
  // its help root a link to helpRoot and its tools folder holding an empty
  // engine.
  void fixedLocationsPrefix(const std::filesystem::path& helpRoot, const std::string& engine) {
    const std::filesystem::path prefix = dir / "prefix";
    std::filesystem::create_directories(prefix / "share" / "korvel");
    std::filesystem::create_directory_symlink(helpRoot, prefix / "share" / "korvel" / "help");
    std::filesystem::create_directories(prefix / "libexec" / "korvel");
    write(prefix / "libexec" / "korvel" / engine, "");
    style.prefix = env.style.prefix = prefix.string();
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  static void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }

  std::filesystem::path dir, old;
  PathStyle style;
  FakeDialogs dialogs;
  FakeRunner runner;
  FakePrinter printer;
  Environment env{style, dialogs, runner, printer};

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
};

// A printer whose print dialog is cancelled until the test chooses metrics.
inline FakePrinter CancellingPrinter() {
  FakePrinter p;
  p.metrics = std::nullopt;
  return p;
}

inline int NoRunner::run(const Command& c) {
  throw std::logic_error("no program runs here: " + c.text());
}

}  // namespace korvel::testing
