// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/printlayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/dataline.h"

namespace korvel {

namespace {

constexpr const char* kPrintFont = "Courier New";
constexpr int kPrintPoints = 10;
// Memo lines start below the heading bands, at this line index (one line
// later on page 1); of a page's lines, this many are not used for the memo.
constexpr int kFirstLine = 4;
constexpr int kReservedLines = 6;
// The smallest type a line is fitted with before the page is turned.
constexpr int kSmallestUnturnedPoints = 8;
constexpr int kTabStop = 8;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t p = static_cast<int64_t>(a) * b;
  const int64_t q = (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

struct KindTexts {
  const char* heading;  // "%s" is the engine name in capitals
  bool helpTitleBand;   // HelpTitle below the heading
  bool dataFileFooter;  // "STWALL2D Data File: %s" above the rule
};

const KindTexts& TextsOf(PrintKind kind) {
  static const KindTexts kDataFile{"%s", false, true};
  static const KindTexts kSummary{"%s Results Summary", false, false};
  static const KindTexts kHelp{"%s Documentation", true, false};
  switch (kind) {
    case PrintKind::DataFile:
      return kDataFile;
    case PrintKind::Summary:
      return kSummary;
    case PrintKind::Help:
      break;
  }
  return kHelp;
}

// The type height, in pixels, of the given points at the page's resolution.
int PointsHigh(const PrinterMetrics& metrics, int points) { return MulDiv(points, metrics.dpiY, 72); }

// Character cells a line takes in a fixed-pitch font: blanks at its end
// take none, a tab reaches the next tab stop, and a UTF-8 sequence is one
// character.
int Columns(const std::string& line) {
  int columns = 0, inked = 0;
  for (unsigned char c : line) {
    if ((c & 0xC0) == 0x80) continue;
    columns = c == '\t' ? (columns / kTabStop + 1) * kTabStop : columns + 1;
    if (c != ' ' && c != '\t') inked = columns;
  }
  return inked;
}

// The room from the left margin to the right edge, in pixels.
int Room(const PrinterMetrics& metrics) { return metrics.pageWidth - MeasurePage(metrics).leftMargin; }

// The tallest type, up to `cap` pixels, in which `columns` characters fill
// no more than the room.
int TallestFitting(const PrinterMetrics& metrics, int columns, int cap) {
  const double perPixel = columns * metrics.charAdvance;
  if (!(perPixel > 0)) return cap;
  return std::max(1, std::min(cap, static_cast<int>(Room(metrics) / perPixel)));
}

class Pager {
 public:
  Pager(const PrinterMetrics& metrics, int fontHeight, PrintKind kind, const PrintTexts& texts)
      : m_(MeasurePage(metrics, fontHeight)), height_(metrics.pageHeight), right_(metrics.pageWidth), kind_(kind), texts_(texts) {
    pages_.emplace_back();
  }

  std::vector<PrintPage> layout(const std::vector<std::string>& lines) {
    const int L = m_.lineHeight;
    centred(PrintHeading(kind_, texts_), L, 2 * L);
    if (TextsOf(kind_).helpTitleBand && texts_.helpTitle) centred(texts_.helpTitle, 2 * L, 3 * L);
    int n = kFirstLine;
    for (const std::string& line : lines) {
      const int d = n++;
      if (d == m_.linesPerPage) {
        footer();
        pages_.emplace_back();
        n = kFirstLine;
      }
      pages_.back().ops.push_back({DrawOp::Kind::Text, m_.leftMargin, n * L, 0, 0, line});
    }
    footer();
    return std::move(pages_);
  }

 private:
  // Centred between the left margin and the page's right edge.
  void centred(std::string text, int top, int bottom) {
    pages_.back().ops.push_back({DrawOp::Kind::CenteredText, m_.leftMargin, top, right_, bottom, std::move(text)});
  }

  void footer() {
    const int L = m_.lineHeight;
    if (TextsOf(kind_).dataFileFooter)
      centred(strformat("%s Data File: %s", texts_.engineCaps.c_str(), texts_.dataFileName.c_str()), height_ - 2 * L,
              height_ - L);
    const int ruleTop = height_ - 3 * L;
    pages_.back().ops.push_back({DrawOp::Kind::Rule, m_.leftMargin, ruleTop, right_, ruleTop + m_.ruleWidth, ""});
    centred(strformat("Page: %d", static_cast<int>(pages_.size())), height_ - L, height_);
  }

  PrintMeasures m_;
  int height_, right_;
  PrintKind kind_;
  const PrintTexts& texts_;
  std::vector<PrintPage> pages_;
};

}  // namespace

PrintMeasures MeasurePage(const PrinterMetrics& metrics) {
  return MeasurePage(metrics, PointsHigh(metrics, kPrintPoints));
}

PrintMeasures MeasurePage(const PrinterMetrics& metrics, int fontHeight) {
  PrintMeasures m;
  m.fontHeight = fontHeight;
  m.lineHeight = static_cast<int>(m.fontHeight * 1.2);
  // A printer that reports no resolution would make every line 0 high.
  if (m.lineHeight < 1) m.lineHeight = 1;
  m.linesPerPage = metrics.pageHeight / m.lineHeight - kReservedLines;
  m.leftMargin = metrics.dpiX * 3 / 4;
  m.ruleWidth = metrics.dpiY * 2 / 72;
  return m;
}

std::string PrintHeading(PrintKind kind, const PrintTexts& texts) {
  return strformat(TextsOf(kind).heading, texts.engineCaps.c_str());
}

PrintFit FitLines(const PrinterMetrics& chosen, const PrinterMetrics& turned, const std::vector<std::string>& lines) {
  int columns = 0;
  for (const std::string& line : lines) columns = std::max(columns, Columns(line));
  const int full = PointsHigh(chosen, kPrintPoints);
  // A page without a resolution or room measures nothing: leave it be.
  if (chosen.dpiY <= 0 || Room(chosen) <= 0) return {chosen, full, false};
  const int onChosen = TallestFitting(chosen, columns, full);
  if (onChosen >= PointsHigh(chosen, kSmallestUnturnedPoints) || Room(turned) <= Room(chosen))
    return {chosen, onChosen, false};
  return {turned, TallestFitting(turned, columns, PointsHigh(turned, kPrintPoints)), true};
}

std::vector<PrintPage> LayoutPages(const PrinterMetrics& metrics, PrintKind kind, const PrintTexts& texts,
                                   const std::vector<std::string>& lines) {
  return LayoutPages(metrics, kind, texts, lines, PointsHigh(metrics, kPrintPoints));
}

std::vector<PrintPage> LayoutPages(const PrinterMetrics& metrics, PrintKind kind, const PrintTexts& texts,
                                   const std::vector<std::string>& lines, int fontHeight) {
  return Pager(metrics, fontHeight, kind, texts).layout(lines);
}

bool PrintMemo(Printer& printer, PrintKind kind, const PrintTexts& texts, const std::vector<std::string>& lines) {
  const std::optional<PrinterMetrics> metrics = printer.choose();
  if (!metrics) return false;
  const PrintFit fit = FitLines(*metrics, printer.turnedMetrics(*metrics), lines);
  PrintJob job;
  job.title = PrintHeading(kind, texts);
  job.fontName = kPrintFont;
  job.fontPoints = fit.metrics.dpiY > 0 ? std::max(1, MulDiv(fit.fontHeight, 72, fit.metrics.dpiY)) : kPrintPoints;
  job.fontPixelHeight = fit.fontHeight;
  job.turned = fit.turned;
  job.pages = LayoutPages(fit.metrics, kind, texts, lines, fit.fontHeight);
  printer.print(job);
  return true;
}

}  // namespace korvel
