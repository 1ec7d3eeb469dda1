// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stwall2d/gui/Mainform.h"

KORVEL_FRONTEND(gstwall2d, korvel::stwall2d::TForm1)
