// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "qt/filefilter.h"
#include "qt/qtprinter.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

using Button = QMessageBox::StandardButton;

// A box without owner that blocks every window of the program.
Button Ask(QMessageBox::Icon icon, const QString& caption, const std::string& text,
           QMessageBox::StandardButtons buttons, Button defaultButton) {
  // The box lives on the stack with no parent; exec() runs its own event loop until a button
  // closes it, and its result is read back as the pressed standard button.
  QMessageBox box(icon, caption, toQt(text), buttons);
  box.setWindowModality(Qt::ApplicationModal);
  box.setDefaultButton(defaultButton);
  return static_cast<Button>(box.exec());
}

std::optional<std::string> RunFileDialog(QFileDialog& dialog, const FileDialogSpec& request) {
  // An empty title keeps the dialog's own default title.
  if (!request.title.empty()) dialog.setWindowTitle(toQt(request.title));
  dialog.setNameFilters(QtNameFilters(request.filter));
  // Qt appends the default suffix only to a chosen name that has none.
  dialog.setDefaultSuffix(toQt(request.defaultExt));
  dialog.setWindowModality(Qt::ApplicationModal);
  // Cancelling, or accepting with nothing selected, gives nullopt; otherwise only the first
  // selected file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fromQt(dialog.selectedFiles().first());
}

}  // namespace

void QtDialogs::showError(const std::string& text) {
  // Ok is the only button, so the result is ignored.
  Ask(QMessageBox::Critical, "Error", text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::askRevise(const std::string& text, bool warning) {
  // The warning flag picks icon and caption together; Yes is the default button, and only Yes
  // returns true.
  const auto icon = warning ? QMessageBox::Warning : QMessageBox::Critical;
  return Ask(icon, warning ? "Warning" : "Error", text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

// Unlike the fixed captions elsewhere, this caption comes from the caller.
bool QtDialogs::askYesNo(const std::string& caption, const std::string& text) {
  return Ask(QMessageBox::Question, toQt(caption), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

bool QtDialogs::confirmStale(const std::string& text) {
  // Only Ok returns true; Cancel, or any other way of closing the box, returns false.
  return Ask(QMessageBox::Warning, "Warning", text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
         QMessageBox::Ok;
}

SaveAnswer QtDialogs::askSave() {
  switch (Ask(QMessageBox::Question, "File Save", "File has been modified. Save it?",
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return SaveAnswer::Yes;
    case QMessageBox::No: return SaveAnswer::No;
    // Any result other than Yes or No, including Cancel, is reported as Cancel.
    default: return SaveAnswer::Cancel;
  }
}

bool QtDialogs::confirmReplace(const std::string& text) {
  // No is the default here, so pressing Enter keeps the existing file; only Yes returns true.
  return Ask(QMessageBox::Warning, "File Save", text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

// The platform's own error box carries the program's title.
void QtDialogs::conversionError(const std::string& message) {
  Ask(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> QtDialogs::openFileName(const FileDialogSpec& request) {
  QFileDialog dialog;
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // ExistingFile lets the dialog accept only a file that already exists.
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(dialog, request);
}

// No overwrite question: the program's own boxes are the only ones it asks.
std::optional<std::string> QtDialogs::saveFileName(const FileDialogSpec& request, const std::string& fileName,
                                                   const std::string& folder) {
  QFileDialog dialog;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // An empty folder or file name leaves the dialog's own starting folder or name.
  if (!folder.empty()) dialog.setDirectory(toQt(folder));
  if (!fileName.empty()) dialog.selectFile(toQt(fileName));
  return RunFileDialog(dialog, request);
}

// Forwards to the shared printer, so the page set-up chosen here is the one later print jobs use.
void QtDialogs::printerSetup() { printer_.setup(); }

}  // namespace korvel::qt
