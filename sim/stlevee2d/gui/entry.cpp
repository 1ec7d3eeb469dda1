// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stlevee2d/gui/Mainform.h"

KORVEL_FRONTEND(gstlevee2d, korvel::stlevee2d::TForm1)
