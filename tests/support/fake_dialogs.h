// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A scripted Dialogs for tests: records every box shown, in order, and
// answers from queues the test fills. An unscripted question fails the test.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dialogs.h"

namespace korvel::testing {

class FakeDialogs : public Dialogs {
 public:
  // Every box in order: "Error: <text>", "Revise(Error): <text>",
  // "Revise(Warning): <text>", "Question(<caption>): <text>", "Stale: <text>",
  // "SavePrompt", "Replace: <text>", "Convert: <text>",
  // "OpenDialog", "SaveDialog", "PrinterSetup".
  std::vector<std::string> shown;
  std::deque<bool> reviseAnswers;  // true = Yes
  std::deque<bool> yesNoAnswers;   // true = Yes
  std::deque<bool> staleAnswers;   // true = OK
  std::deque<SaveAnswer> saveAnswers;
  std::deque<bool> replaceAnswers;  // true = Yes (replace)
  std::deque<std::optional<std::string>> openAnswers, saveAsAnswers;
  std::string lastSaveAsName, lastSaveAsFolder;
  FileDialogSpec lastFileDialog;  // of the last open or save dialog

  void showError(const std::string& text) override { shown.push_back("Error: " + text); }
  bool askRevise(const std::string& text, bool warning) override {
    shown.push_back(std::string(warning ? "Revise(Warning): " : "Revise(Error): ") + text);
    return pop(reviseAnswers, "askRevise");
  }
  bool askYesNo(const std::string& caption, const std::string& text) override {
    shown.push_back("Question(" + caption + "): " + text);
    return pop(yesNoAnswers, "askYesNo");
  }
  bool confirmStale(const std::string& text) override {
    shown.push_back("Stale: " + text);
    return pop(staleAnswers, "confirmStale");
  }
  SaveAnswer askSave() override {
    shown.push_back("SavePrompt");
    return pop(saveAnswers, "askSave");
  }
  bool confirmReplace(const std::string& text) override {
    shown.push_back("Replace: " + text);
    return pop(replaceAnswers, "confirmReplace");
  }
  void conversionError(const std::string& message) override { shown.push_back("Convert: " + message); }
  std::optional<std::string> openFileName(const FileDialogSpec& spec) override {
    shown.push_back("OpenDialog");
    lastFileDialog = spec;
    return pop(openAnswers, "openFileName");
  }
  std::optional<std::string> saveFileName(const FileDialogSpec& spec, const std::string& name,
                                          const std::string& folder) override {
    shown.push_back("SaveDialog");
    lastFileDialog = spec;
    lastSaveAsName = name;
    lastSaveAsFolder = folder;
    return pop(saveAsAnswers, "saveFileName");
  }
  void printerSetup() override { shown.push_back("PrinterSetup"); }

  // The messages shown so far, then forgets them.
  std::vector<std::string> take() {
    auto out = std::move(shown);
    shown.clear();
    return out;
  }

 private:
  template <class T>
  static T pop(std::deque<T>& q, const char* what) {
    if (q.empty()) throw std::logic_error(std::string("unscripted dialog: ") + what);
    T v = q.front();
    q.pop_front();
    return v;
  }
};

}  // namespace korvel::testing
