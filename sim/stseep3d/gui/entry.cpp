// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stseep3d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stseep3d::TForm1, {.caption = "Stseep3d",
                                           .defaultJobTitle = "Stochastic Analysis of Steady State 3-D Flow",
                                           .defaultBaseName = "stseep3d",
                                           .reportsMissingEngine = true,
                                           .debugLabel = kit::kDebugToStatsLabel,
                                           .plainFileDialogs = true,
                                           .hist = {.group = "ShowFlowGroup"},
                                           .chiRightAfterAD = true,
                                           .seedMissingMessage = kit::kSeepSeedMissing,
                                           .baseNameEnablesResults = false})
