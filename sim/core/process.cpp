// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace korvel {

namespace {

using Clock = std::chrono::steady_clock;

// After SIGTERM, the group has this long before SIGKILL.
constexpr auto kKillGrace = std::chrono::seconds(2);
// After the program itself has ended, its output is read this much longer
// (or to its end), in case a child it left behind still holds it.
constexpr auto kDrainGrace = std::chrono::milliseconds(300);
constexpr int kPollMs = 50;

// What the child reports through its error pipe when it cannot start the
// program: the step that failed and its errno.
enum class StartStep : int { EnterFolder = 1, Execute = 2 };
struct StartFailure {
  StartStep step;
  int error;
};

[[noreturn]] void ChildStart(const Command& command, int out, int report) {
  ::setpgid(0, 0);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(out, STDERR_FILENO);
  int devnull = ::open("/dev/null", O_RDONLY);
  if (devnull >= 0) ::dup2(devnull, STDIN_FILENO);
  StartFailure failure{StartStep::EnterFolder, 0};
  if (command.workDir.empty() || ::chdir(command.workDir.c_str()) == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(command.program.c_str()));
    for (const auto& a : command.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(command.program.c_str(), argv.data());
    failure.step = StartStep::Execute;
  }
  failure.error = errno;
  [[maybe_unused]] ssize_t n = ::write(report, &failure, sizeof failure);
  ::_exit(kNotStartedStatus);
}

// Reads the child's start report: true with the failure when it could not
// start the program, false once the program runs (the report pipe closes
// on exec).
bool ReadStartFailure(int report, StartFailure& failure) {
  for (;;) {
    ssize_t n = ::read(report, &failure, sizeof failure);
    if (n < 0 && errno == EINTR) continue;
    return n == static_cast<ssize_t>(sizeof failure);
  }
}

ProcessEnd NotStarted(int error, std::string reason) {
  ProcessEnd end;
  end.how = ProcessEnd::How::NotStarted;
  end.code = error;
  end.reason = std::move(reason);
  return end;
}

// Ends the program's whole process group: first asking, then forcing.
class GroupEnder {
 public:
  explicit GroupEnder(pid_t pid) : pid_(pid) {}
  bool started() const { return asked_; }
  void ask() {
    if (asked_) return;
    asked_ = true;
    askedAt_ = Clock::now();
    Signal(SIGTERM);
  }
  // Forces the group once the grace has passed, or at once when force is set.
  void forceIfDue(bool force = false) {
    if (!asked_ || forced_) return;
    if (force || Clock::now() - askedAt_ >= kKillGrace) {
      forced_ = true;
      Signal(SIGKILL);
    }
  }

 private:
  void Signal(int sig) {
    if (::kill(-pid_, sig) != 0) ::kill(pid_, sig);
  }
  pid_t pid_;
  bool asked_ = false, forced_ = false;
  Clock::time_point askedAt_;
};

}  // namespace

int ProcessEnd::status() const {
  switch (how) {
    case How::Exited:
      return code;
    case How::Signalled:
      return 128 + code;
    case How::NotStarted:
      return kNotStartedStatus;
    case How::Cancelled:
    case How::TimedOut:
      return kCancelledStatus;
  }
  return kNotStartedStatus;
}

std::string ProcessEnd::cause() const {
  switch (how) {
    case How::Exited:
      return code == 0 ? std::string() : "exit status " + std::to_string(code);
    case How::Signalled:
      return "killed by signal " + SignalName(code);
    case How::NotStarted:
      return "cannot be executed: " + reason;
    case How::Cancelled:
      return "ended when cancelled";
    case How::TimedOut:
      return "ended after the time limit of " + std::to_string(timeLimit) + " seconds";
  }
  return {};
}

std::string SignalName(int signal) {
  if (const char* abbrev = ::sigabbrev_np(signal)) return std::string("SIG") + abbrev;
  return "signal " + std::to_string(signal);
}

