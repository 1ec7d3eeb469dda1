// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/qtprocessrunner.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include "qt/progressdialog.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

constexpr int kKillAfterMs = 2000;  // grace between terminate and kill

}  // namespace

int QtProcessRunner::run(const Command& command) {
  QProcess process;
  process.setProgram(toQt(command.program));
  QStringList args;
  for (const auto& a : command.args) args << toQt(a);
  process.setArguments(args);
  if (!command.workDir.empty()) process.setWorkingDirectory(toQt(command.workDir));
  process.setProcessChannelMode(QProcess::MergedChannels);

  ProgressDialog dialog(toQt(command.text()), dialogParent_);
  QStringDecoder decode(QStringDecoder::System);
  QObject::connect(&process, &QProcess::readyRead, &dialog,
                   [&] { dialog.appendOutput(decode(process.readAll())); });

  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

  bool cancelled = false;
  QTimer killTimer;
  killTimer.setSingleShot(true);
  QObject::connect(&killTimer, &QTimer::timeout, &process, &QProcess::kill);
  QObject::connect(&dialog, &ProgressDialog::cancelRequested, &process, [&] {
    if (cancelled) return;
    cancelled = true;
    process.terminate();
    killTimer.start(kKillAfterMs);
  });

  process.start();
  if (!process.waitForStarted(-1)) return kNotStarted;

  // First wait without the window, holding back user input; then show it.
  QTimer showTimer;
  showTimer.setSingleShot(true);
  QObject::connect(&showTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
  showTimer.start(showDelay_);
  if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
  showTimer.stop();
  if (process.state() != QProcess::NotRunning) {
    dialog.show();
    loop.exec();
  }
  dialog.appendOutput(decode(process.readAll()));
  dialog.hide();

  if (cancelled) return kCancelled;
  if (process.exitStatus() == QProcess::CrashExit) return 128 + process.exitCode();
  return process.exitCode();
}

}  // namespace korvel::qt
