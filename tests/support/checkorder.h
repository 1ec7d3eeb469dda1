// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The checks a front-end makes before it writes its data file, as a table
// of cases: what the user enters, and the questions the checks then ask, in
// order. Each case runs twice. Answered No to every question, the save goes
// on and writes the file; entered again on a fresh form, the first Yes ends
// the checks and nothing is written.
//
//   class Checks : public ::testing::TestWithParam<CheckCase>, public BankForm {
//    public:
//     void Enter(const Inputs& inputs) { for (const auto& [box, text] : inputs) Type(box, text); }
//   };
//   TEST_P(Checks, AreAskedInOrderAndTheFirstYesStops) {
//     ExpectChecksInOrder(*this, GetParam().questions, ws.dir / "bank2d.dat", [&] { Enter(GetParam().inputs); });
//   }
//   INSTANTIATE_TEST_SUITE_P(BankForm, Checks, ::testing::ValuesIn(kCheckCases), CaseName<CheckCase>);
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/formdriver.h"

namespace korvel::testing {

// Control name and the text typed into it (or what the program's Enter
// makes of it: a click, an item index).
using Inputs = std::vector<std::pair<std::string, std::string>>;

struct CheckCase {
  const char* what;
  Inputs inputs;
  Shown questions;
};
inline void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

// A test name made of a case's what: letters and digits kept, the rest '_'.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

struct CheckOrderOptions {
  // Also expect the form unchanged after the save that went on, and still
  // changed after the save that stopped.
  bool changeMark = false;
};

// Runs one case on driver d: enter() types the case's inputs into the form
// d holds; file is where FileSave writes.
template <class Driver>
void ExpectChecksInOrder(Driver& d, const Shown& questions, const std::filesystem::path& file,
                         const std::function<void()>& enter, CheckOrderOptions options = {}) {
  enter();
  d.ws.dialogs.reviseAnswers.assign(questions.size(), false);
  d.Execute("FileSave");
  d.Expect(questions);
  EXPECT_TRUE(std::filesystem::exists(file));
  if (options.changeMark) {
    EXPECT_FALSE(d.form->FormChanged);
  }
  if (questions.empty()) return;

  std::filesystem::remove(file);
  d.Fresh();
  enter();
  d.ws.dialogs.reviseAnswers = {true};
  d.Execute("FileSave");
  d.Expect({questions.front()});
  EXPECT_FALSE(std::filesystem::exists(file));
  if (options.changeMark) {
    EXPECT_TRUE(d.form->FormChanged);
  }
}

}  // namespace korvel::testing
