// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The extras module's one exported entry (see qt/extras.h).
#include "qt/extras.h"

#include "qt/extras/deviceprinter.h"
#include "qt/extras/resultswindow.h"

namespace {

std::unique_ptr<korvel::qt::ModulePrinter> MakePrinter() { return std::make_unique<korvel::qt::DevicePrinter>(); }

std::unique_ptr<QWidget> MakeResultsWindow(const korvel::SampleAnalysis& analysis) {
  return std::make_unique<korvel::qt::ResultsWindow>(analysis);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const korvel::qt::ExtrasApi* korvel_qt_extras() {
  static const korvel::qt::ExtrasApi api{MakePrinter, MakeResultsWindow};
  return &api;
}
