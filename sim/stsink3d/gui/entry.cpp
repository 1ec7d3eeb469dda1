// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stsink3d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stsink3d::TForm1, {.caption = "Stsink3D",
                                           .defaultJobTitle = "Stochastic Settlement Under Two Rigid Footings",
                                           .defaultBaseName = "2rigid",
                                           .winBinDir = "d:\\F77\\bin",
                                           .winHelpDir = "d:\\F77\\lib\\help",
                                           .winGhostView = "d:\\ghostscript\\gsview\\gsview32.exe",
                                           .verboseDefault = false,
                                           .hist = {.group = "ShowSetlGroup", .absValRow = true}})
