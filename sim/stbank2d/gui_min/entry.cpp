// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stbank2d/gui_min/Mainform.h"

KORVEL_FRONTEND(gstbank, korvel::stbank2d::minimal::TForm1)
