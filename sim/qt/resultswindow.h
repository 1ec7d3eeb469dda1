// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The results window: one histogram quantity inside the program. Four
// views (histogram, with the fitted density when a fit is asked for;
// cumulative distribution; convergence over the realisations; statistics
// with the probability of failure at a threshold, on the side where the
// quantity fails) and exports of the picture (PNG, SVG) and the numbers
// (CSV). Results of a demo engine say so in the window, its chart titles
// and its CSV.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "core/resultsreport.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace korvel::qt {

class ResultsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ResultsWindow(SampleAnalysis analysis, QWidget* parent = nullptr);

  const SampleAnalysis& analysis() const { return analysis_; }
  QTabWidget* tabs() const { return tabs_; }

  // The threshold and failure side of the probability pane.
  void setThreshold(double threshold, FailureSide side);
  // The current failure estimate; nothing while the threshold box holds no
  // number.
  const std::optional<FailureEstimate>& failure() const { return failure_; }

  // The exports; false with the reason in error. The picture is the chart
  // of the current view (the histogram's when the statistics are showing).
  bool exportPng(const QString& path, QString& error);
  bool exportSvg(const QString& path, QString& error);
  bool exportCsv(const QString& path, QString& error);

 private:
  QWidget* buildHistogramView();
  QWidget* buildCdfView();
  QWidget* buildConvergenceView();
  QWidget* buildStatisticsView();
  void updateFailure();
  QChartView* currentChart() const;
  // Asks for a file name and runs one of the exports, reporting failure.
  void exportWithDialog(const QString& filter, const QString& suffix,
                        bool (ResultsWindow::*save)(const QString&, QString&));

  SampleAnalysis analysis_;
  QTabWidget* tabs_ = nullptr;
  QChartView* histogramChart_ = nullptr;
  QChartView* cdfChart_ = nullptr;
  QChartView* convergenceChart_ = nullptr;
  QTableWidget* failureTable_ = nullptr;
  QLineEdit* thresholdBox_ = nullptr;
  QComboBox* sideBox_ = nullptr;
  std::optional<FailureEstimate> failure_;
};

}  // namespace korvel::qt
