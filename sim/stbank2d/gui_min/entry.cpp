// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stbank2d/gui_min/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stbank2d::minimal::TForm1, {.caption = "StBank",
                                                    .defaultJobTitle = "Stability of a 2:1 clay slope",
                                                    .defaultBaseName = "bank2d",
                                                    .winBinDir = "C:\\stbank",
                                                    .winHelpDir = "C:\\stbank\\help",
                                                    .winGhostView = "C:\\ghostscript\\gsview\\gsview32.exe",
                                                    .readsSettings = false,
                                                    .summary = SummaryVariant::Bank,
                                                    .helpInSubfolder = false,
                                                    .minimalFrame = true})
