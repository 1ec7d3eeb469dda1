// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stcol3d/gui/Mainform.h"

KORVEL_FRONTEND(gstcol3d, korvel::stcol3d::TForm1)
