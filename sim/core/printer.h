// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Printing as a port: the core lays out every page as a list of drawing
// operations in printer pixels; the toolkit's printer replays them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvel {

struct PrinterMetrics {
  int dpiX = 0, dpiY = 0;
  int pageWidth = 0, pageHeight = 0;  // printable area in pixels
  // The print font's advance per character as a share of its pixel height:
  // 0.6 for Courier New.
  double charAdvance = 0.6;
};

struct DrawOp {
  enum class Kind { Text, CenteredText, Rule };
  Kind kind = Kind::Text;
  // Text: left/top of the text. CenteredText: the band [left,right) x
  // [top,bottom) the text is centred in. Rule: a filled rectangle.
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string text;

  bool operator==(const DrawOp&) const = default;
};

struct PrintPage {
  std::vector<DrawOp> ops;
  bool operator==(const PrintPage&) const = default;
};

struct PrintJob {
  std::string title;     // the print job's title
  std::string fontName;  // "Courier New"
  int fontPoints = 10;
  int fontPixelHeight = 0;  // the font's height in printer pixels, as laid out
  std::vector<PrintPage> pages;
  // Printed on the page turned a quarter from the one chosen (landscape
  // for portrait), as laid out when a line was too wide for the page.
  bool turned = false;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Shows the print dialog; the chosen printer's metrics, or nothing when
  // the dialog was cancelled.
  virtual std::optional<PrinterMetrics> choose() = 0;
  // Prints the pages on the printer chosen last.
  virtual void print(const PrintJob& job) = 0;
  // The metrics of the page chosen last when turned a quarter; by default
  // the two directions swapped.
  virtual PrinterMetrics turnedMetrics(const PrinterMetrics& chosen) {
    return {chosen.dpiY, chosen.dpiX, chosen.pageHeight, chosen.pageWidth, chosen.charAdvance};
  }
};

}  // namespace korvel
