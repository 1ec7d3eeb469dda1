// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stcol3d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stcol3d::TForm1, {.caption = "Stcol3D",
                                          .defaultJobTitle = "3D Pillar capacity",
                                          .defaultBaseName = "col3d",
                                          .echoLabel = "Echo input data to *.stt file (t/f)? . . . . . .  %c\n",
                                          .hist = {.group = "ShowPillGroup", .groupShown = false}})
