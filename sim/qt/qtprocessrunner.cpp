// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/qtprocessrunner.h"

#include <signal.h>
#include <unistd.h>

#include <QEventLoop>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include "qt/progressdialog.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

constexpr int kKillAfterMs = 2000;  // grace between terminate and kill

// Sends a signal to the program's whole process group (it leads one of its
// own), so that what it started ends with it.
void SignalGroup(const QProcess& process, int signal) {
  const qint64 pid = process.processId();
  if (pid <= 0) return;
  if (::kill(-static_cast<pid_t>(pid), signal) != 0) ::kill(static_cast<pid_t>(pid), signal);
}

// Why a program could not be started, from QProcess's text ("execve: No
// such file or directory" and the like).
std::string StartFailure(const QProcess& process) {
  QString text = process.errorString();
  const int colon = text.lastIndexOf(QLatin1String(": "));
  if (colon >= 0) text = text.mid(colon + 2);
  return text.toStdString();
}

// The program, its arguments and its working folder.
void SetUp(QProcess& process, const Command& command) {
  process.setProgram(toQt(command.program));
  QStringList args;
  for (const auto& a : command.args) args << toQt(a);
  process.setArguments(args);
  if (!command.workDir.empty()) process.setWorkingDirectory(toQt(command.workDir));
}

}  // namespace

int QtProcessRunner::run(const Command& command) {
  QProcess process;
  SetUp(process, command);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setChildProcessModifier([] { ::setpgid(0, 0); });

  ProgressDialog dialog(toQt(command.text()), dialogParent_);
  QStringDecoder decode(QStringDecoder::System);
  tail_.clear();
  auto take = [&] {
    const QString text = decode(process.readAll());
    tail_.add(text.toStdString());
    dialog.appendOutput(text);
  };
  QObject::connect(&process, &QProcess::readyRead, &dialog, take);

  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

  bool cancelled = false;
  QTimer killTimer;
  killTimer.setSingleShot(true);
  QObject::connect(&killTimer, &QTimer::timeout, &process, [&] { SignalGroup(process, SIGKILL); });
  QObject::connect(&dialog, &ProgressDialog::cancelRequested, &process, [&] {
    if (cancelled) return;
    cancelled = true;
    SignalGroup(process, SIGTERM);
    killTimer.start(kKillAfterMs);
  });

  process.start();
  if (!process.waitForStarted(-1)) {
    last_ = ProcessEnd{ProcessEnd::How::NotStarted, 0, 0, StartFailure(process)};
    return last_.status();
  }

  if (!command.announce.empty()) dialog.appendOutput(toQt(command.announce) + "\n");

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
  take();
  // Whatever the group still holds after a cancel is part of the cancelled
  // run.
  if (cancelled) SignalGroup(process, SIGKILL);

  if (cancelled)
    last_ = ProcessEnd{ProcessEnd::How::Cancelled, 0, 0, {}};
  else if (process.exitStatus() == QProcess::CrashExit)
    last_ = ProcessEnd{ProcessEnd::How::Signalled, process.exitCode(), 0, {}};
  else
    last_ = ProcessEnd{ProcessEnd::How::Exited, process.exitCode(), 0, {}};
  dialog.showEnd(toQt(last_.cause()));
  dialog.hide();
  return last_.status();
}

int QtProcessRunner::start(const Command& command) {
  QProcess process;
  SetUp(process, command);
  if (process.startDetached())
    last_ = ProcessEnd{ProcessEnd::How::Exited, 0, 0, {}};
  else
    last_ = ProcessEnd{ProcessEnd::How::NotStarted, 0, 0, StartFailure(process)};
  return last_.status();
}

}  // namespace korvel::qt
