// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stlevee2d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stlevee2d::TForm1, {.caption = "Stlevee2d",
                                            .defaultJobTitle = "Stochastic Flow Through a 2-D Earth Dam",
                                            .defaultBaseName = "stlevee2d",
                                            .reportsMissingEngine = true,
                                            .debugLabel = "Debug code (0,1,2,or 3), [realization no.] . . .  %d %d\n",
                                            .leveeDebugLine = true,
                                            .plainFileDialogs = true,
                                            .hist = {.group = "ShowFlowGroup", .nodeList = true},
                                            .chiRightAfterAD = true,
                                            .seedMissingMessage = "Couldn't find both the initial generator seed and "
                                                                  "'Statistics based on' lines from results file %s"})
