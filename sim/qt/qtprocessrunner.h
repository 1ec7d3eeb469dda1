// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Runs external programs with QProcess and waits for them. While a program
// runs, a modal progress window shows its output live and offers Cancel;
// the window appears only after a short delay, so quick programs do not
// flash it, and until then user input waits. Viewers are started without
// the window and not waited for.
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

  // The program runs in a process group of its own; Cancel ends the whole
  // group. Why a program failed goes on the last line of the window's log.
  int run(const Command& command) override;
  // Viewers: started detached, with no window of ours and no waiting.
  int start(const Command& command) override;
  std::string lastCause() const override { return last_.cause(); }
  bool lastStarted() const override { return last_.how != ProcessEnd::How::NotStarted; }
  std::vector<std::string> lastOutput() const override { return tail_.lines(); }
  void setShowDelay(int milliseconds) { showDelay_ = milliseconds; }

 private:
  QWidget* dialogParent_;
  int showDelay_ = 300;
  ProcessEnd last_ = ProcessEnd{ProcessEnd::How::Exited, 0, 0, {}};
  OutputTail tail_;
};

}  // namespace korvel::qt
