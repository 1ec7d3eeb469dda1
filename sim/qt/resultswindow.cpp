// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/resultswindow.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace korvel::qt {

namespace {

// Number of x positions at which fitted curves are evaluated: 201 points give 200 equal steps
// across the axis.
constexpr int kCurvePoints = 201;
// Passed to EmpiricalCdf and RunningSeries as their point limit.
constexpr std::size_t kMaxSeriesPoints = 2000;
// The preferred window size; the constructor shrinks it to fit the screen.
constexpr int kWindowWidth = 900, kWindowHeight = 640;
// Room kept for the window's frame and title bar.
constexpr int kFrameAllowance = 48;
// The bar colours are reused for the empirical CDF, the running mean and the band; the fit colour
// for fitted curves and the running standard deviation.
const QColor kBarFill(176, 196, 222), kBarLine(70, 90, 120), kFitColour(200, 30, 30);
const QColor kWarningText(160, 0, 0), kWarningBand(255, 240, 240);

// fromStdString reads the bytes as UTF-8.
QString Text(const std::string& s) { return QString::fromStdString(s); }

struct Range {
  double lo = 0, hi = 1;
};

// A range that an axis can show: widened when empty or a single point.
Range Widened(double lo, double hi, bool log) {
  // Non-finite bounds, as passed in for an empty sample, give a fixed default: 1..10 on a log
  // axis, 0..1 otherwise.
  if (!std::isfinite(lo) || !std::isfinite(hi)) return log ? Range{1, 10} : Range{0, 1};
  if (hi > lo) return {lo, hi};
  // A single point on a log axis spans one factor of two each way: lo = 5 gives 2.5..10.
  if (log) return {lo / 2, lo * 2};
  // On a linear axis the point is widened by 10% of its size each way, or by 1 at zero: 20 gives
  // 18..22, 0 gives -1..1.
  double half = lo != 0 ? 0.1 * std::fabs(lo) : 1.0;
  return {lo - half, hi + half};
}

QAbstractAxis* MakeXAxis(bool log, Range r, const QString& title) {
  // Log axes are base 10 with "%g" labels and eight minor ticks per major interval.
  if (log) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setLabelFormat("%g");
    axis->setMinorTickCount(8);
    axis->setRange(r.lo, r.hi);
    axis->setTitleText(title);
    return axis;
  }
  auto* axis = new QValueAxis;
  axis->setRange(r.lo, r.hi);
  axis->setTitleText(title);
  return axis;
}

QValueAxis* MakeValueAxis(Range r, const QString& title) {
  auto* axis = new QValueAxis;
  axis->setRange(r.lo, r.hi);
  axis->setTitleText(title);
  return axis;
}

// Tick labels in scientific notation when the axis's values are very
// small or very large (AxisLabelFormat).
void ScientificWhenNeeded(QAbstractAxis* axis) {
  // Only linear axes get a new format; log axes keep "%g", and an empty format from
  // AxisLabelFormat keeps Qt's default.
  auto* value = qobject_cast<QValueAxis*>(axis);
  if (!value) return;
  const std::string format = AxisLabelFormat(value->min(), value->max());
  if (!format.empty()) value->setLabelFormat(Text(format));
}

// Round tick values on an axis whose range the data chose.
void NiceTicks(QAbstractAxis* axis) {
  // applyNiceNumbers may move the bounds to round values, so the label format is chosen after it,
  // from the final min and max.
  if (auto* value = qobject_cast<QValueAxis*>(axis)) value->applyNiceNumbers();
  ScientificWhenNeeded(axis);
}

// Chart titles and the window title say when a demo engine wrote the
// results, so that no picture exported from them passes for an analysis.
QString DemoMark(const SampleAnalysis& a) { return a.request.demoEngine ? " (demo engine)" : ""; }

