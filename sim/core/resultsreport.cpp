// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/resultsreport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/dataline.h"

namespace korvel {

namespace {

// Any side other than Below reads "above".
const char* SideWord(FailureSide side) { return side == FailureSide::Below ? "below" : "above"; }

std::string Count(std::size_t n) { return std::to_string(n); }

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& s) {
  // Quoted fields have each quote doubled: a"b,c becomes "a""b,c"; a field without those
  // characters is returned as is.
  if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// Words of quantity names, in lower case, and the side on which each fails.
struct SideByWord {
  const char* word;
  FailureSide side;
};
// Tried in order and the first word found wins, so "Settlement Capacity" counts as a settlement
// and fails above.
constexpr SideByWord kSidesByWord[] = {
    {"settlement", FailureSide::Above}, {"flow", FailureSide::Above},      {"flux", FailureSide::Above},
    {"gradient", FailureSide::Above},   {"uplift", FailureSide::Above},    {"capacity", FailureSide::Below},
    {"reaction", FailureSide::Below},   {"factor of safety", FailureSide::Below},
};

// Taken by value so it can be lowered in place; words match anywhere in the name, so "Total Flow
// Rate" fails above through "flow".
std::optional<FailureSide> SideOfName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const SideByWord& w : kSidesByWord)
    if (name.find(w.word) != std::string::npos) return w.side;
  return std::nullopt;
}

}  // namespace

bool WrittenByDemoEngine(const std::string& statisticsFile) {
  std::FILE* f = std::fopen(statisticsFile.c_str(), "r");
  if (!f) return false;
  // One byte longer than the marker's text and zeroed, so the bytes read always end with a
  // terminator.
  char first[sizeof kDemoEngineMarker] = {};
  const std::size_t got = std::fread(first, 1, sizeof first - 1, f);
  std::fclose(f);
  // True only when the file has at least as many bytes as the marker and they equal it; a shorter
  // file, or one with a zero byte among them, gives false.
  return got == sizeof first - 1 && std::string(first) == kDemoEngineMarker;
}

FailureSide DefaultFailureSide(const ResultsRequest& request) {
  // The quantity decides when it holds a known word; the heading is tried only after that, and
  // Below is the last resort.
  if (auto side = SideOfName(request.quantity)) return *side;
  return SideOfName(request.heading).value_or(FailureSide::Below);
}

std::string AxisLabelFormat(double lo, double hi) {
  const double largest = std::max(std::fabs(lo), std::fabs(hi));
  // Empty, leaving the axis its own format, for a zero or non-finite range and for magnitudes from
  // 1e-3 up to but not including 1e5.
  if (!std::isfinite(largest) || largest == 0 || (largest >= 1e-3 && largest < 1e5)) return {};
  const double span = std::fabs(hi - lo);
  // Digits after the point: one more than ticks a quarter of the span
  // apart need to differ.
  int digits = 2;
  // Example: lo 1e6, hi 1.001e6: largest 1.001e6, span 1000, log10(4004) is about 3.6, ceil gives
  // 4, plus one is 5, so "%.5e". A zero or non-finite span keeps 2; the result is held to 1..6.
  if (span > 0 && std::isfinite(span))
    digits = std::clamp(static_cast<int>(std::ceil(std::log10(4 * largest / span))) + 1, 1, 6);
  // "%%" prints a single "%", so 3 digits give "%.3e".
  return strformat("%%.%de", digits);
}

std::optional<SampleAnalysis> AnalyseSampleFile(const ResultsRequest& request, std::string& error) {
  auto column = ReadSampleColumnFile(request.sampleFile, request.column, error);
  if (!column) return std::nullopt;
  return AnalyseColumn(request, std::move(*column));
}

