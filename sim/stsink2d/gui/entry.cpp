// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/registry.h"
#include "stsink2d/gui/Mainform.h"

KORVEL_FRONTEND(gstsink2d, korvel::stsink2d::TForm1)
