// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Times the results window's work on a large sample file: reading one
// column, the statistics with the fit and its goodness of fit, and building
// and drawing the window offscreen. Prints the median of several runs, in
// wall-clock time and in this process's processor time (the steadier figure
// on a machine that other work shares).
//
//   bench_results [rows] [runs]     (defaults: 1000000 rows, 5 runs)

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/resultsreport.h"
#include "qt/resultswindow.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Two columns as an engine writes them ("%.6e", two blanks apart): a
// lognormal reaction and a normal moment.
void WriteSampleFile(const fs::path& path, long rows) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::mt19937_64 random(21);
  std::lognormal_distribution<double> reaction(4.0, 0.25);
  std::normal_distribution<double> moment(150.0, 20.0);
  for (long i = 0; i < rows; ++i) std::fprintf(f, "%.6e  %.6e\n", reaction(random), moment(random));
  std::fclose(f);
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }
double CpuSeconds(std::clock_t from) { return static_cast<double>(std::clock() - from) / CLOCKS_PER_SEC; }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  if (rows < 1 || runs < 1) {
    std::fprintf(stderr, "usage: bench_results [rows] [runs]\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);

  const fs::path dir = fs::temp_directory_path() / ("korvel-bench-results-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "wall.cap";
  WriteSampleFile(file, rows);

  korvel::ResultsRequest request;
  request.sampleFile = file.string();
  request.quantity = "Wall Reaction";
  request.options.NumBuckets = 50;
  request.options.FitDist = 1;
  request.options.FitDistType = 1;  // lognormal

  std::vector<double> read, analyse, draw, total, cpu;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    std::string error;
    auto column = korvel::ReadSampleColumnFile(request.sampleFile, request.column, error);
    if (!column || column->values.size() != static_cast<std::size_t>(rows)) {
      std::fprintf(stderr, "bench_results: %s\n", error.c_str());
      return 1;
    }
    read.push_back(Seconds(start));
    auto t = Clock::now();
    korvel::SampleAnalysis analysis = korvel::AnalyseColumn(request, std::move(*column));
    analyse.push_back(Seconds(t));
    t = Clock::now();
    {
      korvel::qt::ResultsWindow window(std::move(analysis));
      window.resize(900, 640);
      // Each view drawn once, as a user paging through the tabs would see it.
      for (int i = 0; i < window.tabs()->count(); ++i) {
        window.tabs()->setCurrentIndex(i);
        QPixmap picture = window.grab();
        if (picture.isNull()) return 1;
      }
    }
    draw.push_back(Seconds(t));
    total.push_back(Seconds(start));
    cpu.push_back(CpuSeconds(cpuStart));
  }
  fs::remove_all(dir);

  std::printf("rows %ld, median of %d runs\n", rows, runs);
  std::printf("read column      %.3f s\n", Median(read));
  std::printf("statistics+fit   %.3f s\n", Median(analyse));
  std::printf("window, 4 views  %.3f s\n", Median(draw));
  std::printf("total            %.3f s (processor time %.3f s)\n", Median(total), Median(cpu));
  return 0;
}
