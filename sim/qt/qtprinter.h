// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Printing on a QPrinter: choose() shows the print dialog and reports the
// printer's resolution and printable area; print() replays the laid-out
// pages. The QPrinter is made on first use (it needs the application). For
// tests, setPdfOutput() prints to a PDF file without a dialog.
#pragma once

#include <memory>
#include <string>

#include "core/printer.h"

class QPrinter;

namespace korvel::qt {

class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;

  std::optional<PrinterMetrics> choose() override;
  void print(const PrintJob& job) override;
  PrinterMetrics turnedMetrics(const PrinterMetrics& chosen) override;

  // From now on choose() shows no dialog and print() writes this PDF file.
  void setPdfOutput(const std::string& path);
  // Shows the page set-up dialog of the printer that printing uses.
  void setup();

 private:
  QPrinter& device();

  std::unique_ptr<QPrinter> printer_;
  std::string pdfPath_;
};

}  // namespace korvel::qt
