// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// What the main window's status bar says after the run action.
#pragma once

#include <string>

#include "core/mainform.h"

namespace korvel {

// "Run finished at 14:02: completed" ("failed", "cancelled") for a run
// that went as far as the engine, at the hour and minute it ended ("failed"
// also when the engine is missing or cannot be started); empty when the run
// stopped before (a box not read, a check answered Yes, the data file not
// written), so the last run's line stays.
std::string RunFinishedText(TForm1Base::RunOutcome outcome, int hour, int minute);

}  // namespace korvel
