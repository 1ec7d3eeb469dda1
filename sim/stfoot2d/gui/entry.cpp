// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stfoot2d/gui/Mainform.h"

KORVEL_FRONTEND(gstfoot2d, korvel::stfoot2d::TForm1)
