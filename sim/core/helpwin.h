// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The help window: one plain-text help file in a yellow, read-only memo
// sized to its text, with Print and OK buttons. Enter and Escape press OK.
#pragma once

#include <optional>
#include <string>

#include "core/environment.h"
#include "core/forms/form.h"
#include "core/programs.h"

namespace korvel {

// Memo, window and button geometry for a text, in pixels.
struct HelpGeometry {
  int memoWidth = 0, memoHeight = 0;
  bool scrollBar = false;
  int windowWidth = 0, windowHeight = 0;
  int printLeft = 0, okLeft = 0, buttonTop = 0;  // both buttons 60 x 25

  bool operator==(const HelpGeometry&) const = default;
};

HelpGeometry HelpWindowGeometry(int lineCount, int longestLine);
// The height and width of a text in 9-point Courier New, before any scroll
// bar: 9 x 1.65 x (lines + 1) and 9 x 0.8 x longest line, rounded.
int HelpTextHeight(int lineCount);
int HelpTextWidth(int longestLine);

// HelpDir\stwall2d\file (HelpDir\file in gstbank), with the style's separator.
std::string HelpFilePath(const PathStyle& style, const ProgramInfo& program, const std::string& helpDir,
                         const std::string& fileName);
// "Help file %s not found. ..." naming the settings file and an example
// help root of the style.
std::string HelpNotFoundMessage(const PathStyle& style, const std::string& fileName);

class THelpWindow : public forms::Form {
 public:
  // helpTitle and helpDir are the main window's HelpTitle and HelpDir, read
  // whenever a topic is opened or printed.
  THelpWindow(const ProgramInfo& program, Environment& env, const char* const& helpTitle,
              const std::optional<std::string>& helpDir);

  // Shows the help file fileName (a bare name) under the help root, or says
  // that it is missing.
  void OpenHelpTopic(const std::string& fileName);

  forms::Memo& HelpMemo;
  forms::Button& HelpPrintButton;
  forms::Button& HelpOKButton;

 private:
  void applyGeometry(const HelpGeometry& g);
  void HelpPrintButtonClick();

  const ProgramInfo& program_;
  Environment& env_;
  const char* const& helpTitle_;
  const std::optional<std::string>& helpDir_;
};

}  // namespace korvel
