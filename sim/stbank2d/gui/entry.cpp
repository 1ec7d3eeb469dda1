// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stbank2d/gui/Mainform.h"

// This program's constants; members left out take the defaults of ProgramInfo.
KORVEL_FRONTEND(korvel::stbank2d::TForm1,
                {.caption = "Stbank2D", .defaultJobTitle = "Stability of a 2:1 slope", .defaultBaseName = "bank2d"})
