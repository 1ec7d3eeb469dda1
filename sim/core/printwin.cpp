// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/printwin.h"

#include <cstdio>
#include <vector>

#include "core/dataline.h"
#include "core/printlayout.h"

namespace korvel {

namespace {
// SizeForText makes the window 8 pixels wider and 70 taller than the memo, leaving room for the
// buttons, which sit 5 pixels below it.
constexpr int kMemoWidth = 580, kMemoHeight = 380;
constexpr int kButtonWidth = 60, kButtonHeight = 25;
}  // namespace

TPrintWindow::TPrintWindow(const ProgramInfo& program, Environment& env)
    : forms::Form("PrintWindow"),
      PrintMemo(add<forms::Memo>("PrintMemo")),
      PrintButton(add<forms::Button>("PrintButton")),
      PrintCancelButton(add<forms::Button>("PrintCancelButton")),
      program_(program),
      env_(env) {
  setCaption("Print Data File");
  SizeForText();
  // SizeForText has just made the window 588 x 450; this taller size holds until Load calls
  // SizeForText again.
  setSize(588, 457);  // as designed, until a file is shown
  PrintMemo.setReadOnly(true);
  PrintButton.setCaption("Print");
  PrintCancelButton.setCaption("Cancel");
  PrintButton.onClick = [this] { PrintButtonClick(); };
  PrintCancelButton.onClick = [this] { close(); };
}

bool TPrintWindow::Load(const std::string& dataFileName) {
  if (showing()) close();
  std::FILE* file = std::fopen(dataFileName.c_str(), "r");
  if (!file) {
    env_.dialogs.showError(strformat("Unable to open %s and so can't print it.", dataFileName.c_str()) +
                           " Please save file first.");
    return false;
  }
  // Kept only once the file has opened, so a failed Load leaves the footer naming the previous
  // file.
  dataFileName_ = dataFileName;
  SizeForText();
  std::vector<std::string> lines;
  char buf[kDataLineSize];
  while (ReadDataLine(file, buf, sizeof buf) != -1) lines.emplace_back(buf);
  std::fclose(file);
  PrintMemo.setLines(std::move(lines));
  PrintMemo.setReadOnly(true);
  show();
  return true;
}

void TPrintWindow::SizeForText() {
  PrintMemo.setGeometry(0, 0, kMemoWidth, kMemoHeight);
  setSize(kMemoWidth + 8, kMemoHeight + 70);
  const int buttonTop = kMemoHeight + 5;
  // The buttons are centred as a pair: with the window 588 wide, Print spans 214 to 274 and Cancel
  // spans 314 to 374.
  PrintButton.setGeometry(width() / 2 - 80, buttonTop, kButtonWidth, kButtonHeight);
  PrintCancelButton.setGeometry(width() / 2 + 20, buttonTop, kButtonWidth, kButtonHeight);
  PrintMemo.setFont("Courier New", 8);
  PrintMemo.setScrollBar(false);
}

void TPrintWindow::PrintButtonClick() {
  // Prints the memo's lines as shown. The window closes only when something was printed, so a
  // cancelled print dialog leaves it open.
  if (korvel::PrintMemo(env_.printer, PrintKind::DataFile, {program_.engineCaps, dataFileName_, nullptr},
                        PrintMemo.lines()))
    close();
}

}  // namespace korvel
