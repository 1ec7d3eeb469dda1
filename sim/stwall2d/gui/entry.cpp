// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stwall2d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stwall2d::TForm1, {.caption = "Stwall2D",
                                           .defaultJobTitle = "Active Earth Pressure Analysis",
                                           .defaultBaseName = "stwall2d",
                                           .hist = {.group = "ShowEarthGroup"}})
