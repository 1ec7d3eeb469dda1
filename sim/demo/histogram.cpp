// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/histogram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/dataline.h"
#include "demo/formats.h"

namespace korvel::demo {

namespace {

constexpr const char* kDescriptionFile = "hist.drawfig";
// This grey level fills both the bars and the bar swatch in the key.
constexpr double kBarGrey = 0.8;
// With 201 samples the curve takes 200 equal steps and includes both ends of the axis.
constexpr int kCurvePoints = 201;

// Where the plot's pieces go, in inches.
struct Frame {
  // xo and yo are the lower left corner of the axes, and xl and yl are their lengths, all in
  // inches.
  double xo, yo, xl, yl;
  bool log;
  AxisDetails x, y;

  // On a log axis, positions are linear in log10 of the value, so X puts 1, 10 and 100 at equal
  // spacing. Y is always linear in density.
  double t(double v) const { return log ? std::log10(v) : v; }
  double X(double v) const { return xo + xl * (t(v) - t(x.min)) / (t(x.max) - t(x.min)); }
  // XofT takes a value already in the plotted coordinate, as stored in the fitted curve.
  double XofT(double tv) const { return xo + xl * (tv - t(x.min)) / (t(x.max) - t(x.min)); }
  double Y(double d) const { return yo + yl * (d - y.min) / (y.max - y.min); }
};

std::string Label(double v) {
  std::string s = strformat("%.6g", v);
  // %.6g prints negative zero as "-0", which can appear when a tick lands on zero.
  return s == "-0" ? "0" : s;
}

std::vector<double> Ticks(const AxisDetails& a, bool log) {
  std::vector<double> ticks;
  if (log) {
    // Log ticks multiply by inc from min: min 1, inc 10 and max 1000 give 1, 10, 100 and 1000. The
    // relative slack keeps a maximum that rounding lands just above. Both loops stop after at most
    // 1001 ticks.
    for (double v = a.min; v <= a.max * (1 + 1e-9) && ticks.size() <= 1000; v *= a.inc) ticks.push_back(v);
  } else {
    const double slack = (a.max - a.min) * 1e-9;
    for (int i = 0; i <= 1000; ++i) {
      double v = a.min + i * a.inc;
      if (v > a.max + slack) break;
      // Adding steps such as 0.1 to a negative minimum can leave a tiny residue where zero is
      // meant; snapping it gives a clean "0" label.
      if (std::fabs(v) < a.inc * 1e-9) v = 0;
      ticks.push_back(v);
    }
  }
  return ticks;
}

// Density of the fitted distribution in the plotted coordinate t.
double PlotDensity(const Distribution& d, double t, bool log) {
  // This is a change of variables. With t = log10 x, the density per unit t is f(x) times dx/dt =
  // x ln 10, so it matches bars measured per decade.
  if (!log) return d.pdf(t);
  double x = std::pow(10.0, t);
  return d.pdf(x) * x * std::log(10.0);
}

class Plotter {
 public:
  // Commands are appended in call order, so later boxes and lines draw over earlier ones. A width
  // or grey setting applies to every command after it.
  explicit Plotter(Figure& f) : f_(f) {}
  void lineWidth(double pt) { f_.commands.emplace_back(fig::LineWidth{pt}); }
  void grey(double g) { f_.commands.emplace_back(fig::Grey{g}); }
  void dash(double on, double off) { f_.commands.emplace_back(fig::Dash{on, off}); }
  void box(double x0, double y0, double x1, double y1, std::optional<double> fill) {
    f_.commands.emplace_back(fig::Box{x0, y0, x1, y1, fill});
  }
  void line(std::vector<std::pair<double, double>> pts) { f_.commands.emplace_back(fig::Line{std::move(pts)}); }
  void text(double x, double y, double size, Align a, std::string s, double angle = 0) {
    f_.commands.emplace_back(fig::Text{x, y, size, angle, a, std::move(s)});
  }

