// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstbank2d: the slope stability front-end's main window. An embankment on
// a foundation layer, six random soil properties and the strength reduction
// factors of the deterministic analysis. Its record and writer are shared
// with gstbank (stbank2d/bankfile.h); its rows, reader and checks are here.
#pragma once

#include <cstdint>
#include <string>

#include "kit/form.h"
#include "stbank2d/bankfile.h"

namespace korvel::stbank2d {

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  // This program's constants (entry.cpp).
  static const ProgramInfo& Info();
  ~TForm1() override;

  BankParams params;

  bool CheckBeforeRun() override;

  // Leaving RedFactorBox: a text that differs from the stored one is read
  // as the new list.
  void RedFactorReadExecute();

 protected:
  void SetRecordDefaults() override;
  void ReadProgramLines(DataReader& r) override;
  void WriteProgramLines(std::string& out) override;
  void UpdateDependentControls() override;

 private:
  bool ReadLines(DataReader& r);
  bool ReadRedFactorLine(DataReader& r);
};

}  // namespace korvel::stbank2d
