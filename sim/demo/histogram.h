// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The demo histogram programs' plot: intervals, axes, fitted curve, key and
// goodness-of-fit statistics, laid out as a Figure for hist.drawfig.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "demo/figure.h"
#include "demo/histoptions.h"

namespace korvel::demo {

// The intervals are the core's, as in the results window.
using korvel::Bins;
using korvel::MakeBins;

// Axis range and tick increment with round numbers around [lo, hi]
// (about five ticks).
AxisDetails NiceAxis(double lo, double hi);

// Builds the plot of the sample values. sourceName names the data in the
// titles. Remarks for the user (a fit that could not be made, values left
// out of a log scale) are added to notes and shown on the plot. Nothing,
// with the reason in error, when no value is left to plot.
std::optional<Figure> BuildHistogram(const BarOptions& options, std::vector<double> values,
                                     const std::string& sourceName, std::vector<std::string>& notes,
                                     std::string& error);

// The whole program: arguments after the program name; writes hist.drawfig
// into the current folder. Returns the exit status.
int RunHistogramProgram(const std::string& programName, std::span<const std::string> args);

}  // namespace korvel::demo