 private:
  Figure& f_;
};

}  // namespace

AxisDetails NiceAxis(double lo, double hi) {
  // A zero-width range is widened by 10% of lo each way, or by 1 at zero: lo = hi = 5 gives 4.5 to
  // 5.5.
  if (!(hi > lo)) {
    double half = lo != 0 ? 0.1 * std::fabs(lo) : 1.0;
    lo -= half;
    hi += half;
  }
  double raw = (hi - lo) / 5.0;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = magnitude;
  // The step is the first of 1, 2, 5 and 10 times the power of ten that reaches a fifth of the
  // span. For lo 0 and hi 37: raw 7.4, magnitude 1, step 10, axis 0 to 40.
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    step = m * magnitude;
    if (step >= raw) break;
  }
  AxisDetails a;
  a.inc = step;
  // The 1e-9 nudges stop a bound that is already a multiple of step from moving a whole step
  // outward through rounding.
  a.min = std::floor(lo / step + 1e-9) * step;
  a.max = std::ceil(hi / step - 1e-9) * step;
  if (!(a.max > a.min)) a.max = a.min + step;
  return a;
}

std::optional<Figure> BuildHistogram(const BarOptions& o, std::vector<double> values,
                                     const std::string& sourceName, std::vector<std::string>& notes,
                                     std::string& error) {
  // Absolute values are taken first, so with both -a and -L negative samples are kept as their
  // magnitudes.
  if (o.absoluteValues)
    for (double& v : values) v = std::fabs(v);
  if (o.logScale) {
    // Non-positive values have no logarithm and are removed, with a note counting them.
    auto positive = std::partition(values.begin(), values.end(), [](double v) { return v > 0; });
    std::size_t dropped = values.end() - positive;
    values.erase(positive, values.end());
    if (dropped) notes.push_back(strformat("%zu non-positive values left out of the log-scaled plot", dropped));
  }
  if (values.empty()) {
    error = "no values to plot in " + sourceName;
    return std::nullopt;
  }

  const Summary s = Summarize(values);
  // A span or moments that overflow to infinity would give no usable axis.
  if (!std::isfinite(s.max - s.min) || !std::isfinite(s.mean) || !std::isfinite(s.sd)) {
    error = "the values in " + sourceName + " span too wide a range to plot";
    return std::nullopt;
  }
  const Bins bins = MakeBins(values, o.intervals, o.logScale);
  const double n = static_cast<double>(values.size());
  auto tOf = [&](double v) { return o.logScale ? std::log10(v) : v; };
  std::vector<double> density(bins.counts.size());
  double maxDensity = 0;
  for (std::size_t i = 0; i < bins.counts.size(); ++i) {
    // Dividing by n times the interval width in t makes the bar areas sum to 1 in the plotted
    // coordinate. For example, 30 of 200 values in an interval 0.5 wide give a density of 0.3.
    density[i] = bins.counts[i] / (n * (tOf(bins.edges[i + 1]) - tOf(bins.edges[i])));
    maxDensity = std::max(maxDensity, density[i]);
  }

  std::optional<Distribution> fit;
  if (o.fit) {
    std::string why;
    fit = FitDistribution(*o.fit, values, why);
    // A failed fit does not stop the plot; its reason becomes a note.
    if (!fit) notes.push_back(std::string("No ") + DistName(*o.fit) + " fit: " + why);
  }

  Frame fr{o.xOrigin, o.yOrigin, o.xLength, o.yLength, o.logScale, {}, {}};
  if (o.xAxis) {
    fr.x = *o.xAxis;
  } else if (o.logScale) {
    // Without -x, a log axis spans whole decades around the intervals with a tick factor of 10:
    // edges 3 and 250 give an axis from 1 to 1000.
    double lo = std::floor(std::log10(bins.edges.front()) + 1e-9);
    double hi = std::ceil(std::log10(bins.edges.back()) - 1e-9);
    if (!(hi > lo)) hi = lo + 1;
    fr.x = {std::pow(10.0, lo), std::pow(10.0, hi), 10.0};
  } else {
    fr.x = NiceAxis(bins.edges.front(), bins.edges.back());
  }

  // The fitted curve over the x axis, in the plotted coordinate.
  std::vector<std::pair<double, double>> curve;
  if (fit) {
    const double t0 = fr.t(fr.x.min), t1 = fr.t(fr.x.max);
    for (int i = 0; i < kCurvePoints; ++i) {
      double t = t0 + (t1 - t0) * i / (kCurvePoints - 1);
      double d = PlotDensity(*fit, t, o.logScale);
      // Non-finite densities, such as outside the support, are drawn as 0.
      curve.emplace_back(t, std::isfinite(d) ? d : 0.0);
    }
  }
  if (o.yAxis) {
    fr.y = *o.yAxis;
  } else {
    double top = maxDensity;
    // The curve counts toward the top only up to three times the highest bar, so a curve that
    // shoots up near an edge cannot flatten the bars. The 1.05 factor adds 5% of headroom.
    for (const auto& p : curve) top = std::max(top, std::min(p.second, 3 * maxDensity));
    fr.y = NiceAxis(0, top * 1.05);
  }

  Figure figure;
  // The page grows beyond 8.5 by 11 inches when the axes plus a 1.5-inch margin do not fit.
  figure.pageWidth = std::max(8.5, fr.xo + fr.xl + 1.5);
  figure.pageHeight = std::max(11.0, fr.yo + fr.yl + 1.5 + std::max(0.0, o.vertOffset));
  Plotter p(figure);
  const double left = fr.xo, right = fr.xo + fr.xl, bottom = fr.yo, top = fr.yo + fr.yl;

  // Bars, clipped to the axes.
  p.lineWidth(0.5);
  p.grey(0);
  // Bars rise from density 0, held within the axes, so with a y axis starting above 0 they start
  // at the bottom edge.
  const double base = std::clamp(fr.Y(0.0), bottom, top);
  for (std::size_t i = 0; i < bins.counts.size(); ++i) {
    if (bins.counts[i] == 0) continue;
    double x0 = std::max(fr.X(bins.edges[i]), left), x1 = std::min(fr.X(bins.edges[i + 1]), right);
    double y1 = std::min(fr.Y(density[i]), top);
    // Intervals that lie off the x axis, or whose top is at or below the base, get no box.
    if (x1 > x0 && y1 > base) p.box(x0, base, x1, y1, kBarGrey);
  }

  // Fitted curve, broken where it leaves the axes.
  if (fit) {
    p.lineWidth(1.2);
    std::vector<std::pair<double, double>> run;
    auto flush = [&] {
      if (run.size() >= 2) p.line(run);
      run.clear();
    };
    for (const auto& [t, d] : curve) {
      // Points outside the y range end the current run, so the curve is drawn in separate pieces;
      // a piece of a single point is dropped.
      if (d < fr.y.min || d > fr.y.max) {
        flush();
        continue;
      }
      run.emplace_back(fr.XofT(t), fr.Y(d));
    }
    flush();
  }

  // Axes, ticks and labels.
  p.lineWidth(0.8);
  p.line({{left, top}, {left, bottom}, {right, bottom}});
  p.lineWidth(0.5);
  for (double v : Ticks(fr.x, o.logScale)) {
    double x = fr.X(v);
    p.line({{x, bottom}, {x, bottom - 0.08}});
    p.text(x, bottom - 0.25, 10, Align::Centre, Label(v));
  }
  for (double v : Ticks(fr.y, false)) {
    double y = fr.Y(v);
    p.line({{left, y}, {left - 0.08, y}});
    p.text(left - 0.12, y - 0.05, 10, Align::Right, Label(v));
  }
  // Bars around the name mark absolute values, as in "|Column 2 of a.sam|".
  std::string quantity = strformat("%sColumn %d of %s%s", o.absoluteValues ? "|" : "", o.column,
                                   sourceName.c_str(), o.absoluteValues ? "|" : "");
  p.text((left + right) / 2, bottom - 0.55, 12, Align::Centre, quantity + (o.logScale ? " (log scale)" : ""));
  p.text(left - 0.7, (bottom + top) / 2, 12, Align::Centre,
         o.logScale ? "Frequency density per decade" : "Relative frequency density", 90);
  p.text((left + right) / 2, bottom - 0.8, 7, Align::Centre, "Drawn by the KORVEL demo histogram program");

  if (o.titles) {
    double y = top + 0.6 + o.vertOffset;
    p.text((left + right) / 2, y, 14, Align::Centre, "Histogram of " + quantity);
    p.text((left + right) / 2, y - 0.3, 10, Align::Centre,
           strformat("%zu values: mean = %.4g, sd = %.4g, min = %.4g, max = %.4g", s.n, s.mean, s.sd,
                     s.min, s.max));
  }

  // Line key, then the goodness-of-fit lines and notes under it.
  const double kx = right - 3.0 + o.keyXOffset;
  // The key starts 3 inches left of the right end of the x axis, and each later line moves 0.18
  // inch down. The fit, statistic and note lines follow whether or not the key itself is drawn.
  double ky = top - 0.25 + o.keyYOffset;
  const double step = 0.18;
  if (o.lineKey) {
    p.lineWidth(0.5);
    p.box(kx, ky - 0.02, kx + 0.3, ky + 0.1, kBarGrey);
    p.text(kx + 0.4, ky, 9, Align::Left, strformat("Simulated data (%zu values)", s.n));
    ky -= step;
    if (fit) {
      p.lineWidth(1.2);
      p.line({{kx, ky + 0.04}, {kx + 0.3, ky + 0.04}});
      p.text(kx + 0.4, ky, 9, Align::Left, std::string("Fitted ") + DistName(fit->kind) + " distribution");
      ky -= step;
    }
  }
  if (fit) {
    p.text(kx + 0.4, ky, 9, Align::Left, fit->describe());
    ky -= step;
    if (o.chiSquare) {
      // ChiSquareFit is given a copy of the counts, since bins is const.
      std::vector<int> counts = bins.counts;
      ChiSquareResult c = ChiSquareFit(bins.edges, counts, *fit);
      p.text(kx + 0.4, ky, 9, Align::Left,
             c.valid ? strformat("Chi-square p-value = %.4g (%d degrees of freedom)", c.pValue, c.df)
                     : std::string("Chi-square p-value: too few intervals with data"));
      ky -= step;
    }
    if (o.andersonDarling) {
      // The statistic uses the values as plotted, after -a and the log-scale filter, against the
      // fitted cdf.
      double a2 = AndersonDarling(values, [&](double x) { return fit->cdf(x); });
      p.text(kx + 0.4, ky, 9, Align::Left, strformat("Anderson-Darling A^2 = %.4g", a2));
      ky -= step;
    }
  }
  // The notes here include those added earlier in this call, such as dropped values or a failed
  // fit.
  for (const std::string& note : notes) {
    p.text(kx + 0.4, ky, 9, Align::Left, note);
    ky -= step;
  }
  return figure;
}

