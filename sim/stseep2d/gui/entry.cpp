// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stseep2d/gui/Mainform.h"

KORVEL_FRONTEND(gstseep2d, korvel::stseep2d::TForm1)
