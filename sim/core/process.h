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
  // A line of the front-end's own put into the log before the program's
  // output once the program has started (which engine runs); may be empty.
  std::string announce = {};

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

// The last lines a program wrote, kept while its output passes by.
class OutputTail {
 public:
  static constexpr std::size_t kLines = 10;
  void clear() { text_.clear(); }
  void add(const std::string& output);
  // Its last kLines lines that are not blank, without line ends.
  std::vector<std::string> lines() const;

 private:
  std::string text_;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs the command and waits for it, showing its output as it comes
  // (engines, and the helper programs whose files a viewer needs). 0 is
  // success; a program that cannot be started gives a non-zero status, one
  // that the user cancelled kCancelledStatus.
  virtual int run(const Command& command) = 0;
  // Why the last run did not succeed, in words (see ProcessEnd::cause);
  // empty when it succeeded or the runner cannot tell.
  virtual std::string lastCause() const { return {}; }
  // Whether the program of the last run was started at all: false when it
  // could not be (missing, not executable). A started program may still
  // have failed.
  virtual bool lastStarted() const { return true; }
  // The last lines the program of the last run wrote (standard output and
  // error together, OutputTail::kLines at most).
  virtual std::vector<std::string> lastOutput() const { return {}; }
  // Starts the command and returns at once, without a progress window and
  // without waiting for it: viewers, which stay open as long as the user
  // likes. 0 when it started; otherwise non-zero, and lastCause says why.
  virtual int start(const Command& command) { return run(command); }
};

// What may end a run early besides the program itself.
struct RunLimits {
  // Polled while the program runs; true ends it (How::Cancelled).
  std::function<bool()> cancelled;
  // Seconds after which the program is ended (How::TimedOut); 0: no limit.
  int timeoutSeconds = 0;
};

// Runs a command in the calling thread, passing its standard output and
// error to sink as it arrives (the sink may be empty); once the program has
// started, the command's announcement goes to the sink first, in a call of
// its own. The program runs in
// a process group of its own; ending it (cancel or time limit) sends
// SIGTERM to that whole group, then SIGKILL after a grace. Waiting stops
// once the program itself has ended and its output has been drained for a
// short while, so a background child that keeps the output open does not
// hold the caller.
ProcessEnd RunProcess(const Command& command, const std::function<void(const std::string&)>& sink,
                      const RunLimits& limits = {});

// Starts a command without waiting for it: the program runs on in a
// session of its own and is nobody's child here, so it leaves no zombie.
// Exited with 0 when it started; NotStarted with the reason otherwise.
ProcessEnd StartDetached(const Command& command);

// RunProcess with only a cancel test, giving the status.
int RunAndWait(const Command& command, const std::function<void(const std::string&)>& sink,
               const std::function<bool()>& cancelled = {});

// The product's runner without a window: output goes to the sink.
class PlainProcessRunner : public ProcessRunner {
 public:
  explicit PlainProcessRunner(std::function<void(const std::string&)> sink = {}) : sink_(std::move(sink)) {}
  int run(const Command& command) override {
    tail_.clear();
    // The announcement comes first, on its own; it is not the program's.
    bool announcement = !command.announce.empty();
    last_ = RunProcess(
        command,
        [&](const std::string& s) {
          if (!announcement) tail_.add(s);
          announcement = false;
          if (sink_) sink_(s);
        },
        limits_);
    return last_.status();
  }
  int start(const Command& command) override {
    last_ = StartDetached(command);
    return last_.status();
  }
  std::string lastCause() const override { return last_.cause(); }
  bool lastStarted() const override { return last_.how != ProcessEnd::How::NotStarted; }
  std::vector<std::string> lastOutput() const override { return tail_.lines(); }
  const ProcessEnd& lastEnd() const { return last_; }
  void setLimits(RunLimits limits) { limits_ = std::move(limits); }

 private:
  std::function<void(const std::string&)> sink_;
  RunLimits limits_;
  OutputTail tail_;
  ProcessEnd last_ = ProcessEnd{ProcessEnd::How::Exited, 0, 0, {}};
};

}  // namespace korvel