int RunHistogramProgram(const std::string& programName, std::span<const std::string> args) {
  std::string error;
  auto options = ParseBarOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", programName.c_str(), error.c_str(), BarUsage());
    // Exit status 2 marks bad arguments and comes with the usage text; status 1 marks failures
    // with the data or the output.
    return 2;
  }
  auto values = ReadSampleColumn(options->file, options->column, error);
  if (!values) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), error.c_str());
    return 1;
  }
  std::vector<std::string> notes;
  auto figure = BuildHistogram(*options, std::move(*values), options->file, notes, error);
  if (!figure) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), error.c_str());
    return 1;
  }
  // Notes are printed here as well as being drawn on the plot.
  for (const std::string& note : notes) std::fprintf(stderr, "%s: note: %s\n", programName.c_str(), note.c_str());
  // What drawfig would refuse (extreme values can push the layout off any
  // page) is refused here, before anything is written.
  const std::string description = WriteFigure(*figure);
  if (!ParseFigure(description, error)) {
    std::fprintf(stderr, "%s: cannot lay out the plot of %s (%s)\n", programName.c_str(),
                 options->file.c_str(), error.c_str());
    return 1;
  }
  if (!WriteTextFile(kDescriptionFile, description)) {
    std::fprintf(stderr, "%s: cannot write %s\n", programName.c_str(), kDescriptionFile);
    return 1;
  }
  return 0;
}

}  // namespace korvel::demo
