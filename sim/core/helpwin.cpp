// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/helpwin.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/dataline.h"
#include "core/printlayout.h"

namespace korvel {

namespace {

// The help text uses this font and size; the factors in HelpTextHeight and HelpTextWidth are
// measured for them.
constexpr unsigned kYellow = 0xFFFF00;
constexpr const char* kHelpFont = "Courier New";
constexpr int kHelpPoints = 9;
constexpr int kButtonWidth = 60, kButtonHeight = 25;
// Above this height the memo scrolls.
constexpr int kMaxMemoHeight = 400;
constexpr int kScrollBarWidth = 20;

// Opens a help file for reading; a folder is no help file.
std::FILE* OpenHelpFile(const std::string& path) {
  // On some systems fopen succeeds on a directory, so the fstat test below is what rejects
  // folders; a rejected file is closed before null is returned, and callers treat null as not
  // found.
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return nullptr;
  struct stat st;
  if (::fstat(::fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

// Adding 0.5 before truncating rounds half up: 10 lines give 9 x 1.65 x 11 = 163.35, plus 0.5, so
// 163. From 26 lines on the height passes kMaxMemoHeight (26 lines: 400.95 becomes 401), so the
// memo scrolls.
int HelpTextHeight(int lineCount) { return static_cast<int>(kHelpPoints * 1.65 * (lineCount + 1) + 0.5); }

// An 80-byte line gives 9 x 0.8 x 80 = 576 pixels; the caller measures lines in bytes.
int HelpTextWidth(int longestLine) { return static_cast<int>(kHelpPoints * 0.8 * longestLine + 0.5); }

HelpGeometry HelpWindowGeometry(int lineCount, int longestLine) {
  HelpGeometry g;
  const int textHeight = HelpTextHeight(lineCount);
  const int textWidth = HelpTextWidth(longestLine);
  // Example: 30 lines of at most 60 characters give a text 460 high and 432 wide; 460 > 400 turns
  // the scroll bar on, so the memo is 400 x 452, the window 460 x 472, the buttons' top 405, Print
  // at 150 and OK at 250.
  g.scrollBar = textHeight > kMaxMemoHeight;
  g.memoHeight = g.scrollBar ? kMaxMemoHeight : textHeight;
  g.memoWidth = g.scrollBar ? textWidth + kScrollBarWidth : textWidth;
  g.windowWidth = g.memoWidth + 8;
  g.windowHeight = g.memoHeight + 72;
  // Print is 60 wide, so it ends 20 pixels left of the centre, and OK starts 20 pixels right of
  // it: a 40-pixel gap centred on the window.
  g.printLeft = g.windowWidth / 2 - 80;
  g.okLeft = g.windowWidth / 2 + 20;
  g.buttonTop = g.memoHeight + 5;
  return g;
}

std::string HelpFilePath(const PathStyle& style, const ProgramInfo& program, const std::string& helpDir,
                         const std::string& fileName) {
  // When helpInSubfolder is set, the engine's folder is placed under helpDir; both joins use the
  // style's separator.
  const std::string folder = program.helpInSubfolder ? style.join(helpDir, program.engine) : helpDir;
  return style.join(folder, fileName);
}

std::string HelpNotFoundMessage(const PathStyle& style, const std::string& fileName) {
  // fileName goes in as an argument, not as the format, so a '%' in it is printed as it is.
  return strformat(
      "Help file %s not found. Sorry, no help on this issue. Check that the %s file points to the root location of "
      "the help files (eg %s).",
      fileName.c_str(), style.settingsFile.c_str(), style.exampleHelpRoot().c_str());
}

// helpTitle and helpDir are held by reference, so the main window's later changes show at the next
// open or print, and both must outlive this window.
THelpWindow::THelpWindow(const ProgramInfo& program, Environment& env, const char* const& helpTitle,
                         const std::optional<std::string>& helpDir)
    : forms::Form("HelpWindow"),
      HelpMemo(add<forms::Memo>("HelpMemo")),
      HelpPrintButton(add<forms::Button>("HelpPrintButton")),
      HelpOKButton(add<forms::Button>("HelpOKButton")),
      program_(program),
      env_(env),
      helpTitle_(helpTitle),
      helpDir_(helpDir) {
  setColor(kYellow);
  HelpMemo.setColor(kYellow);
  HelpMemo.setReadOnly(true);
  HelpMemo.setCaption("Help text");  // its name for screen readers; a topic's title once one opens
  HelpMemo.setFont(kHelpFont, kHelpPoints);
  HelpPrintButton.setCaption("Print");
  HelpOKButton.setCaption("OK");
  HelpOKButton.setDefault(true);
  HelpOKButton.setCancel(true);
  // The sizes below are the least ones: the window shows the whole text in
  // the font it really uses, and the text grows with the window.
  HelpMemo.setFitsText(true);
  HelpMemo.setAnchors(forms::AnchorLeft | forms::AnchorTop | forms::AnchorRight | forms::AnchorBottom);
  HelpPrintButton.setAnchors(forms::AnchorBottom);
  HelpOKButton.setAnchors(forms::AnchorBottom);
  applyGeometry(HelpWindowGeometry(0, 0));
  HelpOKButton.onClick = [this] { close(); };
  HelpPrintButton.onClick = [this] { HelpPrintButtonClick(); };
}

void THelpWindow::OpenHelpTopic(const std::string& fileName) {
  // Closing first means a missing file leaves no earlier topic on screen, and a found one is shown
  // afresh at its new size.
  if (showing()) close();
  // A missing help root is treated like an unopenable file and gets the same not-found message.
  std::FILE* file = helpDir_ ? OpenHelpFile(HelpFilePath(env_.style, program_, *helpDir_, fileName)) : nullptr;
  if (!file) {
    env_.dialogs.showError(HelpNotFoundMessage(env_.style, fileName));
    return;
  }
  // Resets the font that the sizing formulas assume, so the computed size fits the text.
  HelpMemo.setFont(kHelpFont, kHelpPoints);
  HelpMemo.clear();
  std::vector<std::string> lines;
  std::size_t longest = 0;
  char buf[kTextLineSize];
  // Each line is copied out of buf before the next read reuses it; -1 ends the loop.
  while (ReadDataLine(file, buf, sizeof buf) != -1) {
    lines.emplace_back(buf);
    longest = std::max(longest, lines.back().size());
  }
  std::fclose(file);
  // Counted before the move, which leaves lines in an unspecified state.
  const int count = static_cast<int>(lines.size());
  HelpMemo.setLines(std::move(lines));
  // A null title falls back to the generic screen-reader name and a window caption of "Help: ".
  HelpMemo.setCaption(helpTitle_ ? helpTitle_ : "Help text");
  setCaption(strformat("Help: %s", helpTitle_ ? helpTitle_ : ""));
  applyGeometry(HelpWindowGeometry(count, static_cast<int>(longest)));
  show();
}

void THelpWindow::applyGeometry(const HelpGeometry& g) {
  HelpMemo.setGeometry(0, 0, g.memoWidth, g.memoHeight);
  HelpMemo.setScrollBar(g.scrollBar);
  HelpPrintButton.setGeometry(g.printLeft, g.buttonTop, kButtonWidth, kButtonHeight);
  HelpOKButton.setGeometry(g.okLeft, g.buttonTop, kButtonWidth, kButtonHeight);
  setSize(g.windowWidth, g.windowHeight);
}

void THelpWindow::HelpPrintButtonClick() {
  // Prints the lines the memo holds now (the last opened topic) under the current helpTitle_
  // value.
  PrintMemo(env_.printer, PrintKind::Help, {program_.engineCaps, "", helpTitle_}, HelpMemo.lines());
}

}  // namespace korvel
