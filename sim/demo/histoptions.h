// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Command line of the demo histogram programs (barwall2d and its siblings):
//   barwall2d [options] SAMPLEFILE
// Each option is one word; values follow the letter without a blank
// (a value in the next word is accepted too).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "demo/stats.h"

namespace korvel::demo {

struct AxisDetails {
  double min = 0, max = 10, inc = 2;
};

struct BarOptions {
  bool andersonDarling = false;          // -A
  bool absoluteValues = false;           // -a
  int intervals = 50;                    // -bN
  bool chiSquare = false;                // -c
  std::optional<DistKind> fit;           // -dN, 0..5
  bool setAxes = false;                  // -eXL,YL,XO,YO
  double xLength = 5.0, yLength = 4.0;   //   inches
  double xOrigin = 1.5, yOrigin = 1.5;   //   inches
  bool lineKey = true;                   // -K turns it off
  double keyXOffset = 0, keyYOffset = 0; // -kX,Y, inches
  bool logScale = false;                 // -L
  bool titles = true;                    // -T turns them off
  double vertOffset = 0;                 // -oV, inches
  int column = 1;                        // -pN
  std::optional<AxisDetails> xAxis;      // -xmin,max,inc
  std::optional<AxisDetails> yAxis;      // -ymin,max,inc
  std::string file;
};

inline constexpr int kMaxIntervals = 1000;

// Parses the arguments after the program name. Nothing, with a one-line
// reason in error, for an unknown option, a bad value or a missing or
// extra file name.
std::optional<BarOptions> ParseBarOptions(std::span<const std::string> args, std::string& error);

// One line per option, for the usage message.
const char* BarUsage();

}  // namespace korvel::demo