ProcessEnd RunProcess(const Command& command, const std::function<void(const std::string&)>& sink,
                      const RunLimits& limits) {
  int out[2], report[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return NotStarted(errno, std::strerror(errno));
  if (::pipe2(report, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(out[0]);
    ::close(out[1]);
    return NotStarted(error, std::strerror(error));
  }
  const pid_t pid = ::fork();
  if (pid == 0) ChildStart(command, out[1], report[1]);
  const int forkError = errno;
  ::close(out[1]);
  ::close(report[1]);
  if (pid < 0) {
    ::close(out[0]);
    ::close(report[0]);
    return NotStarted(forkError, std::strerror(forkError));
  }
  // Also here, so that the group exists before anything is sent to it.
  ::setpgid(pid, pid);

  StartFailure failure{};
  const bool failed = ReadStartFailure(report[0], failure);
  ::close(report[0]);
  if (!failed && sink && !command.announce.empty()) sink(command.announce + "\n");

  const auto started = Clock::now();
  GroupEnder ender(pid);
  ProcessEnd::How endedBy = ProcessEnd::How::Exited;
  auto checkLimits = [&] {
    if (ender.started()) return;
    if (limits.cancelled && limits.cancelled()) {
      endedBy = ProcessEnd::How::Cancelled;
      ender.ask();
    } else if (limits.timeoutSeconds > 0 && Clock::now() - started >= std::chrono::seconds(limits.timeoutSeconds)) {
      endedBy = ProcessEnd::How::TimedOut;
      ender.ask();
    }
  };

  int status = 0;
  bool exited = false;
  Clock::time_point exitedAt;
  auto reap = [&](int options) {
    if (exited) return;
    for (;;) {
      pid_t done = ::waitpid(pid, &status, options);
      if (done < 0 && errno == EINTR) continue;
      if (done == pid || done < 0) {
        exited = true;
        exitedAt = Clock::now();
      }
      return;
    }
  };

  char buf[4096];
  bool outputOpen = true;
  while (outputOpen) {
    pollfd pfd{out[0], POLLIN, 0};
    int r = ::poll(&pfd, 1, kPollMs);
    if (r < 0 && errno != EINTR) break;
    if (r > 0) {
      ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (sink) sink(std::string(buf, static_cast<std::size_t>(n)));
    }
    reap(WNOHANG);
    if (exited && Clock::now() - exitedAt >= kDrainGrace) outputOpen = false;
    if (!exited) {
      checkLimits();
      ender.forceIfDue();
    }
  }
  ::close(out[0]);
  while (!exited) {
    reap(WNOHANG);
    if (exited) break;
    checkLimits();
    ender.forceIfDue();
    ::usleep(20000);
  }
  // Whatever the group still holds after a cancel is part of the cancelled
  // run.
  if (ender.started()) ender.forceIfDue(true);

  if (failed) {
    std::string reason = std::strerror(failure.error);
    if (failure.step == StartStep::EnterFolder) reason = "cannot enter " + command.workDir + ": " + reason;
    return NotStarted(failure.error, reason);
  }
  ProcessEnd end;
  if (endedBy != ProcessEnd::How::Exited) {
    end.how = endedBy;
    end.timeLimit = limits.timeoutSeconds;
  } else if (WIFSIGNALED(status)) {
    end.how = ProcessEnd::How::Signalled;
    end.code = WTERMSIG(status);
  } else {
    end.how = ProcessEnd::How::Exited;
    end.code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  }
  return end;
}

ProcessEnd StartDetached(const Command& command) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return NotStarted(errno, std::strerror(errno));
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The middle process only forks the program and ends, so the program
    // is handed to init and nobody here has to wait for it.
    ::close(report[0]);
    ::setsid();
    const pid_t program = ::fork();
    if (program == 0) {
      int devnull = ::open("/dev/null", O_RDWR);
      ChildStart(command, devnull >= 0 ? devnull : STDOUT_FILENO, report[1]);
    }
    ::_exit(program < 0 ? kNotStartedStatus : 0);
  }
  const int forkError = errno;
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    return NotStarted(forkError, std::strerror(forkError));
  }
  // The report pipe closes when the program has been executed (or its
  // start failed and was reported).
  StartFailure failure{};
  const bool failed = ReadStartFailure(report[0], failure);
  ::close(report[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (failed) {
    std::string reason = std::strerror(failure.error);
    if (failure.step == StartStep::EnterFolder) reason = "cannot enter " + command.workDir + ": " + reason;
    return NotStarted(failure.error, reason);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return NotStarted(EAGAIN, std::strerror(EAGAIN));
  return ProcessEnd{ProcessEnd::How::Exited, 0, 0, {}};
}

void OutputTail::add(const std::string& output) {
  text_ += output;
  // Keep a little more than the lines asked for, so a long run's output
  // does not pile up here.
  constexpr std::size_t kKeep = 16384;
  if (text_.size() > 2 * kKeep) text_.erase(0, text_.size() - kKeep);
}

std::vector<std::string> OutputTail::lines() const {
  std::vector<std::string> all;
  std::size_t at = 0;
  while (at < text_.size()) {
    std::size_t end = text_.find('\n', at);
    if (end == std::string::npos) end = text_.size();
    std::string line = text_.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) all.push_back(std::move(line));
    at = end + 1;
  }
  if (all.size() > kLines) all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(kLines));
  return all;
}

int RunAndWait(const Command& command, const std::function<void(const std::string&)>& sink,
               const std::function<bool()>& cancelled) {
  return RunProcess(command, sink, RunLimits{cancelled, 0}).status();
}

}  // namespace korvel
