// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/runstatus.h"

#include "core/dataline.h"

namespace korvel {

std::string RunFinishedText(TForm1Base::RunOutcome outcome, int hour, int minute) {
  using Outcome = TForm1Base::RunOutcome;
  const char* how = nullptr;
  switch (outcome) {
    case Outcome::Done:
      how = "completed";
      break;
    // A missing, unstarted or failed engine all report "failed"; the text does not tell them
    // apart.
    case Outcome::EngineMissing:
    case Outcome::EngineNotStarted:
    case Outcome::EngineFailed:
      how = "failed";
      break;
    case Outcome::Cancelled:
      how = "cancelled";
      break;
    case Outcome::NotRead:
    case Outcome::Revised:
    case Outcome::NotWritten:
      return {};
  }
  // Hour and minute are zero-padded to two digits: 9 and 5 give "Run finished at 09:05: failed".
  return strformat("Run finished at %02d:%02d: %s", hour, minute, how);
}

}  // namespace korvel
