// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The message boxes and file dialogs as Qt shows them: task-modal, without
// an owner window.
#pragma once

#include "core/dialogs.h"

namespace korvel::qt {

class QtPrinter;

class QtDialogs : public Dialogs {
 public:
  // Printer setup works on the printer that printing uses.
  explicit QtDialogs(QtPrinter& printer) : printer_(printer) {}

  void showError(const std::string& text) override;
  bool askRevise(const std::string& text, bool warning) override;
  bool askYesNo(const std::string& caption, const std::string& text) override;
  bool confirmStale(const std::string& text) override;
  SaveAnswer askSave() override;
  bool confirmReplace(const std::string& text) override;
  void conversionError(const std::string& message) override;
  std::optional<std::string> openFileName(const FileDialogSpec& request) override;
  std::optional<std::string> saveFileName(const FileDialogSpec& request, const std::string& fileName,
                                          const std::string& folder) override;
  void printerSetup() override;

 private:
  QtPrinter& printer_;
};

}  // namespace korvel::qt
