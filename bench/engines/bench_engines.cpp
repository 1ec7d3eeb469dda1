// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The time per realisation of the seepage engines against their floor, for
// the default data files of gstseep2d and gstseep3d and for a 2D and a 3D
// mesh of about 100,000 unknowns (correlation length 0.2, four elements).
//
// Engine: the engine's own run (reading the data file as the engine does,
// the frame, the model, every output file) of 1 + N realisations, the time
// of its realisation loop after the first over N. The setting up
// (covariance, embedding, sparse pattern, ordering), paid once per run, is
// printed apart; the first realisation, which also touches the transforms'
// fresh memory, is left out of both the engine and the floor. Floor: the random field and
// the linear solve alone (factorisation and substitution in 2D, conjugate
// gradients in 3D) for the same realisations, on a matrix assembled
// separately; assembly and the solution's post-processing (flow, gradients)
// are printed too. Then the engine's whole loop of 1 + N realisations on
// one thread and on two (the speed-up). Each case runs in a process of its
// own (peak memory is that process's), the cases in turns; figures are
// medians over the runs.
//
//   bench_engines [runs]     (default 5, at least 3)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "demo/enginemain.h"
#include "demo/sampling.h"
#include "engine/seepage.h"
#include "fe/seepage.h"
#include "kit/registry.h"
#include "stseep2d/engine/model.h"
#include "stseep3d/engine/model.h"

KORVEL_DECLARE_FRONTEND(gstseep2d)
KORVEL_DECLARE_FRONTEND(gstseep3d)

