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
// not be started (as the command interpreter says it), and one that was
// ended before it finished, by the user or by a time limit (negative, so no
// program's own exit status passes for it).
inline constexpr int kNotStartedStatus = 127;
inline constexpr int kCancelledStatus = -2;

// How a program run ended, and why in words for the line under a failure
// message.
struct ProcessEnd {
  enum class How { Exited, Signalled, NotStarted, Cancelled, TimedOut };
  How how = How::NotStarted;
  int code = 0;        // exit status, signal number, or errno of the failed start
  int timeLimit = 0;   // seconds, for TimedOut
  std::string reason;  // NotStarted: what could not be done

  // The status a ProcessRunner returns for this end.
  int status() const;
  // "exit status 3", "killed by signal SIGSEGV", "cannot be executed:
  // Permission denied", ...; empty for a program that ended with status 0.
  std::string cause() const;
};

// "SIGSEGV" for SIGSEGV; "signal 77" for a number without a name.
std::string SignalName(int signal);

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs the command and waits for it. 0 is success; a program that cannot
  // be started gives a non-zero status, one that the user cancelled
  // kCancelledStatus.
  virtual int run(const Command& command) = 0;
  // Why the last run did not succeed, in words (see ProcessEnd::cause);
  // empty when it succeeded or the runner cannot tell.
  virtual std::string lastCause() const { return {}; }
};

// What may end a run early besides the program itself.
struct RunLimits {
  // Polled while the program runs; true ends it (How::Cancelled).
  std::function<bool()> cancelled;
  // Seconds after which the program is ended (How::TimedOut); 0: no limit.
  int timeoutSeconds = 0;
};

// Runs a command in the calling thread, passing its standard output and
// error to sink as it arrives (the sink may be empty). The program runs in
// a process group of its own; ending it (cancel or time limit) sends
// SIGTERM to that whole group, then SIGKILL after a grace. Waiting stops
// once the program itself has ended and its output has been drained for a
// short while, so a background child that keeps the output open does not
// hold the caller.
ProcessEnd RunProcess(const Command& command, const std::function<void(const std::string&)>& sink,
                      const RunLimits& limits = {});

// RunProcess with only a cancel test, giving the status.
int RunAndWait(const Command& command, const std::function<void(const std::string&)>& sink,
               const std::function<bool()>& cancelled = {});

// The product's runner without a window: output goes to the sink.
class PlainProcessRunner : public ProcessRunner {
 public:
  explicit PlainProcessRunner(std::function<void(const std::string&)> sink = {}) : sink_(std::move(sink)) {}
  int run(const Command& command) override {
    last_ = RunProcess(command, sink_, limits_);
    return last_.status();
  }
  std::string lastCause() const override { return last_.cause(); }
  const ProcessEnd& lastEnd() const { return last_; }
  void setLimits(RunLimits limits) { limits_ = std::move(limits); }

 private:
  std::function<void(const std::string&)> sink_;
  RunLimits limits_;
  ProcessEnd last_ = ProcessEnd{ProcessEnd::How::Exited, 0, 0, {}};
};

}  // namespace korvel
