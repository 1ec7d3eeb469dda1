// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvel {

int RunAndWait(const Command& command, const std::function<void(const std::string&)>& sink,
               const std::function<bool()>& cancelled) {
  int pipefd[2];
  if (pipe2(pipefd, O_CLOEXEC) != 0) return kNotStartedStatus;
  pid_t pid = fork();
  if (pid < 0) {
    close(pipefd[0]);
    close(pipefd[1]);
    return kNotStartedStatus;
  }
  if (pid == 0) {
    dup2(pipefd[1], STDOUT_FILENO);
    dup2(pipefd[1], STDERR_FILENO);
    int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) dup2(devnull, STDIN_FILENO);
    if (!command.workDir.empty() && chdir(command.workDir.c_str()) != 0) _exit(kNotStartedStatus);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(command.program.c_str()));
    for (const auto& a : command.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(command.program.c_str(), argv.data());
    _exit(kNotStartedStatus);
  }
  close(pipefd[1]);
  bool killed = false;
  char buf[4096];
  for (;;) {
    pollfd pfd{pipefd[0], POLLIN, 0};
    int r = poll(&pfd, 1, 50);
    if (r < 0 && errno != EINTR) break;
    if (r > 0) {
      ssize_t n = read(pipefd[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (sink) sink(std::string(buf, static_cast<std::size_t>(n)));
    }
    if (!killed && cancelled && cancelled()) {
      kill(pid, SIGTERM);
      killed = true;
    }
  }
  close(pipefd[0]);
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (!killed && cancelled && cancelled()) {
      kill(pid, SIGTERM);
      killed = true;
    }
    usleep(20000);
  }
  if (killed) return kCancelledStatus;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace korvel
