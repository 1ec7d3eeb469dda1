// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstbank: the minimal slope stability front-end. A read-only description
// of the problem and two inputs, the integer slope gradient and the
// cohesion mean; every other value of the slope data file is fixed. A run
// writes the whole file (stbank2d/bankfile.h, with gstbank's wording),
// starts stbank2d and opens the displaced mesh. The window is the reduced
// frame: Exit, Run, the results and help, no document actions.
#pragma once

#include <cstdint>
#include <string>

#include "kit/form.h"
#include "stbank2d/bankfile.h"

namespace korvel::stbank2d {

// The two inputs.
struct StbankParams {
  int32_t Gradient = 2;
  float CMean = 4.0f;
};

// The data file's record: gstbank's fixed values with the two inputs.
BankParams MinimalBankRecord(const StbankParams& inputs);

namespace minimal {

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  StbankParams params;
  forms::Memo& StbankMemo;

  bool CheckBeforeRun() override;

 protected:
  void SetRecordDefaults() override;
  // gstbank opens no data file; korvel reads one back for its commands and
  // takes only the two inputs from it.
  void ReadProgramLines(DataReader& r) override;
  void WriteProgramLines(std::string& out) override;
  // Reads the description into the memo (the help folder is known by now)
  // and places the two rows below it.
  void LayoutRows() override;
  // The displaced mesh is opened at once, when the window is on the screen.
  void AfterSuccessfulRun() override;

 private:
  // The memo's height as computed from the description; 0 when there is none.
  int LoadDescription();
};

}  // namespace minimal
}  // namespace korvel::stbank2d
