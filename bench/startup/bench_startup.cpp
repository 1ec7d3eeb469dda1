// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Start-up of every registered front-end, a regression guard: the time from
// fork to the main window shown, painted and idle, on an X display with the
// desktop's platform theme, the median over several runs against a budget,
// with the peak memory of the process and a bare Qt main window beside them
// for comparison.
//
//   bench_startup [runs]     (default 15 runs of each program, at least 7)
//
// The programs (startup_<id> for each front-end, startup_bare) lie next to
// this one. They run in turn on a virtual X display (Xvfb, started here and
// ended at the end) through Qt's xcb platform, with the GTK platform theme
// of a GNOME desktop (Qt falls back to its own GNOME theme when the GTK one
// is not installed; a QT_QPA_PLATFORMTHEME of the caller's is kept), and
// with a scratch XDG_CONFIG_HOME holding a complete korvel.inf, so that no
// message box waits at start-up. Each writes the moment it became idle
// (CLOCK_MONOTONIC) to a pipe and quits; the peak memory is ru_maxrss from
// wait4. The CPU time (user + system, from wait4, up to the program's exit)
// is shown beside the wall time: on a busy machine it varies less.

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "kit/registry.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The budget for a front-end's median time to the idle window.
constexpr double kBudgetMs = 150;
constexpr int kTimeoutMs = 60000;
constexpr int kReportFd = 3;  // the pipe end a program reports on

long long MonotonicNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

[[noreturn]] void Die(const std::string& what) {
  std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
  std::exit(1);
}

// A scratch folder with a settings file naming every location and a tools
// folder with the engines, removed at the end.
class ScratchConfig {
 public:
  ScratchConfig() {
    char pattern[] = "/tmp/korvel-startup-XXXXXX";
    if (!mkdtemp(pattern)) Die(std::string("mkdtemp: ") + std::strerror(errno));
    dir_ = pattern;
    fs::create_directories(dir_ / "bin");
    // An engine for each front-end: some say at start-up when theirs is missing.
    for (const korvel::kit::FrontEnd* f : korvel::kit::FrontEnds()) std::ofstream(dir_ / "bin" / f->info.engine);
    fs::create_directories(dir_ / "help");
    fs::create_directories(dir_ / "runtime");
    fs::permissions(dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream inf(dir_ / "korvel.inf");
    inf << "BINDIR " << (dir_ / "bin").string() << "\nHELPDIR " << (dir_ / "help").string()
        << "\nGHOSTVIEW /usr/bin/gv\n";
    if (!inf) Die("cannot write korvel.inf");
  }
  ~ScratchConfig() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

// A virtual X display for the programs, ended with this object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) Die(std::string("pipe: ") + std::strerror(errno));
    pid_ = fork();
    if (pid_ < 0) Die(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
      // Xvfb writes the number of the display it chose to -displayfd.
      dup2(fds[1], kReportFd);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    for (char c; read(fds[0], &c, 1) == 1 && c != '\n';) number += c;
    close(fds[0]);
    if (number.empty()) Die("Xvfb did not start (is it installed? Debian package xvfb)");
    name_ = ":" + number;
  }
  ~VirtualDisplay() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// The environment of the programs: ours, with the display, the platform and
// its theme, the settings folder and the report pipe set.
std::vector<std::string> ProgramEnvironment(const fs::path& configDir, const std::string& display,
                                            std::string& theme) {
  const char* own = std::getenv("QT_QPA_PLATFORMTHEME");
  theme = own && *own ? own : "gtk3";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "QT_QPA_PLATFORMTHEME=",
                             "XDG_CURRENT_DESKTOP=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=",
                             "KORVEL_STARTUP_FD="})
      if (entry.rfind(name, 0) == 0) entry.clear();
    if (!entry.empty()) env.push_back(entry);
  }
  env.push_back("DISPLAY=" + display);
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("QT_QPA_PLATFORMTHEME=" + theme);
  env.push_back("XDG_CURRENT_DESKTOP=GNOME");
  env.push_back("XDG_CONFIG_HOME=" + configDir.string());
  env.push_back("XDG_RUNTIME_DIR=" + (configDir / "runtime").string());
  env.push_back("KORVEL_STARTUP_FD=" + std::to_string(kReportFd));
  return env;
}

struct Sample {
  double milliseconds;     // fork to shown and idle
  double cpuMilliseconds;  // user + system time of the whole run
  double peakMiB;          // ru_maxrss
};

