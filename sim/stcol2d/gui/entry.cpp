// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stcol2d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stcol2d::TForm1, {.caption = "Stcol2D",
                                          .defaultJobTitle = "2D Pillar capacity",
                                          .defaultBaseName = "col2d",
                                          .hist = {.group = "ShowPillGroup", .groupShown = false}})
