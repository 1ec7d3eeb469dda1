// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The moment a start-up is over, for the start-up benchmark: the window has
// been shown and painted, and its event loop has nothing left to do. The
// program then reports that moment on the monotonic clock and quits.
#pragma once

class QWidget;

namespace korvel::bench {

// Watches window; once it has painted, the next time the event loop is
// about to wait for events the time is written (nanoseconds of
// CLOCK_MONOTONIC, in decimal) to the file descriptor named by the
// environment variable KORVEL_STARTUP_FD, or to standard output without it,
// and the application quits.
void ReportWhenIdle(QWidget* window);

}  // namespace korvel::bench
