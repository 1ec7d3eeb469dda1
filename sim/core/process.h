// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Starting external programs: an argument vector, never a shell. The
// command text is still rendered exactly as the command line reads, for
// tests and for the progress window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvel {

struct Command {
  std::string program;
  std::vector<std::string> args;
  std::string workDir;  // empty: the current folder
  std::string display;  // the command line as text

  const std::string& text() const { return display; }
};

// Statuses of programs that did not run to their own end: one that could
// not be started (as the command interpreter says it), and one that the
// user cancelled (negative, so no program's own exit status passes for it).
inline constexpr int kNotStartedStatus = 127;
inline constexpr int kCancelledStatus = -2;

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs the command and waits for it. 0 is success; a program that cannot
  // be started gives a non-zero status, one that the user cancelled
  // kCancelledStatus.
  virtual int run(const Command& command) = 0;
};

// Runs a command in the calling thread, passing its standard output and
// error to sink as it arrives (the sink may be empty). The optional cancel
// test is polled while the program runs; when it returns true the program
// is ended and the status is kCancelledStatus.
int RunAndWait(const Command& command, const std::function<void(const std::string&)>& sink,
               const std::function<bool()>& cancelled = {});

// The product's runner without a window: output goes to the sink.
class PlainProcessRunner : public ProcessRunner {
 public:
  explicit PlainProcessRunner(std::function<void(const std::string&)> sink = {}) : sink_(std::move(sink)) {}
  int run(const Command& command) override { return RunAndWait(command, sink_); }

 private:
  std::function<void(const std::string&)> sink_;
};

}  // namespace korvel
