// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Times the summary extraction on a large generated statistics file against
// grep -F with the four markers over the same file. The two run in turns
// (each pair in alternating order), and the figure is the median of the
// pairs' ratios with their range.
//
//   bench_summary [megabytes] [runs]     (defaults: 200 MB, 9 runs; at least 7)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/summary.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A statistics file as an engine writes it: an echo of the input, one
// progress line per realisation with a warning block now and then, the seed
// line near the start, and the statistics (a twentieth of the file) after
// "Statistics based on".
void WriteSttFile(const fs::path& path, std::size_t megabytes) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    std::perror(path.c_str());
    std::exit(1);
  }
  const std::size_t target = megabytes << 20;
  const std::size_t bulk = target / 20 * 19;
  std::fprintf(f, "STWALL2D: Active Earth Pressure Analysis\n\n");
  for (int i = 0; i < 40; ++i)
    std::fprintf(f, "  Input line %2d . . . . . . . . . . . . . . . . .  %g %g %d\n", i, 0.25 * i, 3.0 + i, 2 * i);
  std::fprintf(f, "\nInitial generator seed = 1234567\n\n");
  unsigned x = 12345;
  auto rnd = [&x] { return x = x * 1103515245u + 12345u; };
  long realisation = 0;
  while (static_cast<std::size_t>(std::ftell(f)) < bulk) {
    ++realisation;
    std::fprintf(f, "  Realization %8ld: Pa = %12.5E, Ka = %9.6f, iterations = %4u, mean c = %10.4f\n", realisation,
                 (rnd() % 100000) * 0.37, (rnd() % 10000) / 30000.0, rnd() % 500, (rnd() % 1000000) / 100.0);
    if (realisation % 20000 == 0)
      std::fprintf(f,
                   "*** Warning: realization %ld did not converge in 500 iterations\n"
                   "    maximum displacement change was %g\n    results of this realization are kept\n\n",
                   realisation, (rnd() % 1000) / 1e5);
  }
  std::fprintf(f, "\nStatistics based on %ld realizations\n\n", realisation);
  while (static_cast<std::size_t>(std::ftell(f)) < target) {
    unsigned node = rnd() % 100000;
    std::fprintf(f, "  Node %6u   mean = %12.5E   std.dev. = %12.5E   min = %12.5E   max = %12.5E\n", node,
                 (rnd() % 100000) * 0.01, (rnd() % 100000) * 0.001, (rnd() % 1000) * 0.1, (rnd() % 100000) * 0.1);
  }
  std::fclose(f);
}

// grep's output goes to a real file: GNU grep stops at the first match when
// its output is /dev/null.
void RunGrep(const fs::path& stt, const fs::path& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> args = {"grep",    "-F", "-e",    "Error", "-e", "Warning", "-e", "Initial generator seed",
                                   "-e", "Statistics based on", stt.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start grep\n");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "grep failed\n");
    std::exit(1);
  }
}

double Seconds(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Spread {
  double median, low, high;
};

Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front(), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
  const int runs = argc > 2 ? std::max(7, std::atoi(argv[2])) : 9;

  std::string pattern = (fs::temp_directory_path() / "bench_summary.XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path dir = pattern;
  const fs::path stt = dir / "bench.stt";
  WriteSttFile(stt, megabytes);
  std::printf("file: %s, %.1f MB\n", stt.c_str(), fs::file_size(stt) / 1048576.0);

  std::size_t lines = 0;
  korvel::SummaryOutcome outcome{};
  auto extract = [&] {
    auto result = korvel::ExtractSummaryFile(stt.string(), korvel::SummaryVariant::Standard);
    if (!result) std::exit(1);
    lines = result->lines.size();
    outcome = result->outcome;
  };
  auto grep = [&] { RunGrep(stt, dir / "grep.out"); };

  // One untimed pass of each brings the file into the page cache.
  extract();
  grep();
  std::vector<double> tGrep, tExtract, ratios;
  for (int i = 0; i < runs; ++i) {
    double g, e;
    if (i % 2 == 0) {
      g = Seconds(grep);
      e = Seconds(extract);
    } else {
      e = Seconds(extract);
      g = Seconds(grep);
    }
    tGrep.push_back(g);
    tExtract.push_back(e);
    ratios.push_back(e / g);
  }
  const Spread g = SpreadOf(tGrep), e = SpreadOf(tExtract), r = SpreadOf(ratios);
  std::printf("summary lines: %zu (%s)\n", lines, outcome == korvel::SummaryOutcome::Shown ? "shown" : "not shown");
  std::printf("grep -F:    %8.1f ms median (%.1f to %.1f), %d runs\n", g.median * 1e3, g.low * 1e3, g.high * 1e3, runs);
  std::printf("extraction: %8.1f ms median (%.1f to %.1f), %d runs\n", e.median * 1e3, e.low * 1e3, e.high * 1e3, runs);
  std::printf("ratio extraction/grep: %.2f median (%.2f to %.2f), target <= 1.0\n", r.median, r.low, r.high);

  fs::remove_all(dir);
  return 0;
}
