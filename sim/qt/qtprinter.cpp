// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/qtprinter.h"

#include "qt/extras.h"

namespace korvel::qt {

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

ModulePrinter* QtPrinter::loaded() {
  if (printer_) return printer_.get();
  const ExtrasApi* extras = Extras();
  if (!extras) return nullptr;
  printer_ = extras->makePrinter();
  if (!pdfPath_.empty()) printer_->setPdfOutput(pdfPath_);
  return printer_.get();
}

void QtPrinter::setPdfOutput(const std::string& path) {
  pdfPath_ = path;
  if (printer_) printer_->setPdfOutput(path);
}

std::optional<PrinterMetrics> QtPrinter::choose() {
  ModulePrinter* printer = loaded();
  return printer ? printer->choose() : std::nullopt;
}

void QtPrinter::print(const PrintJob& job) {
  if (ModulePrinter* printer = loaded()) printer->print(job);
}

PrinterMetrics QtPrinter::turnedMetrics(const PrinterMetrics& chosen) {
  ModulePrinter* printer = loaded();
  return printer ? printer->turnedMetrics(chosen) : Printer::turnedMetrics(chosen);
}

void QtPrinter::setup() {
  if (ModulePrinter* printer = loaded()) printer->setup();
}

}  // namespace korvel::qt
