// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/pillar.h"

namespace korvel::kit {

ResultAction PillarHistogramAction() {
  return HistogramAction("ViewPillHist", "&Pillar Capacity", "View histogram of pillar capacity", ".cap", 0);
}

// The window hides the quantity group of the pillar programs
// (ProgramInfo::hist); its caption and one item are kept all the same.
HistKindSpec PillarHistKind() {
  return {.kind = 0,
          .action = "ViewPillHist",
          .heading = "Pillar Capacity Histogram Options",
          .groupCaption = "Plot pillar capacity histogram:",
          .items = {"Pillar Capacity"},
          .extension = ".cap"};
}

}  // namespace korvel::kit
