// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stsink3d/gui/Mainform.h"

KORVEL_FRONTEND(gstsink3d, korvel::stsink3d::TForm1)
