// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stfoot2d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stfoot2d::TForm1, {.caption = "Stfoot2D",
                                           .defaultJobTitle = "Bearing capacity of a single rigid footing",
                                           .defaultBaseName = "foot2d",
                                           .hist = {.group = "ShowBearGroup"}})
