// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Printing on a QPrinter: choose() shows the print dialog and reports the
// printer's resolution and printable area; print() replays the laid-out
// pages. The QPrinter lives in the extras module (see extras.h), loaded at
// the first use. For tests, setPdfOutput() prints to a PDF file without a
// dialog.
#pragma once

#include <memory>
#include <string>

#include "core/printer.h"

namespace korvel::qt {

class ModulePrinter;

class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;

  // Nothing, as a cancelled dialog, when the module cannot be loaded.
  std::optional<PrinterMetrics> choose() override;
  void print(const PrintJob& job) override;
  PrinterMetrics turnedMetrics(const PrinterMetrics& chosen) override;

  // From now on choose() shows no dialog and print() writes this PDF file.
  void setPdfOutput(const std::string& path);
  // Shows the page set-up dialog of the printer that printing uses.
  void setup();

 private:
  ModulePrinter* loaded();

  std::unique_ptr<ModulePrinter> printer_;
  std::string pdfPath_;
};

}  // namespace korvel::qt
