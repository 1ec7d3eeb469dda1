// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stsink2d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stsink2d::TForm1, {.caption = "Stsink2D",
                                           .defaultJobTitle = "Stochastic Settlement Under Two Rigid Footings",
                                           .defaultBaseName = "2rigid",
                                           .hist = {.group = "ShowSetlGroup", .absValRow = true}})
