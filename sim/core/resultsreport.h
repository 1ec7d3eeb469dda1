// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The figures of one histogram quantity, as the results window shows them
// and `korvel stats` prints them: the sample column read with the histogram
// window's options, its statistics, the fitted distribution with its
// goodness of fit, and the probability of failure at a threshold. Both
// callers take their texts from here, so they show the same numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/distributions.h"
#include "core/histogram.h"
#include "core/samplefile.h"
#include "core/samplestats.h"

namespace korvel {

// What the histogram window asks to be shown: the same sample file, column
// and options as Plot Histogram would pass.
struct ResultsRequest {
  std::string sampleFile;  // BaseName + the kind's extension
  int column = 1;          // PlotIndex
  std::string quantity;    // the quantity's item ("Wall Reaction")
  std::string heading;     // the histogram window's heading
  HistogramOptions options;
  bool absValues = false;  // the options' AbsVal, where the program has that row
  bool demoEngine = false;  // the results come from a demo stand-in (WrittenByDemoEngine)
};

// A demo engine begins its statistics file with a line that begins so.
inline constexpr char kDemoEngineMarker[] = "KORVEL demo engine";
// Whether the statistics file (BaseName + ".stt") was written by a demo
// engine; false when it cannot be read.
bool WrittenByDemoEngine(const std::string& statisticsFile);

// The side of the threshold on which the quantity fails, where the results
// start: above for settlements, flows, fluxes, gradients and uplift; below
// for capacities, reactions, factors of safety and anything else. The
// quantity's name decides, else the kind's heading.
FailureSide DefaultFailureSide(const ResultsRequest& request);

// The printf format of an axis's tick labels from lo to hi: scientific
// notation ("%.2e", with as many digits as tell the ticks apart) when the
// values are very small or very large, else empty (the axis's own).
std::string AxisLabelFormat(double lo, double hi);

// The most intervals the window draws: a count typed far larger would only
// ask for memory and show empty bars.
inline constexpr int32_t kMaxResultIntervals = 1000;

struct SampleAnalysis {
  ResultsRequest request;
  SampleColumn column;         // as read
  std::vector<double> values;  // those used: absolute values on request, positive ones on a log scale
  std::size_t leftOutForLog = 0;
  std::vector<double> sorted;
  SampleStats stats;
  Bins bins;                    // the histogram's intervals
  std::vector<double> density;  // relative frequency density of each (per decade on a log scale)
  DistKind fitKind = DistKind::Normal;
  bool fitChosen = false;  // false: no fit was asked for, and a normal one is shown
  std::optional<Distribution> fit;
  std::string fitError;  // why there is no fit
  std::optional<ChiSquareResult> chiSquare;
  std::optional<double> andersonDarling;
};

// Reads the sample file and analyses it; nothing, with the reason in error,
// when the file cannot be read.
std::optional<SampleAnalysis> AnalyseSampleFile(const ResultsRequest& request, std::string& error);
// The analysis of a column already read.
SampleAnalysis AnalyseColumn(const ResultsRequest& request, SampleColumn column);

// The fitted density in the plotted coordinate (per decade on a log scale).
double PlottedDensity(const Distribution& fit, double x, bool logScale);

// One figure: a key for scripts, a label for people, and its value as text.
struct ReportLine {
  std::string key, label, value;
};

// A number as the window and `korvel stats` print it; "undefined" for NaN.
std::string FormatFigure(double v);

// What was read: the engine when it is a demo stand-in, file, column,
// records and entries skipped.
std::vector<ReportLine> SourceLines(const SampleAnalysis& a);
// n, mean, SD, COV, min, max, skewness, the 5/50/95% quantiles.
std::vector<ReportLine> StatisticsLines(const SampleAnalysis& a);
// The fitted distribution and its goodness of fit.
std::vector<ReportLine> FitLines(const SampleAnalysis& a);
// The probability of failure: empirical with its Wilson interval and
// reliability index, and from the fit. With no sample past the threshold a
// note says so and only the fitted figures follow.
std::vector<ReportLine> FailureLines(const FailureEstimate& f);

FailureEstimate EstimateFailure(const SampleAnalysis& a, double threshold, FailureSide side);

// The numbers as CSV: the statistics (and the failure figures when given),
// then the intervals, then the column's values used, as three tables
// separated by an empty line, each with its header row.
std::string ResultsCsv(const SampleAnalysis& a, const FailureEstimate* failure);

}  // namespace korvel
