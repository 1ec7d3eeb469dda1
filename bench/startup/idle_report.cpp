// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "idle_report.h"

#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace korvel::bench {

namespace {

// Folds the CLOCK_MONOTONIC seconds and nanoseconds into one count, so 12 s and 345 ns give
// 12000000345.
long long MonotonicNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void Report(long long nanoseconds) {
  const std::string text = std::to_string(nanoseconds) + "\n";
  // KORVEL_STARTUP_FD holds a descriptor number in decimal. Without it, the line goes to standard
  // output. A short or failed write is only reported through perror and is not retried.
  const char* fd = std::getenv("KORVEL_STARTUP_FD");
  if (!fd) {
    std::fputs(text.c_str(), stdout);
    return;
  }
  if (write(std::atoi(fd), text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::perror("write");
}

class IdleReporter : public QObject {
 public:
  // The reporter is a child of the window, so Qt deletes it together with the window.
  explicit IdleReporter(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // painted_ makes the connection happen at the first paint only; later paints would add
    // duplicate connections to idle.
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // aboutToBlock comes when no event is pending any more.
      connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
              &IdleReporter::idle);
    }
    // The event is passed on and never swallowed, so the window still paints.
    return QObject::eventFilter(watched, event);
  }

 private:
  void idle() {
    // aboutToBlock can fire again before quit takes effect, so reported_ keeps the output to a
    // single line.
    if (reported_) return;
    reported_ = true;
    const long long now = MonotonicNanoseconds();
    Report(now);
    QCoreApplication::quit();
  }

  bool painted_ = false, reported_ = false;
};

}  // namespace

// The window owns the reporter through its parent, so no delete is needed here.
void ReportWhenIdle(QWidget* window) { new IdleReporter(window); }

}  // namespace korvel::bench
