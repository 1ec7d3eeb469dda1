// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Starting a front-end: the application title, the main window with its
// ports, the help, summary, print and histogram windows, and the message
// loop until the main window closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/forms/form.h"
#include "core/headless.h"
#include "core/programs.h"

class QApplication;
class QTimer;
class QWidget;

namespace korvel {
class TForm1Base;
}

namespace korvel::qt {

class FormWindow;
class LazyWindow;
class QtDialogs;
class QtPrinter;
class QtProcessRunner;

// A running front-end: its ports, its form and the windows that show it.
class FrontEndApp {
 public:
  // The product: Qt message boxes, the Qt process runner and printer;
  // otherWriter names the program of a data file that is not this one's.
  FrontEndApp(const ProgramInfo& program, const Headless::Factory& make, OtherWriterLookup otherWriter = nullptr);
  // With ports of the caller's (tests script the dialogs).
  FrontEndApp(const ProgramInfo& program, const Headless::Factory& make, Environment& env);
  ~FrontEndApp();

  TForm1Base& form() { return *form_; }
  FormWindow& mainWindow() { return *main_; }
  // The window showing a form of this front-end (main, help, summary, print
  // or histogram window); built now if its form has not been shown yet.
  FormWindow* windowOf(const forms::Form& form);

  // Shows the main window.
  void show();
  // Shows the main window, then opens the data file named by the first
  // command-line argument, if any, as Open would (gstbank, which opens no
  // data file, shows its own).
  void start(const std::vector<std::string>& arguments);

  // The results window that View in Window opened last, or nullptr.
  QWidget* resultsWindow() { return results_.get(); }

 private:
  void createWindows(const Headless::Factory& make, Environment& env);
  void followDocument();

  std::unique_ptr<QtPrinter> printer_;
  std::unique_ptr<QtDialogs> dialogs_;
  std::unique_ptr<QtProcessRunner> runner_;
  std::unique_ptr<Environment> ownEnv_;
  std::unique_ptr<TForm1Base> form_;
  std::unique_ptr<FormWindow> main_;
  // The other windows get their widgets when their form is first shown.
  std::vector<std::unique_ptr<LazyWindow>> others_;
  // One results window at a time: View in Window replaces it.
  std::unique_ptr<QWidget> results_;
  // Brings the main window's title up to date with the document.
  std::unique_ptr<QTimer> documentTimer_;
};

// main() of a front-end: starts on the data file named by its argument, if
// any, and runs until the main window closes.
int RunFrontEnd(int argc, char** argv, const ProgramInfo& program, const Headless::Factory& make,
                OtherWriterLookup otherWriter = nullptr);

// The application title and the icon of every window.
void SetApplicationTitle(const ProgramInfo& program);
// Sets the application title and the substitutes for the forms' font names.
void SetUpApplication(QApplication& app, const ProgramInfo& program);

}  // namespace korvel::qt
