// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The reader of a front-end's data file as a table of cases: a file's text,
// the messages reading it shows, and a check of what it leaves behind.
//
//   using ReaderCase = korvel::testing::ReaderCase<TForm1>;
//   const std::vector<ReaderCase> cases = {
//       {"width not a number", WithLine(40, "... wide"), {E + "Error reading ..."},
//        [](const TForm1& f) { EXPECT_EQ(f.params.PlotWidth, 4.0f); }},
//   };
//   korvel::testing::ExpectReaderCases(*this, cases);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "support/formdriver.h"

namespace korvel::testing {

// Checked is the form, or the test's driver where the check needs more.
template <class Checked>
struct ReaderCase {
  const char* what;
  std::string text;
  Shown messages;
  std::function<void(const Checked&)> check = {};
};

template <class Driver, class Checked>
void CheckWith(Driver& d, const std::function<void(const Checked&)>& check) {
  if constexpr (std::is_base_of_v<Checked, Driver>)
    check(d);
  else
    check(*d.form);
}

// Opens each case's text on a fresh form of driver d: the reader shows the
// case's messages and leaves the form unchanged; then the case's check.
template <class Driver, class Cases>
void ExpectReaderCases(Driver& d, const Cases& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d.Fresh();
    EXPECT_EQ(d.Open(c.text), c.messages);
    EXPECT_FALSE(d.form->FormChanged);
    if (c.check) CheckWith(d, c.check);
  }
}

}  // namespace korvel::testing