SampleAnalysis AnalyseColumn(const ResultsRequest& request, SampleColumn column) {
  SampleAnalysis a;
  a.request = request;
  a.column = std::move(column);
  const HistogramOptions& o = request.options;
  // The transforms below work on this copy, so column keeps the values as read.
  a.values = a.column.values;
  if (request.absValues)
    for (double& v : a.values) v = std::fabs(v);
  if (o.LogScale) {
    // A log-scaled axis cannot show them; the histogram programs leave them out too.
    auto kept = std::remove_if(a.values.begin(), a.values.end(), [](double v) { return !(v > 0); });
    a.leftOutForLog = static_cast<std::size_t>(a.values.end() - kept);
    a.values.erase(kept, a.values.end());
  }
  a.sorted = a.values;
  std::sort(a.sorted.begin(), a.sorted.end());
  a.stats = DescribeSorted(a.sorted);

  // A count of zero or less gives one interval, and one above kMaxResultIntervals gives that many.
  a.bins = MakeBins(a.values, std::clamp<int32_t>(o.NumBuckets, 1, kMaxResultIntervals), o.LogScale);
  const double n = static_cast<double>(a.values.size());
  for (std::size_t i = 0; i < a.bins.counts.size(); ++i) {
    double lo = a.bins.edges[i], hi = a.bins.edges[i + 1];
    // On a log scale widths are in decades, so 20 of 100 values in the interval 1 to 10 give
    // density 0.2 per decade; linearly, 20 of 100 in 0 to 0.5 give 0.4.
    double width = o.LogScale ? std::log10(hi) - std::log10(lo) : hi - lo;
    a.density.push_back(a.bins.counts[i] / (n * width));
  }

  a.fitChosen = o.FitDist != 0;
  // FitDist zero still fits a normal distribution, shown as unchosen; FitDistType is held to the
  // valid kinds.
  a.fitKind =
      a.fitChosen ? static_cast<DistKind>(std::clamp<int32_t>(o.FitDistType, 0, kDistKinds - 1)) : DistKind::Normal;
  a.fit = FitDistribution(a.fitKind, a.values, a.fitError);
  // Goodness of fit is computed only for a fit that succeeded; otherwise chiSquare and
  // andersonDarling stay empty and fitError tells why.
  if (a.fit) {
    a.chiSquare = ChiSquareFit(a.bins.edges, a.bins.counts, *a.fit);
    a.andersonDarling = AndersonDarling(a.sorted, [&](double x) { return a.fit->cdf(x); });
  }
  return a;
}

double PlottedDensity(const Distribution& fit, double x, bool logScale) {
  // With u = log10 x the density per unit u is f(x) * x * ln 10: f 0.1 at x 10 gives about 2.30,
  // matching the per-decade bars.
  return logScale ? fit.pdf(x) * x * std::log(10.0) : fit.pdf(x);
}

std::string FormatFigure(double v) {
  if (std::isnan(v)) return "undefined";
  // Six significant digits: 1234567 prints as 1.23457e+06.
  return strformat("%.6g", v);
}

std::vector<ReportLine> SourceLines(const SampleAnalysis& a) {
  std::vector<ReportLine> lines;
  // Put first, ahead of the file line, only for a demo engine's results.
  if (a.request.demoEngine)
    lines.push_back({"engine", "Engine", "demo stand-in: closed-form estimates that are not finite-element results"});
  lines.insert(lines.end(), {
      {"file", "Sample file", a.request.sampleFile},
      {"column", "Column", std::to_string(a.request.column)},
      {"quantity", "Quantity", a.request.quantity},
      {"records", "Records", Count(a.column.records)},
      {"skipped_nonfinite", "Skipped (NaN or infinite)", Count(a.column.nonFinite)},
      {"skipped_unreadable", "Skipped (not a number)", Count(a.column.unreadable)},
  });
  // Present on every log-scale analysis, even when nothing was left out.
  if (a.request.options.LogScale)
    lines.push_back({"left_out_log", "Left out of the log scale (not positive)", Count(a.leftOutForLog)});
  return lines;
}

std::vector<ReportLine> StatisticsLines(const SampleAnalysis& a) {
  const SampleStats& s = a.stats;
  return {
      {"n", "n", Count(s.n)},
      {"mean", "Mean", FormatFigure(s.mean)},
      {"sd", "Standard deviation", FormatFigure(s.sd)},
      {"cov", "Coefficient of variation", FormatFigure(s.cov)},
      {"min", "Minimum", FormatFigure(s.min)},
      {"max", "Maximum", FormatFigure(s.max)},
      {"skewness", "Skewness", FormatFigure(s.skewness)},
      {"q05", "5% quantile", FormatFigure(s.q05)},
      {"q50", "Median (50% quantile)", FormatFigure(s.q50)},
      {"q95", "95% quantile", FormatFigure(s.q95)},
  };
}

