// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/summarywin.h"

#include <cstdio>

#include "core/printlayout.h"
#include "core/resultactions.h"
#include "core/summary.h"

namespace korvel {

namespace {
// Window and child geometry in pixels; everything is placed within kClientWidth, which is 688 for
// the 696-wide window.
constexpr unsigned kWhite = 0xFFFFFF;
constexpr int kWidth = 696, kHeight = 492;
constexpr int kClientWidth = kWidth - 8;
constexpr int kLabelHeight = 13, kMemoHeight = 410;
constexpr int kButtonWidth = 60, kButtonHeight = 25;
// The buttons sit 5 pixels below the memo: 13 + 410 + 5 = 428.
constexpr int kButtonTop = kLabelHeight + kMemoHeight + 5;
}  // namespace

TSummaryForm::TSummaryForm(const ProgramInfo& program, Environment& env)
    : forms::Form("SummaryForm"),
      SumLabel(add<forms::Label>("SumLabel")),
      SumMemo(add<forms::Memo>("SumMemo")),
      PrintSummaryButton(add<forms::Button>("PrintSummaryButton")),
      SummaryCancelButton(add<forms::Button>("SummaryCancelButton")),
      program_(program),
      env_(env) {
  setCaption("Summary");
  setSize(kWidth, kHeight);
  setColor(kWhite);
  SumLabel.setCentered(true);
  SumLabel.setGeometry(0, 0, kClientWidth, kLabelHeight);
  SumMemo.setGeometry(0, kLabelHeight, kClientWidth, kMemoHeight);
  SumMemo.setFont("Courier New", 8);
  SumMemo.setScrollBar(true);
  // The memo is left editable, and Print prints the memo's current lines, so any edits made in the
  // window reach the printout.
  SumMemo.setReadOnly(false);
  PrintSummaryButton.setCaption("Print");
  // The two 60-wide buttons sit 80 pixels left and 20 pixels right of the centre, leaving a
  // 40-pixel gap. With a client width of 688 the centre is 344, so Print spans 264 to 324 and
  // Close spans 364 to 424.
  PrintSummaryButton.setGeometry(kClientWidth / 2 - 80, kButtonTop, kButtonWidth, kButtonHeight);
  SummaryCancelButton.setCaption("Close");
  SummaryCancelButton.setGeometry(kClientWidth / 2 + 20, kButtonTop, kButtonWidth, kButtonHeight);
  // A larger window gives the summary the room.
  SumLabel.setAnchors(forms::AnchorLeft | forms::AnchorTop | forms::AnchorRight);
  // The memo is the only control anchored on all four sides; the buttons carry only the bottom
  // anchor.
  SumMemo.setAnchors(forms::AnchorLeft | forms::AnchorTop | forms::AnchorRight | forms::AnchorBottom);
  PrintSummaryButton.setAnchors(forms::AnchorBottom);
  SummaryCancelButton.setAnchors(forms::AnchorBottom);
  PrintSummaryButton.onClick = [this] { PrintSummaryButtonClick(); };
  SummaryCancelButton.onClick = [this] { close(); };
}

// The file is opened before the stale-results question, so a missing file is reported without
// asking. On a refusal the file is closed and nothing is shown.
bool TSummaryForm::ViewSummary(const std::string& sttFile, const std::string& jobTitle, bool formChanged) {
  std::FILE* file = std::fopen(sttFile.c_str(), "r");
  if (!file) {
    env_.dialogs.showError(SummaryNotFoundMessage(program_, sttFile));
    return false;
  }
  if (formChanged && !env_.dialogs.confirmStale(StaleResultWarning(results::MenuViewSummary))) {
    std::fclose(file);
    return false;
  }
  // A window that is already showing is closed first, so it is shown again only when the new
  // summary's outcome is Shown.
  if (showing()) close();
  SummaryResult summary = ExtractSummary(file, program_.summary);
  std::fclose(file);
  // The memo is filled even on a failed outcome, so the partial lines stay in the hidden window.
  Fill(jobTitle, std::move(summary.lines));
  if (summary.outcome != SummaryOutcome::Shown) {
    env_.dialogs.showError(SummaryFailureMessage(program_, summary.outcome, sttFile));
    return false;
  }
  show();
  return true;
}

// Does nothing unless the window is showing. A missing file and any outcome other than Shown both
// close the window silently.
void TSummaryForm::Refresh(const std::string& sttFile, const std::string& jobTitle) {
  if (!showing()) return;
  std::optional<SummaryResult> summary = ExtractSummaryFile(sttFile, program_.summary);
  if (!summary || summary->outcome != SummaryOutcome::Shown) {
    close();
    return;
  }
  Fill(jobTitle, std::move(summary->lines));
}

void TSummaryForm::Fill(const std::string& jobTitle, std::vector<std::string> lines) {
  SumLabel.setCaption(jobTitle);
  SumMemo.setLines(std::move(lines));
}

void TSummaryForm::PrintSummaryButtonClick() {
  // Prints the memo's lines as they stand now, with any edits, rather than re-reading the file.
  PrintMemo(env_.printer, PrintKind::Summary, {program_.engineCaps, "", nullptr}, SumMemo.lines());
}

}  // namespace korvel
