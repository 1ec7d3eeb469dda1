// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The printer of the extras module: a QPrinter, made on first use (it needs
// the application), with the print and page set-up dialogs.
#pragma once

#include <memory>
#include <string>

#include "qt/extras.h"

class QPrinter;

namespace korvel::qt {

class DevicePrinter : public ModulePrinter {
 public:
  DevicePrinter();
  ~DevicePrinter() override;

  std::optional<PrinterMetrics> choose() override;
  void print(const PrintJob& job) override;
  PrinterMetrics turnedMetrics(const PrinterMetrics& chosen) override;
  void setPdfOutput(const std::string& path) override;
  void setup() override;

 private:
  QPrinter& device();

  std::unique_ptr<QPrinter> printer_;
  std::string pdfPath_;
};

}  // namespace korvel::qt
