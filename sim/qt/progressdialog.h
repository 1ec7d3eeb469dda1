// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The window shown while an external program runs: the command line, the
// program's output as it arrives, and Cancel.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace korvel::qt {

class ProgressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ProgressDialog(const QString& commandText, QWidget* parent = nullptr);

  void appendOutput(const QString& text);
  // Puts why the program failed on a line of its own under its output;
  // nothing for an empty cause.
  void showEnd(const QString& cause);
  QString log() const;

 signals:
  // Cancel pressed, Escape, or the window closed.
  void cancelRequested();

 public slots:
  void reject() override;

 private:
  QPlainTextEdit* output_;
};

}  // namespace korvel::qt