std::vector<ReportLine> FitLines(const SampleAnalysis& a) {
  std::string kind = DistName(a.fitKind);
  // The kind is named even when no fit was chosen, with a suffix saying so.
  std::vector<ReportLine> lines = {{"fit", "Fitted distribution", a.fitChosen ? kind : kind + " (no fit chosen)"}};
  // Without a fit only the fit line and the reason are given.
  if (!a.fit) {
    lines.push_back({"fit_error", "No fit", a.fitError});
    return lines;
  }
  lines.push_back({"fit_parameters", "Parameters", a.fit->describe()});
  if (a.chiSquare && a.chiSquare->valid) {
    lines.push_back({"chi_square", "Chi-square statistic", FormatFigure(a.chiSquare->statistic)});
    lines.push_back({"chi_square_df", "Chi-square degrees of freedom", std::to_string(a.chiSquare->df)});
    lines.push_back({"chi_square_p", "Chi-square p-value", FormatFigure(a.chiSquare->pValue)});
  } else {
    lines.push_back({"chi_square_p", "Chi-square p-value", "too few intervals with data"});
  }
  // An absent statistic is passed as NaN and so prints "undefined".
  lines.push_back({"anderson_darling", "Anderson-Darling A^2", FormatFigure(a.andersonDarling.value_or(NAN))});
  return lines;
}

FailureEstimate EstimateFailure(const SampleAnalysis& a, double threshold, FailureSide side) {
  // Works on the values used (absolute or positive-only as requested) and passes the fit only when
  // there is one.
  return EstimateFailure(a.values, threshold, side, a.fit ? &*a.fit : nullptr);
}

std::vector<ReportLine> FailureLines(const FailureEstimate& f) {
  std::vector<ReportLine> lines = {
      {"threshold", "Threshold", FormatFigure(f.threshold)},
      {"failure", "Failure when", SideWord(f.side)},
      {"failures", "Samples past the threshold", Count(f.failures) + " of " + Count(f.n)},
  };
  // With no failure the empirical figures are replaced by a note; the fitted ones below still
  // follow.
  if (f.failures == 0) {
    lines.push_back(
        {"note", "Note", strformat("no sample is %s the threshold: the fitted probability only", SideWord(f.side))});
  } else {
    lines.push_back({"pf", "Probability of failure", FormatFigure(f.pf)});
    lines.push_back({"pf_lower", "95% interval, lower (Wilson)", FormatFigure(f.wilson.lower)});
    lines.push_back({"pf_upper", "95% interval, upper (Wilson)", FormatFigure(f.wilson.upper)});
    lines.push_back({"beta", "Reliability index beta", FormatFigure(f.beta)});
  }
  if (f.fittedPf) {
    lines.push_back({"fitted_pf", "Probability of failure (fitted)", FormatFigure(*f.fittedPf)});
    lines.push_back({"fitted_beta", "Reliability index beta (fitted)", FormatFigure(*f.fittedBeta)});
  } else {
    lines.push_back({"fitted_pf", "Probability of failure (fitted)", "no fitted distribution"});
  }
  return lines;
}

// Each line is written by its key, not its label.
std::string ResultsCsv(const SampleAnalysis& a, const FailureEstimate* failure) {
  std::string out = "statistic,value\n";
  auto add = [&out](const std::vector<ReportLine>& lines) {
    for (const auto& l : lines) out += CsvField(l.key) + "," + CsvField(l.value) + "\n";
  };
  add(SourceLines(a));
  add(StatisticsLines(a));
  add(FitLines(a));
  if (failure) add(FailureLines(*failure));

  out += "\ninterval,lower,upper,count,density\n";
  // Intervals are numbered from 1; %.17g keeps enough digits for a double to read back unchanged.
  for (std::size_t i = 0; i < a.bins.counts.size(); ++i)
    out += strformat("%zu,%.17g,%.17g,%d,%.17g\n", i + 1, a.bins.edges[i], a.bins.edges[i + 1], a.bins.counts[i],
                     a.density[i]);

  out += "\nindex,value\n";
  // The values used, in the order read, not the sorted ones.
  for (std::size_t i = 0; i < a.values.size(); ++i) out += strformat("%zu,%.17g\n", i + 1, a.values[i]);
  return out;
}

}  // namespace korvel
