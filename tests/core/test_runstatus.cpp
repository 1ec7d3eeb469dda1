// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The status bar's line after the run action.
#include "core/runstatus.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(RunFinishedText, SaysWhenAndHowTheEngineEnded) {
  using O = TForm1Base::RunOutcome;
  const struct {
    O outcome;
    int hour, minute;
    const char* text;
  } rows[] = {
      {O::Done, 14, 2, "Run finished at 14:02: completed"},
      {O::EngineFailed, 9, 30, "Run finished at 09:30: failed"},
      {O::EngineMissing, 0, 0, "Run finished at 00:00: failed"},
      {O::EngineNotStarted, 23, 59, "Run finished at 23:59: failed"},
      {O::Cancelled, 8, 5, "Run finished at 08:05: cancelled"},
      // Stopped before the engine: nothing ran, the last line stays.
      {O::NotRead, 14, 2, ""},
      {O::Revised, 14, 2, ""},
      {O::NotWritten, 14, 2, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(RunFinishedText(r.outcome, r.hour, r.minute), r.text);
  }
}

}  // namespace
}  // namespace korvel
