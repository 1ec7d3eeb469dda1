// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Ports for running a front-end's form without a window: messages are
// collected (or printed), questions get fixed answers, nothing is printed
// on paper.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <cstdio>
#include <memory>

#include "core/dialogs.h"
#include "core/environment.h"
#include "core/printer.h"
#include "core/process.h"

namespace korvel {

class CollectingDialogs : public Dialogs {
 public:
  // Every message and question in order.
  std::vector<std::string> messages;
  // Where in messages the questions with a caption of their own are.
  std::vector<std::size_t> questions;
  // The answer to every check before a run: true = Yes (revise).
  bool reviseAnswer = false;
  // The answer to every question with a caption of its own: No, so that
  // values the question would replace stay as they were set.
  bool yesNoAnswer = false;
  // The answer to replacing a file that is not the open document: No.
  bool replaceAnswer = false;
  // Called with each message as it is shown (may be empty).
  std::function<void(const std::string&)> onMessage;

  void showError(const std::string& text) override { note(text); }
  bool askRevise(const std::string& text, bool) override {
    note(text);
    return reviseAnswer;
  }
  bool askYesNo(const std::string&, const std::string& text) override {
    questions.push_back(messages.size());
    note(text);
    return yesNoAnswer;
  }
  bool confirmStale(const std::string&) override { return true; }
  SaveAnswer askSave() override { return SaveAnswer::No; }
  bool confirmReplace(const std::string& text) override {
    note(text);
    return replaceAnswer;
  }
  void conversionError(const std::string& message) override { note(message); }
  std::optional<std::string> openFileName(const FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::string> saveFileName(const FileDialogSpec&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void printerSetup() override {}

 private:
  void note(const std::string& text) {
    messages.push_back(text);
    if (onMessage) onMessage(text);
  }
};

class NoPrinter : public Printer {
 public:
  std::optional<PrinterMetrics> choose() override { return std::nullopt; }
  void print(const PrintJob&) override {}
};

class TForm1Base;

// A front-end's form without a window.
class Headless {
 public:
  using Factory = std::function<std::unique_ptr<TForm1Base>(Environment&)>;
  // A form at its defaults; the settings file is read only when asked.
  Headless(const Factory& make, bool readSettings);
  ~Headless();

  // Reads path as Open does; the reader's messages are in dialogs.messages.
  void Load(const std::string& path);

  CollectingDialogs dialogs;
  NoPrinter printer;
  // Engine output goes to standard error.
  PlainProcessRunner runner{[](const std::string& s) { std::fputs(s.c_str(), stderr); }};
  Environment env;
  std::unique_ptr<TForm1Base> form;
};

}  // namespace korvel