struct Program {
  std::string title;
  bool frontEnd;
  fs::path path;
  std::vector<std::string> args;
  std::vector<Sample> samples;
};

// Starts the program, waits for its report and its exit.
Sample RunOnce(const Program& program, const std::vector<std::string>& env, const fs::path& log) {
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const std::string path = program.path.string();
  std::vector<char*> argv = {const_cast<char*>(path.c_str())};
  for (const std::string& a : program.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) Die(std::string("pipe: ") + std::strerror(errno));
  const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (logFd < 0) Die("cannot open " + log.string());

  const long long start = MonotonicNanoseconds();
  const pid_t pid = fork();
  if (pid < 0) Die(std::string("fork: ") + std::strerror(errno));
  if (pid == 0) {
    dup2(fds[1], kReportFd);  // dup2 clears close-on-exec
    dup2(logFd, STDOUT_FILENO);
    dup2(logFd, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(fds[1]);
  close(logFd);

  std::string report;
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, kTimeoutMs);
    if (ready == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      Die(program.title + " did not become idle within " + std::to_string(kTimeoutMs / 1000) +
          " s; its output is in " + log.string());
    }
    if (ready < 0 && errno == EINTR) continue;
    char buf[64];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    report.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);

  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) Die(std::string("wait4: ") + std::strerror(errno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty()) {
    std::ifstream in(log);
    std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(in), {}).c_str());
    Die(program.title + " failed (status " + std::to_string(status) + ")");
  }
  const long long idle = std::atoll(report.c_str());
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return {static_cast<double>(idle - start) / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime),
          static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename Field>
std::vector<double> Column(const Program& p, Field field) {
  std::vector<double> v;
  for (const Sample& s : p.samples) v.push_back(s.*field);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (runs < 7) Die("usage: bench_startup [runs, at least 7]");
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  ScratchConfig config;
  VirtualDisplay display;
  std::string theme;
  const std::vector<std::string> env = ProgramEnvironment(config.dir(), display.name(), theme);
  const fs::path log = config.dir() / "program.log";

  // The front-ends, then the bare window.
  std::vector<Program> programs;
  for (const korvel::kit::FrontEnd* f : korvel::kit::FrontEnds()) {
    // A program with fixed locations reads its help under the install
    // prefix at start-up, and says so in a message box when it is missing.
    if (!f->info.readsSettings) {
      const std::string help = *korvel::FixedLocations(korvel::PathStyle::Native(), f->info).HelpDir;
      if (!fs::is_directory(help)) {
        std::printf("%s: not measured, its help folder %s is not installed\n", f->info.id, help.c_str());
        continue;
      }
    }
    programs.push_back({f->info.id, true, here / (std::string("startup_") + f->info.id), {}, {}});
  }
  programs.push_back({"bare QMainWindow", false, here / "startup_bare", {}, {}});
  const std::size_t n = programs.size();
  for (const Program& p : programs)
    if (access(p.path.c_str(), X_OK) != 0) Die(p.path.string() + " is missing; build it first");

  // One unmeasured start each warms the file cache and the font cache.
  for (const Program& p : programs) RunOnce(p, env, log);
  // Take turns, and turns at going first, so that none is favoured by what
  // the machine does meanwhile.
  for (int i = 0; i < runs; ++i)
    for (std::size_t k = 0; k < n; ++k) {
      Program& p = programs[(static_cast<std::size_t>(i) + k) % n];
      p.samples.push_back(RunOnce(p, env, log));
    }

  std::printf("Start-up to the main window shown and idle, Xvfb, xcb platform, platform theme %s, "
              "median of %d runs each\n",
              theme.c_str(), runs);
  std::printf("  %-18s %10s %10s %10s %16s  %s\n", "program", "time (ms)", "min (ms)", "CPU (ms)", "peak RSS (MiB)",
              "budget");
  bool met = true;
  for (const Program& p : programs) {
    const std::vector<double> t = Column(p, &Sample::milliseconds);
    const double median = Median(t);
    std::printf("  %-18s %10.1f %10.1f %10.1f %16.1f  ", p.title.c_str(), median, *std::min_element(t.begin(), t.end()),
                Median(Column(p, &Sample::cpuMilliseconds)), Median(Column(p, &Sample::peakMiB)));
    if (p.frontEnd) {
      std::printf("%.0f ms %s\n", kBudgetMs, median <= kBudgetMs ? "met" : "MISSED");
      met = met && median <= kBudgetMs;
    } else {
      std::printf("(for comparison)\n");
    }
  }
  return met ? 0 : 2;
}