namespace {

using namespace korvel;
using Clock = std::chrono::steady_clock;

double Seconds(const std::function<void()>& f) {
  const auto t0 = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct Case {
  const char* name;
  const char* program;  // gstseep2d or gstseep3d
  std::vector<std::pair<std::string, std::string>> lines;  // label start, values
  int realisations;                                         // N
};

// Per realisation, in seconds, and the peak resident memory in MB.
struct Figures {
  double engine = 0, setup = 0, field = 0, assembly = 0, solve = 0, post = 0, peakMB = 0;
  double oneThread = 0, twoThreads = 0;  // the loop of 1 + N realisations, per realisation
  int unknowns = 0;
  double floor() const { return field + solve; }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's default data file with the labelled lines' values replaced.
std::string DataFile(const Case& c, int nsim) {
  std::string text = ReadFile(std::string(KORVEL_SOURCE_DIR "/tests/golden/") + c.program + ".dat");
  auto lines = c.lines;
  lines.emplace_back("Number of realizations", std::to_string(nsim));
  lines.emplace_back("Generator seed", "17");
  lines.emplace_back("Report progress", "f");
  for (const auto& [label, value] : lines) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) {
      std::fprintf(stderr, "no line %s in the default %s file\n", label.c_str(), c.program);
      std::exit(2);
    }
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    text.replace(at, end - at, line.substr(0, line.find(" .  ") + 4) + value);
  }
  return text;
}

demo::LoadedRun Load(const Case& c, const std::string& path) {
  const bool plane = std::string(c.program) == "gstseep2d";
  demo::LoadedRun run = plane ? demo::LoadEngineRun(path, registry::gstseep2d().make, stseep2d::EngineModel)
                              : demo::LoadEngineRun(path, registry::gstseep3d().make, stseep3d::EngineModel);
  if (!run.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", c.name, run.error.c_str());
    std::exit(2);
  }
  return run;
}

// The engine for nsim realisations in folder dir.
demo::RunTimes EngineRun(const Case& c, const std::filesystem::path& dir, int nsim, int threads = 1) {
  const std::string path = (dir / "run.dat").string();
  std::ofstream(path, std::ios::binary) << DataFile(c, nsim);
  demo::LoadedRun run = Load(c, path);
  const demo::EngineName name{"bench", "Steady seepage by finite elements", false};
  demo::RunTimes times;
  const int status = demo::RunEngine(name, run.input, *run.model, (dir / "run").string(), nullptr, &times, threads);
  if (status != 0) {
    std::fprintf(stderr, "%s: the engine ended with status %d\n", c.name, status);
    std::exit(2);
  }
  return times;
}

// One case, measured in this process.
Figures Measure(const Case& c, bool engineFirst) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("korvel-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const int n = c.realisations;
  Figures f;
  auto engine = [&] {
    const demo::RunTimes times = EngineRun(c, dir, 1 + n);
    f.engine = (times.realisations - times.first) / n;
    f.setup = times.setup;
    f.oneThread = times.realisations / (1 + n);
    f.twoThreads = EngineRun(c, dir, 1 + n, 2).realisations / (1 + n);
  };
  auto floor = [&] {
    const std::string path = (dir / "floor.dat").string();
    std::ofstream(path, std::ios::binary) << DataFile(c, 1 + n);
    demo::LoadedRun run = Load(c, path);
    const auto& setup = dynamic_cast<const engine::SeepEngine&>(*run.model).setup();
    std::vector<std::string> warning;
    const demo::SoilSampler sampler(run.input.grid, run.input.soil, demo::CovarianceOf(run.input),
                                    static_cast<std::uint64_t>(run.input.seed), warning);
    fe::Seepage solver(setup.block, setup.walls);
    f.unknowns = solver.unknowns();
    // The engine's start for conjugate gradients: the uniform block's heads.
    solver.assemble(std::vector<double>(static_cast<std::size_t>(setup.block.elements()), 1.0));
    if (solver.solveSystem()) solver.keepAsStart();
    demo::SoilValues soil;
    std::vector<double> k;
    for (int r = 1; r <= 1 + n; ++r) {
      if (r == 2) f.field = f.assembly = f.solve = f.post = 0;  // the first realisation is a warm-up
      f.field += Seconds([&] { sampler.sample(r, soil); });
      f.assembly += Seconds([&] {
        engine::SeepEngine::Conductivities(setup.block, soil[0], k);
        solver.assemble(k);
      });
      f.solve += Seconds([&] {
        if (!solver.solveSystem()) std::fprintf(stderr, "%s: realisation %d not solved\n", c.name, r);
      });
      f.post += Seconds([&] { (void)solver.solution(k); });
    }
    f.field /= n;
    f.assembly /= n;
    f.solve /= n;
    f.post /= n;
  };
  if (engineFirst) {
    engine();
    floor();
  } else {
    floor();
    engine();
  }
  std::filesystem::remove_all(dir);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  f.peakMB = usage.ru_maxrss / 1024.0;
  return f;
}

// Measure in a child process, so that each case's peak memory is its own.
Figures MeasureApart(const Case& c, bool engineFirst) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(2);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const Figures f = Measure(c, engineFirst);
    if (write(fds[1], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  Figures f;
  const bool got = read(fds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: the measuring process failed\n", c.name);
    std::exit(2);
  }
  return f;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 5;
  const std::vector<Case> cases = {
      {"stseep2d default (60 x 20)", "gstseep2d", {}, 199},
      {"stseep2d 500 x 200, one wall", "gstseep2d",
       {{"Number of walls", "1"},
        {"Number of elements in the X direction", "250 250"},
        {"Number of elements in the Y direction", "200 100"},
        {"Element size", "0.050000 0.050000"},
        {"Correlation length", "0.200000 0.200000"}},
       4},
      {"stseep3d default (20 x 20 x 20)", "gstseep3d", {}, 6},
      {"stseep3d 61 x 40 x 40, one wall", "gstseep3d",
       {{"Number of walls", "1"},
        {"Number of elements in the X direction", "30 31"},
        {"Number of elements in the Y direction", "40 20"},
        {"Number of elements in the Z direction", "40"},
        {"Correlation length", "0.200000 0.200000 0.200000"}},
       3},
  };
  std::vector<std::vector<Figures>> all(cases.size());
  for (int run = 0; run < runs; ++run)
    for (std::size_t c = 0; c < cases.size(); ++c) {
      all[c].push_back(MeasureApart(cases[c], (run + static_cast<int>(c)) % 2 == 0));
      std::fprintf(stderr, "run %d of %d: %s\n", run + 1, runs, cases[c].name);
    }
  std::printf("Seepage engines, time per realisation in ms (medians of %d interleaved runs)\n\n", runs);
  std::printf("%-34s %8s %9s %9s %9s %9s %9s %9s %6s %8s %9s\n", "case", "unknowns", "engine", "field", "assembly",
              "solve", "post", "floor", "ratio", "peak MB", "setup s");
  for (std::size_t c = 0; c < cases.size(); ++c) {
    auto median = [&](auto member) {
      std::vector<double> v;
      for (const Figures& f : all[c]) v.push_back(member(f));
      return Median(v);
    };
    const double engine = median([](const Figures& f) { return f.engine; });
    const double floor = median([](const Figures& f) { return f.floor(); });
    std::printf("%-34s %8d %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %6.2f %8.0f %9.2f\n", cases[c].name, all[c][0].unknowns,
                1e3 * engine, 1e3 * median([](const Figures& f) { return f.field; }),
                1e3 * median([](const Figures& f) { return f.assembly; }),
                1e3 * median([](const Figures& f) { return f.solve; }),
                1e3 * median([](const Figures& f) { return f.post; }), 1e3 * floor,
                median([](const Figures& f) { return f.engine / f.floor(); }),
                median([](const Figures& f) { return f.peakMB; }), median([](const Figures& f) { return f.setup; }));
  }
  std::printf("\nfloor = field + solve; ratio = engine / floor (median of the runs' ratios)\n\n");
  std::printf("%-34s %12s %12s %9s\n", "case", "1 thread", "2 threads", "speed-up");
  for (std::size_t c = 0; c < cases.size(); ++c) {
    std::vector<double> one, two, up;
    for (const Figures& f : all[c]) {
      one.push_back(f.oneThread);
      two.push_back(f.twoThreads);
      up.push_back(f.oneThread / f.twoThreads);
    }
    std::printf("%-34s %12.2f %12.2f %9.2f\n", cases[c].name, 1e3 * Median(one), 1e3 * Median(two), Median(up));
  }
  std::printf("\nms per realisation over the engine's whole loop of 1 + N realisations; speed-up: median of the runs'\n");
  return 0;
}
