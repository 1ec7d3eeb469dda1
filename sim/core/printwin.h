// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The print window of File, Print: the saved data file in a read-only memo,
// printed with the data-file heading and footer.
#pragma once

#include <string>

#include "core/environment.h"
#include "core/forms/form.h"
#include "core/programs.h"

namespace korvel {

class TPrintWindow : public forms::Form {
 public:
  TPrintWindow(const ProgramInfo& program, Environment& env);

  // Closes the window if it is showing, reads the data file into the memo
  // and shows the window. False, after the message, when the file cannot be
  // opened. The save prompt before it is the main window's.
  bool Load(const std::string& dataFileName);

  forms::Memo& PrintMemo;
  forms::Button& PrintButton;
  forms::Button& PrintCancelButton;

 private:
  // Memo 580 x 380 in Courier New 8 without scroll bars; window and buttons
  // around it.
  void SizeForText();
  void PrintButtonClick();

  const ProgramInfo& program_;
  Environment& env_;
  std::string dataFileName_;  // the file shown, named in the footer
};

}  // namespace korvel
