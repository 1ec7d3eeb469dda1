// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Start-up of every registered front-end against a bare Qt main window: the
// time from fork to the main window shown, painted and idle, and the peak
// memory of the process, each the median over several runs, and the median
// with its range of each front-end's ratios to the bare window in the same
// rounds.
//
//   bench_startup [runs]     (default 15 runs of each program, at least 7)
//
// The programs (startup_<id> for each front-end, startup_plainform,
// startup_bare) lie next to this one. startup_plainform builds, with Qt
// alone, the widgets a front-end's window showed at its warm-up start (the
// front-end writes their list then): how much of a front-end's time any Qt
// widget program showing that window would take. They run in turn on Qt's offscreen platform, with a scratch
// XDG_CONFIG_HOME holding a complete korvel.inf, so that no message box
// waits at start-up. Each writes the moment it became idle (CLOCK_MONOTONIC)
// to a pipe and quits; the peak memory is ru_maxrss from wait4. The CPU time
// (user + system, from wait4, up to the program's exit) is shown beside the
// wall time: on a busy machine it varies less.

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

// Targets for the medians of the per-round ratios front-end / bare window.
constexpr double kTimeTarget = 1.2;
constexpr double kMemoryTarget = 1.15;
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

// The environment of the programs: ours, with the platform, the settings
// folder and the report pipe set.
std::vector<std::string> ProgramEnvironment(const fs::path& configDir) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    for (const char* name :
         {"QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "KORVEL_STARTUP_FD=", "KORVEL_STARTUP_WIDGETS="})
      if (entry.rfind(name, 0) == 0) entry.clear();
    if (!entry.empty()) env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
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

// The ratios of a program's samples to the yardstick's of the same rounds.
template <typename Field>
std::vector<double> Ratios(const Program& p, const Program& yardstick, Field field) {
  std::vector<double> v;
  for (std::size_t i = 0; i < p.samples.size(); ++i) v.push_back(p.samples[i].*field / yardstick.samples[i].*field);
  return v;
}

// Median with its range; with a target, whether the median meets it.
void PrintRatio(const char* what, const std::vector<double>& ratios, double target) {
  const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
  const double median = Median(ratios);
  std::printf("  %-26s %6.2f (%.2f to %.2f)", what, median, *low, *high);
  if (target > 0) std::printf("  target <= %.2f: %s", target, median <= target ? "met" : "MISSED");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (runs < 7) Die("usage: bench_startup [runs, at least 7]");
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  ScratchConfig config;
  const std::vector<std::string> env = ProgramEnvironment(config.dir());
  const fs::path log = config.dir() / "program.log";
  auto widgetList = [&](const std::string& id) { return config.dir() / (id + ".widgets"); };

  // The front-ends, the same widgets by Qt alone, then the yardstick.
  std::vector<Program> programs, plainForms;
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
    plainForms.push_back({std::string("Qt alone, ") + f->info.id, false, here / "startup_plainform",
                          {widgetList(f->info.id).string()}, {}});
  }
  const std::size_t frontEnds = programs.size();
  programs.insert(programs.end(), plainForms.begin(), plainForms.end());
  programs.push_back({"bare QMainWindow", false, here / "startup_bare", {}, {}});
  const std::size_t n = programs.size();
  const Program& bare = programs.back();
  for (const Program& p : programs)
    if (access(p.path.c_str(), X_OK) != 0) Die(p.path.string() + " is missing; build it first");

  // One unmeasured start each warms the file cache and the font cache; the
  // front-ends' write their widget lists on it.
  for (const Program& p : programs) {
    std::vector<std::string> warmUp = env;
    if (p.frontEnd) warmUp.push_back("KORVEL_STARTUP_WIDGETS=" + widgetList(p.title).string());
    RunOnce(p, warmUp, log);
  }
  // Take turns, and turns at going first, so that none is favoured by what
  // the machine does meanwhile.
  for (int i = 0; i < runs; ++i)
    for (std::size_t k = 0; k < n; ++k) {
      Program& p = programs[(static_cast<std::size_t>(i) + k) % n];
      p.samples.push_back(RunOnce(p, env, log));
    }

  std::printf("Start-up to the main window shown and idle, Qt offscreen platform, median of %d runs each\n", runs);
  std::printf("  %-22s %10s %10s %10s %16s\n", "program", "time (ms)", "min (ms)", "CPU (ms)", "peak RSS (MiB)");
  for (const Program& p : programs) {
    const std::vector<double> t = Column(p, &Sample::milliseconds);
    std::printf("  %-22s %10.1f %10.1f %10.1f %16.1f\n", p.title.c_str(), Median(t),
                *std::min_element(t.begin(), t.end()), Median(Column(p, &Sample::cpuMilliseconds)),
                Median(Column(p, &Sample::peakMiB)));
  }
  for (std::size_t k = 0; k < frontEnds; ++k) {
    const Program& p = programs[k];
    const Program& plain = programs[frontEnds + k];
    std::printf("%s / %s, per round:\n", p.title.c_str(), bare.title.c_str());
    PrintRatio("time ratio", Ratios(p, bare, &Sample::milliseconds), kTimeTarget);
    PrintRatio("memory ratio", Ratios(p, bare, &Sample::peakMiB), kMemoryTarget);
    PrintRatio("(CPU time ratio)", Ratios(p, bare, &Sample::cpuMilliseconds), 0);
    PrintRatio("(same widgets, Qt alone)", Ratios(plain, bare, &Sample::milliseconds), 0);
  }
  return 0;
}