// The range a linear axis takes with round tick values, so that curves can
// be drawn across all of it.
Range NiceRange(Range r, bool log) {
  // Log ranges pass unchanged; for a linear one a temporary axis computes the rounded bounds,
  // which the caller then uses both for the axis and for the curve points.
  if (log) return r;
  QValueAxis axis;
  axis.setRange(r.lo, r.hi);
  axis.applyNiceNumbers();
  return {axis.min(), axis.max()};
}

// Ticks every inc from min to max, as the histogram options set them.
void SetTicks(QAbstractAxis* axis, double min, double max, double inc) {
  // The label format is applied even when the ticks below are left to Qt.
  ScientificWhenNeeded(axis);
  auto* value = qobject_cast<QValueAxis*>(axis);
  // !(inc > 0) also rejects NaN; without a positive step and a range that is not empty, Qt's ticks
  // stay.
  if (!value || !(inc > 0) || !(max > min)) return;
  // Ticks are intervals plus one: 0..10 with step 2.5 gives 5 ticks; a fractional count is rounded
  // (step 3 gives 4.33, so 4 ticks), and counts outside 2..50 leave the ticks alone.
  double count = (max - min) / inc + 1;
  if (count >= 2 && count <= 50) value->setTickCount(static_cast<int>(std::lround(count)));
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  // Callers add the axes to the chart first, so both the series and its axes are on the chart when
  // they are attached.
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

QChartView* MakeView(QChart* chart, const char* name) {
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(6, 6, 6, 6));
  // The view takes ownership of the chart.
  auto* view = new QChartView(chart);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

QTableWidget* MakeTable(const char* name) {
  // A two-column table that starts with no rows; rows are appended by AppendRows.
  auto* table = new QTableWidget(0, 2);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels({"Figure", "Value"});
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Rows are the font's height plus 6 pixels.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

void AppendRows(QTableWidget* table, const std::vector<ReportLine>& lines) {
  for (const auto& line : lines) {
    int row = table->rowCount();
    table->insertRow(row);
    auto* label = new QTableWidgetItem(Text(line.label));
    // The line's key is kept with the label item under Qt::UserRole; it is not shown.
    label->setData(Qt::UserRole, Text(line.key));
    table->setItem(row, 0, label);
    table->setItem(row, 1, new QTableWidgetItem(Text(line.value)));
  }
}

// Says what was read and what was skipped, so the figures can be weighed.
QString SourceSummary(const SampleAnalysis& a) {
  // For example "Stress: column 3 of run.csv, 1000 values".
  QString s = QString("%1: column %2 of %3, %4 values")
                  .arg(Text(a.request.quantity))
                  .arg(a.request.column)
                  .arg(Text(a.request.sampleFile))
                  .arg(a.values.size());
  // The skipped part appears only when entries were skipped, split into non-finite and unreadable
  // ones.
  if (a.column.skipped() > 0)
    s += QString("; %1 entries skipped (%2 NaN or infinite, %3 not a number)")
             .arg(a.column.skipped())
             .arg(a.column.nonFinite)
             .arg(a.column.unreadable);
  // Also appended only when at least one value was left out.
  if (a.leftOutForLog > 0) s += QString("; %1 not positive, left out of the log scale").arg(a.leftOutForLog);
  return s;
}

// Points spread evenly over the axis (in log10 on a log axis).
std::vector<double> CurveXs(Range r, bool log) {
  std::vector<double> xs;
  // On a log axis the points are spaced evenly in log10, so 1..1000 gives x = 10^(3i/200); that
  // needs positive bounds there.
  double t0 = log ? std::log10(r.lo) : r.lo, t1 = log ? std::log10(r.hi) : r.hi;
  for (int i = 0; i < kCurvePoints; ++i) {
    // i runs from 0 to 200, so the first and last points fall exactly on the range's ends.
    double t = t0 + (t1 - t0) * i / (kCurvePoints - 1);
    xs.push_back(log ? std::pow(10.0, t) : t);
  }
  return xs;
}

}  // namespace

// The analysis is moved in and kept, so the views, the failure estimate and every export work from
// the same data.
ResultsWindow::ResultsWindow(SampleAnalysis analysis, QWidget* parent)
    : QWidget(parent, Qt::Window), analysis_(std::move(analysis)) {
  setObjectName("ResultsWindow");
  // Closing only hides the window; it is not deleted, and whoever holds it can show it again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // For example "Results - Stress (demo engine)" for demo results.
  setWindowTitle(QString("Results - %1%2").arg(Text(analysis_.request.quantity), DemoMark(analysis_)));

  auto* layout = new QVBoxLayout(this);
  if (analysis_.request.demoEngine) {
    auto* demo = new QLabel(
        "These results come from a demo engine: closed-form estimates for trying out the program, "
        "not finite-element results.");
    demo->setObjectName("DemoEngineLabel");
    demo->setWordWrap(true);
    // A warning band of its own colours, text and background together, so
    // that it reads the same in a light or a dark theme.
    QPalette warning = demo->palette();
    warning.setColor(QPalette::Window, kWarningBand);
    warning.setColor(QPalette::WindowText, kWarningText);
    demo->setPalette(warning);
    // Without autoFillBackground the label would not paint its Window colour, and only the text
    // colour would change.
    demo->setAutoFillBackground(true);
    demo->setMargin(4);
    QFont bold = demo->font();
    bold.setBold(true);
    demo->setFont(bold);
    layout->addWidget(demo);
  }
  auto* source = new QLabel(SourceSummary(analysis_));
  source->setObjectName("SourceLabel");
  source->setWordWrap(true);
  layout->addWidget(source);

  tabs_ = new QTabWidget;
  tabs_->setObjectName("ResultsTabs");
  // currentChart() maps the shown tab back to its chart view.
  tabs_->addTab(buildHistogramView(), "Histogram");
  tabs_->addTab(buildCdfView(), "Cumulative Distribution");
  tabs_->addTab(buildConvergenceView(), "Convergence");
  tabs_->addTab(buildStatisticsView(), "Statistics");
  layout->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  // One entry per export button: object name, caption, file filter, suggested suffix and the
  // member that writes the file.
  struct ExportButton {
    const char *name, *caption, *filter, *suffix;
    bool (ResultsWindow::*save)(const QString&, QString&);
  };
  const ExportButton exports[] = {
      {"ExportPngButton", "Export PNG...", "PNG image (*.png)", ".png", &ResultsWindow::exportPng},
      {"ExportSvgButton", "Export SVG...", "SVG drawing (*.svg)", ".svg", &ResultsWindow::exportSvg},
      {"ExportCsvButton", "Export CSV...", "Comma-separated values (*.csv)", ".csv", &ResultsWindow::exportCsv},
  };
  for (const auto& e : exports) {
    auto* b = new QPushButton(e.caption);
    b->setObjectName(e.name);
    // e is captured by value because the exports array is gone once the constructor returns.
    connect(b, &QPushButton::clicked, this, [this, e] { exportWithDialog(e.filter, e.suffix, e.save); });
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  auto* close = new QPushButton("Close");
  close->setObjectName("CloseResultsButton");
  // Close hides the window, as it is not deleted on close.
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // Never larger than the screen's room for windows, whatever the scale.
  QSize size(kWindowWidth, kWindowHeight);
  // Without a primary screen the size stays 900x640; otherwise it is capped at the available area
  // minus 48 each way: an 800x600 area gives 752x552.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(kFrameAllowance, kFrameAllowance));
  // The minimum size is the layout's hint, but never more than the chosen size, so the window
  // still fits a small screen.
  setMinimumSize(minimumSizeHint().boundedTo(size));
  resize(size);
}

QWidget* ResultsWindow::buildHistogramView() {
  const SampleAnalysis& a = analysis_;
  const HistogramOptions& o = a.request.options;
  const bool log = o.LogScale;
  auto* chart = new QChart;
  chart->setTitle(QString("Histogram of %1%2").arg(Text(a.request.quantity), DemoMark(a)));

  // With no bin edges the default range is used; otherwise it runs from the first to the last
  // edge.
  Range x = a.bins.edges.empty() ? Widened(NAN, NAN, log) : Widened(a.bins.edges.front(), a.bins.edges.back(), log);
  // The user's x range is taken only when its maximum is above its minimum and, on a log scale,
  // its minimum is positive; else the data range is rounded.
  if (o.SetXAxis && o.XAxisMax > o.XAxisMin && (!log || o.XAxisMin > 0))
    x = {o.XAxisMin, o.XAxisMax};
  else
    x = NiceRange(x, log);

  // The bars as one outline: up and down at every interval edge.
  auto* outline = new QLineSeries;
  // The base is a zero line from the first to the last edge; the area series fills between it and
  // the outline.
  auto* base = new QLineSeries;
  double top = 0;
  for (std::size_t i = 0; i < a.bins.counts.size(); ++i) {
    // Needs one more edge than counts and one density per bin: edges 0,1,2 with densities 0.3,0.7
    // give (0,0)(0,0.3)(1,0.3)(1,0)(1,0)(1,0.7)(2,0.7)(2,0).
    double lo = a.bins.edges[i], hi = a.bins.edges[i + 1], d = a.density[i];
    *outline << QPointF(lo, 0) << QPointF(lo, d) << QPointF(hi, d) << QPointF(hi, 0);
    // top is the tallest bar, which sets the y range.
    top = std::max(top, d);
  }
  if (!a.bins.edges.empty()) *base << QPointF(a.bins.edges.front(), 0) << QPointF(a.bins.edges.back(), 0);
  auto* bars = new QAreaSeries(outline, base);
  // An area series does not own its boundary lines.
  outline->setParent(bars);
  base->setParent(bars);
  bars->setName(QString("Simulated data (%1 values)").arg(a.values.size()));
  bars->setBrush(kBarFill);
  bars->setPen(QPen(kBarLine, 1));

  // The fitted curve only when a fit was asked for.
  QLineSeries* curve = nullptr;
  // The curve needs both a fit and fitChosen.
  if (a.fit && a.fitChosen) {
    curve = new QLineSeries;
    curve->setName(QString("Fitted %1 distribution").arg(DistName(a.fit->kind)));
    curve->setPen(QPen(kFitColour, 2));
    // The cap limits only the y range, not the plotted points: bars up to 0.4 and a fit peaking at
    // 5 give a y range from a top of 1.2; with no bars there is no cap.
    const double cap = top > 0 ? 3 * top : INFINITY;  // a spike of the fit must not flatten the bars
    double curveTop = 0;
    for (double xv : CurveXs(x, log)) {
      double d = PlottedDensity(*a.fit, xv, log);
      // Non-finite densities are plotted at zero.
      if (!std::isfinite(d)) d = 0;
      curveTop = std::max(curveTop, std::min(d, cap));
      curve->append(xv, d);
    }
    top = std::max(top, curveTop);
  }
  // 5% headroom above the highest point: top 1.2 gives 0..1.26; with nothing drawn, 0..1.
  Range y{0, top > 0 ? top * 1.05 : 1};
  // The user's y range needs only a maximum above its minimum.
  if (o.SetYAxis && o.YAxisMax > o.YAxisMin) y = {o.YAxisMin, o.YAxisMax};

  QString quantity = Text(a.request.quantity) + (log ? " (log scale)" : "");
  QAbstractAxis* xAxis = MakeXAxis(log, x, quantity);
  // With user x options the ticks follow the given step; otherwise Qt picks round ticks.
  if (o.SetXAxis)
    SetTicks(xAxis, o.XAxisMin, o.XAxisMax, o.XAxisInc);
  else
    NiceTicks(xAxis);
  QValueAxis* yAxis = MakeValueAxis(y, log ? "Frequency density per decade" : "Relative frequency density");
  if (o.SetYAxis)
    SetTicks(yAxis, o.YAxisMin, o.YAxisMax, o.YAxisInc);
  else
    NiceTicks(yAxis);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  Attach(chart, bars, xAxis, yAxis);
  if (curve) Attach(chart, curve, xAxis, yAxis);
  // Kept for export; the view sits inside the tab page together with the fit label.
  histogramChart_ = MakeView(chart, "HistogramChart");

  // The fit and its goodness of fit under the chart.
  QStringList fit;
  // Each fit line is shown as "label: value", the lines joined by ";  ".
  for (const auto& line : FitLines(a)) fit << Text(line.label) + ": " + Text(line.value);
  auto* fitLabel = new QLabel(fit.join(";  "));
  fitLabel->setObjectName("FitLabel");
  fitLabel->setWordWrap(true);
  fitLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The label is built even without a chosen fit, but then stays hidden.
  fitLabel->setVisible(a.fitChosen);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(histogramChart_, 1);
  layout->addWidget(fitLabel);
  return page;
}

QWidget* ResultsWindow::buildCdfView() {
  const SampleAnalysis& a = analysis_;
  const bool log = a.request.options.LogScale;
  auto* chart = new QChart;
  chart->setTitle(QString("Cumulative distribution of %1%2").arg(Text(a.request.quantity), DemoMark(a)));
  // The range runs from the first to the last sorted value, which takes the sample as sorted
  // ascending, and is then rounded.
  Range x = NiceRange(a.sorted.empty() ? Widened(NAN, NAN, log) : Widened(a.sorted.front(), a.sorted.back(), log), log);

  auto* empirical = new QLineSeries;
  empirical->setName("Empirical");
  empirical->setPen(QPen(kBarLine, 1.5));
  double previous = 0;
  // Each step adds two points, at the previous and at the new probability, so the line rises
  // vertically at v; it starts from zero.
  for (const auto& [v, f] : EmpiricalCdf(a.sorted, kMaxSeriesPoints)) {
    *empirical << QPointF(v, previous) << QPointF(v, f);
    previous = f;
  }
  QAbstractAxis* xAxis = MakeXAxis(log, x, Text(a.request.quantity));
  NiceTicks(xAxis);
  // Probabilities always span 0..1.
  QValueAxis* yAxis = MakeValueAxis({0, 1}, "Cumulative probability");
  ScientificWhenNeeded(yAxis);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  Attach(chart, empirical, xAxis, yAxis);
  if (a.fit && a.fitChosen) {
    auto* fitted = new QLineSeries;
    fitted->setName(QString("Fitted %1").arg(DistName(a.fit->kind)));
    fitted->setPen(QPen(kFitColour, 2));
    // The fitted CDF is evaluated at the 201 curve points across the whole rounded x range.
    for (double xv : CurveXs(x, log)) fitted->append(xv, a.fit->cdf(xv));
    Attach(chart, fitted, xAxis, yAxis);
  }
  cdfChart_ = MakeView(chart, "CdfChart");
  return cdfChart_;
}

QWidget* ResultsWindow::buildConvergenceView() {
  const SampleAnalysis& a = analysis_;
  auto* chart = new QChart;
  chart->setTitle(QString("Convergence over the realisations%1").arg(DemoMark(a)));
  auto* mean = new QLineSeries;
  mean->setName("Running mean");
  mean->setPen(QPen(kBarLine, 1.5));
  auto* upper = new QLineSeries;
  auto* lower = new QLineSeries;
  auto* sd = new QLineSeries;
  sd->setName("Running standard deviation");
  sd->setPen(QPen(kFitColour, 1.5));
  // The bounds start at plus and minus infinity, so the first mean sets both.
  double lo = INFINITY, hi = -INFINITY, sdHi = 0;
  for (const RunningPoint& p : RunningSeries(a.values, kMaxSeriesPoints)) {
    mean->append(p.k, p.mean);
    lo = std::min(lo, p.mean);
    hi = std::max(hi, p.mean);
    // A point whose standard deviation is NaN adds to the mean only, so the band and sd series can
    // hold fewer points than the mean.
    if (std::isnan(p.sd)) continue;
    upper->append(p.k, p.upper);
    lower->append(p.k, p.lower);
    sd->append(p.k, p.sd);
    sdHi = std::max(sdHi, p.sd);
  }
  // The band's first points are wide; the axis follows the mean and the
  // band from the tenth point on, so the settled part stays readable.
  for (int i = std::min<int>(9, upper->count()); i < upper->count(); ++i) {
    lo = std::min(lo, lower->at(i).y());
    hi = std::max(hi, upper->at(i).y());
  }
  // The band fills between the upper and lower lines; the lines are reparented to it so they are
  // deleted with it.
  auto* band = new QAreaSeries(upper, lower);
  upper->setParent(band);
  lower->setParent(band);
  band->setName("95% band of the mean");
  QColor bandColour = kBarFill;
  // Alpha 120 of 255 makes the band translucent.
  bandColour.setAlpha(120);
  band->setBrush(bandColour);
  band->setPen(Qt::NoPen);

  // x runs from 1 to the number of values; with 0 or 1 value Widened gives 0.9..1.1.
  QValueAxis* xAxis = MakeValueAxis(Widened(1, std::max<double>(1, a.values.size()), false), "Realisations");
  xAxis->setLabelFormat("%d");
  // With no points lo and hi are still infinite, and Widened falls back to 0..1.
  Range m = Widened(lo, hi, false);
  // 5% of the span is added above and below.
  double pad = 0.05 * (m.hi - m.lo);
  QValueAxis* yAxis = MakeValueAxis({m.lo - pad, m.hi + pad}, "Mean");
  // The standard deviation gets its own axis on the right, from 0 to 10% above its largest value,
  // or 0..1.
  QValueAxis* sdAxis = MakeValueAxis({0, sdHi > 0 ? sdHi * 1.1 : 1}, "Standard deviation");
  NiceTicks(yAxis);
  NiceTicks(sdAxis);
  // Runs after the "%d" format, so very large counts may switch to scientific labels.
  ScientificWhenNeeded(xAxis);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  chart->addAxis(sdAxis, Qt::AlignRight);
  Attach(chart, band, xAxis, yAxis);
  Attach(chart, mean, xAxis, yAxis);
  Attach(chart, sd, xAxis, sdAxis);
  convergenceChart_ = MakeView(chart, "ConvergenceChart");
  return convergenceChart_;
}

QWidget* ResultsWindow::buildStatisticsView() {
  auto* stats = MakeTable("StatisticsTable");
  // One table holds the statistics, then the fit lines, then the source lines.
  AppendRows(stats, StatisticsLines(analysis_));
  AppendRows(stats, FitLines(analysis_));
  AppendRows(stats, SourceLines(analysis_));

  auto* box = new QGroupBox("Probability of failure");
  auto* form = new QFormLayout;
  thresholdBox_ = new QLineEdit;
  thresholdBox_->setObjectName("ThresholdBox");
  sideBox_ = new QComboBox;
  sideBox_->setObjectName("FailureSideBox");
  sideBox_->addItems({"below the threshold", "above the threshold"});
  form->addRow("Threshold:", thresholdBox_);
  form->addRow("Failure when:", sideBox_);
  failureTable_ = MakeTable("FailureTable");
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->addLayout(form);
  boxLayout->addWidget(failureTable_, 1);
  // Every edit of the threshold and every change of side recomputes the failure table at once.
  connect(thresholdBox_, &QLineEdit::textChanged, this, [this] { updateFailure(); });
  connect(sideBox_, &QComboBox::currentIndexChanged, this, [this] { updateFailure(); });

  // Start on the side where the quantity fails, from the 5% quantile for
  // failure below and the 95% one for failure above: a figure to adjust.
  const FailureSide side = DefaultFailureSide(analysis_.request);
  sideBox_->setCurrentIndex(side == FailureSide::Below ? 0 : 1);
  const double start = side == FailureSide::Below ? analysis_.stats.q05 : analysis_.stats.q95;
  // setText fires textChanged, so the failure table is filled on opening; three significant digits
  // turn 0.012345 into "0.0123"; a non-finite quantile leaves box and table empty.
  if (std::isfinite(start)) thresholdBox_->setText(QString::number(start, 'g', 3));

  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(stats, 1);
  layout->addWidget(box, 1);
  return page;
}

void ResultsWindow::setThreshold(double threshold, FailureSide side) {
  // The side is set first, so the text change below computes with the new side.
  sideBox_->setCurrentIndex(side == FailureSide::Below ? 0 : 1);
  // Seventeen significant digits let the double come back exactly when the text is parsed.
  thresholdBox_->setText(QString::number(threshold, 'g', 17));
}

void ResultsWindow::updateFailure() {
  failureTable_->setRowCount(0);
  bool ok = false;
  // The C locale always reads '.' as the decimal point, whatever the user's locale: "1,5" fails to
  // parse, as does surrounding junk after trimming whitespace.
  double threshold = QLocale::c().toDouble(thresholdBox_->text().trimmed(), &ok);
  if (!ok || !std::isfinite(threshold)) {
    // With no estimate the table stays empty and the CSV export leaves out the failure part.
    failure_.reset();
    return;
  }
  // Index 1 means above; any other index means below.
  FailureSide side = sideBox_->currentIndex() == 1 ? FailureSide::Above : FailureSide::Below;
  failure_ = EstimateFailure(analysis_, threshold, side);
  AppendRows(failureTable_, FailureLines(*failure_));
}

QChartView* ResultsWindow::currentChart() const {
  QWidget* page = tabs_->currentWidget();
  // Only the CDF and convergence views are tab pages themselves; the histogram view sits inside
  // its page, so that tab and the statistics tab both export the histogram.
  for (QChartView* view : {cdfChart_, convergenceChart_})
    if (page == view) return view;
  return histogramChart_;
}

bool ResultsWindow::exportPng(const QString& path, QString& error) {
  // grab() renders the view at its current on-screen size.
  QPixmap picture = currentChart()->grab();
  if (picture.save(path, "PNG")) return true;
  error = QString("Could not write %1.").arg(path);
  return false;
}

bool ResultsWindow::exportSvg(const QString& path, QString& error) {
  QChartView* view = currentChart();
  QSvgGenerator svg;
  svg.setFileName(path);
  // The drawing's size and view box match the view's pixels.
  svg.setSize(view->size());
  svg.setViewBox(view->rect());
  svg.setTitle(windowTitle());
  QPainter painter;
  if (!painter.begin(&svg)) {
    error = QString("Could not write %1.").arg(path);
    return false;
  }
  view->render(&painter);
  painter.end();
  // The generator does not report write failures: check what it left.
  QFileInfo written(path);
  // The file counts as written only if it exists and is not empty.
  if (written.exists() && written.size() > 0) return true;
  error = QString("Could not write %1.").arg(path);
  return false;
}

bool ResultsWindow::exportCsv(const QString& path, QString& error) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves an existing file as it was.
  QSaveFile file(path);
  // The failure estimate goes into the CSV only when one exists.
  const std::string text = ResultsCsv(analysis_, failure_ ? &*failure_ : nullptr);
  // A short write counts as a failure, and commit is then not reached.
  if (file.open(QIODevice::WriteOnly) &&
      file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && file.commit())
    return true;
  error = QString("Could not write %1: %2").arg(path, file.errorString());
  return false;
}

void ResultsWindow::exportWithDialog(const QString& filter, const QString& suffix,
                                     bool (ResultsWindow::*save)(const QString&, QString&)) {
  // completeBaseName drops only the last suffix: sample file "run1.csv", column 3 and ".png"
  // suggest "run1-3.png".
  QString stem = QFileInfo(Text(analysis_.request.sampleFile)).completeBaseName();
  QString suggested = QString("%1-%2%3").arg(stem).arg(analysis_.request.column).arg(suffix);
  QString path = QFileDialog::getSaveFileName(this, "Export", suggested, filter);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QString error;
  // Calls the chosen export member; its error text is shown in a box owned by this window.
  if (!(this->*save)(path, error)) QMessageBox::critical(this, "Error", error);
}

}  // namespace korvel::qt
