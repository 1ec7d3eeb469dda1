// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Runs external programs with QProcess and waits for them. While a program
// runs, a modal progress window shows its output live and offers Cancel;
// the window appears only after a short delay, so quick programs do not
// flash it, and until then user input waits.
#pragma once

#include "core/process.h"

class QWidget;

namespace korvel::qt {

class QtProcessRunner : public ProcessRunner {
 public:
  // Statuses of programs that did not run to their own end.
  static constexpr int kNotStarted = kNotStartedStatus;
  static constexpr int kCancelled = kCancelledStatus;

  explicit QtProcessRunner(QWidget* dialogParent = nullptr) : dialogParent_(dialogParent) {}

  int run(const Command& command) override;
  void setShowDelay(int milliseconds) { showDelay_ = milliseconds; }

 private:
  QWidget* dialogParent_;
  int showDelay_ = 300;
};

}  // namespace korvel::qt
