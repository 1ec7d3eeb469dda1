// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The summary window: the job title over an editable memo that holds the
// summary taken from the statistics file; Print prints what the memo holds.
#pragma once

#include <string>
#include <vector>

#include "core/environment.h"
#include "core/forms/form.h"
#include "core/programs.h"

namespace korvel {

class TSummaryForm : public forms::Form {
 public:
  TSummaryForm(const ProgramInfo& program, Environment& env);

  // The Summary action once the boxes have been read back: opens the
  // statistics file sttFile, asks first when the form has changed, then
  // fills the window and shows it, or says why there is no summary.
  // True when the window is shown.
  bool ViewSummary(const std::string& sttFile, const std::string& jobTitle, bool formChanged);

  // After a run has completed: a showing window takes the new summary from
  // sttFile, or closes when the file gives none. No message.
  void Refresh(const std::string& sttFile, const std::string& jobTitle);

  // Puts the job title over the memo and the lines into it (not shown).
  void Fill(const std::string& jobTitle, std::vector<std::string> lines);

  forms::Label& SumLabel;
  forms::Memo& SumMemo;
  forms::Button& PrintSummaryButton;
  forms::Button& SummaryCancelButton;

 private:
  void PrintSummaryButtonClick();

  const ProgramInfo& program_;
  Environment& env_;
};

}  // namespace korvel
