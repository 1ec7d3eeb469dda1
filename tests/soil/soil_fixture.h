// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Shared test scaffolding: a form with its context, and data readers over
// hand-written file texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/datareader.h"
#include "core/fields.h"
#include "core/forms/form.h"
#include "support/fake_dialogs.h"

namespace korvel::soil::testing {

// A labelled data-file line: a 48-character label, two blanks, the values.
inline std::string Labelled(const std::string& values) { return std::string(48, '.') + "  " + values + "\n"; }

// A line with a label but no value part (49 characters).
inline std::string Unvalued() { return std::string(48, '.') + " \n"; }

class FormTest : public ::testing::Test {
 protected:
  forms::Form form{"Form1"};
  korvel::testing::FakeDialogs dialogs;
  bool changed = false;
  FormContext ctx{form, dialogs, changed};

  // A reader over the given file text, in a real temporary file.
  std::unique_ptr<DataReader> reader(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return std::make_unique<DataReader>(f, dialogs);
  }

  template <class T>
  T& get(const std::string& name) {
    return form.get<T>(name);
  }
};

}  // namespace korvel::soil::testing
