// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Paged printing of a memo's lines: the data file, the results summary and
// the help texts, one memo line per printed line in Courier New at 10
// points, with a centred heading on page 1 and a footer on every page.
#pragma once

#include <string>
#include <vector>

#include "core/printer.h"

namespace korvel {

enum class PrintKind { DataFile, Summary, Help };

// What the headings and footers are made of.
struct PrintTexts {
  std::string engineCaps;          // "STWALL2D"
  std::string dataFileName;        // the data-file footer's DataFileName
  const char* helpTitle = nullptr;  // the help heading's second line; none leaves it empty
};

// The page quantities, in printer pixels.
struct PrintMeasures {
  int fontHeight = 0;    // 10 points: round(10 * dpiY / 72)
  int lineHeight = 0;    // L = trunc(fontHeight * 1.2)
  int linesPerPage = 0;  // N = pageHeight / L - 6
  int leftMargin = 0;    // dpiX * 3 / 4
  int ruleWidth = 0;     // dpiY * 2 / 72
};

PrintMeasures MeasurePage(const PrinterMetrics& metrics);
// The same with the type fontHeight pixels high (FitLines).
PrintMeasures MeasurePage(const PrinterMetrics& metrics, int fontHeight);

// The page and type size that let every line fit across the page, from
// the left margin to the right edge: 10 points on the chosen page when
// the widest line fits there; else smaller type on the chosen page, down
// to 8 points; else the page turned a quarter when that is wider, at 10
// points or as much smaller as the widest line needs. Blanks at the end
// of a line are not counted; a tab reaches the next multiple of 8.
struct PrintFit {
  PrinterMetrics metrics;  // of the page printed on
  int fontHeight = 0;      // printer pixels
  bool turned = false;     // the page turned from the chosen one
};
PrintFit FitLines(const PrinterMetrics& chosen, const PrinterMetrics& turned, const std::vector<std::string>& lines);

// The print job's title, which is also the heading of page 1
// ("STWALL2D", "STWALL2D Results Summary", "STWALL2D Documentation").
std::string PrintHeading(PrintKind kind, const PrintTexts& texts);

// Every page of the memo's lines, at 10 points or with the type
// fontHeight pixels high.
std::vector<PrintPage> LayoutPages(const PrinterMetrics& metrics, PrintKind kind, const PrintTexts& texts,
                                   const std::vector<std::string>& lines);
std::vector<PrintPage> LayoutPages(const PrinterMetrics& metrics, PrintKind kind, const PrintTexts& texts,
                                   const std::vector<std::string>& lines, int fontHeight);

// Shows the print dialog and, unless it is cancelled, prints the lines,
// fitted across the page (FitLines).
// True when something was printed.
bool PrintMemo(Printer& printer, PrintKind kind, const PrintTexts& texts, const std::vector<std::string>& lines);

}  // namespace korvel
