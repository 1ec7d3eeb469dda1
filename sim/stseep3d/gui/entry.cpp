// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stseep3d/gui/Mainform.h"

KORVEL_FRONTEND(gstseep3d, korvel::stseep3d::TForm1)
