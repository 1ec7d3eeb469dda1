// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stcol2d/gui/Mainform.h"

KORVEL_FRONTEND(gstcol2d, korvel::stcol2d::TForm1)
