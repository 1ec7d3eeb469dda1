// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/progressdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "qt/fonts.h"

namespace korvel::qt {

namespace {

// Given to setMaximumBlockCount: once the output holds this many blocks (lines), the oldest are
// dropped as new text arrives, so the window and log() stay bounded.
constexpr int kMaxOutputLines = 5000;  // older lines scroll away

}  // namespace

ProgressDialog::ProgressDialog(const QString& commandText, QWidget* parent)
    : QDialog(parent), output_(new QPlainTextEdit(this)) {
  setObjectName("ProgressDialog");
  setWindowTitle("Running");
  // ApplicationModal blocks input to every other window of the program while this one is shown.
  setWindowModality(Qt::ApplicationModal);

  auto* command = new QLabel(commandText, this);
  command->setObjectName("ProgressCommand");
  command->setTextFormat(Qt::PlainText);
  command->setTextInteractionFlags(Qt::TextSelectableByMouse);
  command->setWordWrap(true);

  output_->setObjectName("ProgressOutput");
  output_->setReadOnly(true);
  output_->setLineWrapMode(QPlainTextEdit::NoWrap);
  output_->setMaximumBlockCount(kMaxOutputLines);
  output_->setFont(FixedFont("Courier New", 9));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("ProgressCancel");
  // Cancel goes through reject(), which only emits cancelRequested and leaves the dialog open.
  connect(buttons, &QDialogButtonBox::rejected, this, &ProgressDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(command);
  layout->addWidget(output_, 1);
  layout->addWidget(buttons);
  resize(560, 320);
}

void ProgressDialog::appendOutput(const QString& text) {
  if (text.isEmpty()) return;
  QScrollBar* bar = output_->verticalScrollBar();
  // Checked before inserting, because the maximum grows with the new text: the view follows the
  // output only if it was already at the bottom, so a user who scrolled up keeps their place.
  const bool atEnd = bar->value() == bar->maximum();
  // A separate cursor appends at the end without moving the widget's own cursor or selection.
  QTextCursor cursor(output_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  if (atEnd) bar->setValue(bar->maximum());
}

void ProgressDialog::showEnd(const QString& cause) {
  if (cause.isEmpty()) return;
  const QString text = output_->toPlainText();
  // A newline goes first only when the log ends mid-line: log "abc" and cause "exit 1" give
  // "abc\nexit 1\n"; an empty log gives "exit 1\n".
  appendOutput((text.isEmpty() || text.endsWith('\n') ? QString() : QString("\n")) + cause + "\n");
}

QString ProgressDialog::log() const { return output_->toPlainText(); }

// The dialog stays up until the program has ended; closing it only asks
// for the program to be ended.
void ProgressDialog::reject() { emit cancelRequested(); }

}  // namespace korvel::qt
