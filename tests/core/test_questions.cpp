// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// A Yes/No question with a caption of its own (gstsink2d's "Mesh Plot"), asked
// by a toy form: scripted in tests, answered No without a window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/headless.h"
#include "core/programs.h"
#include "kit/registry.h"
#include "support/fakes.h"
#include "support/text.h"
#include "support/toyform.h"

namespace korvel {
namespace {

using testing::Lines;
using testing::ToyForm;
using testing::Workspace;
using Shown = std::vector<std::string>;

const char* const kQuestion = "Do you wish to use default x- and y- magnifications for the displaced mesh plot?";

// Before a save the toy asks whether to put its size back to a default.
void AskBeforeSaving(ToyForm& form) {
  form.checks = [](ToyForm& f) {
    if (f.env().dialogs.askYesNo("Mesh Plot", kQuestion)) f.params.Size = 0.05f;
    return false;
  };
}

std::string SizeWritten(const Workspace& ws) { return Lines(Workspace::read(ws.dir / "2rigid.dat")).at(5); }

TEST(Questions, AnsweredAsScripted) {
  struct Case {
    bool yes;
    std::string size;
  };
  for (const Case& c : {Case{true, "0.05"}, Case{false, "0.5"}}) {
    Workspace ws;
    ToyForm form(kit::Program("gstsink2d"), ws.env);
    ws.dialogs.take();
    AskBeforeSaving(form);
    ws.dialogs.yesNoAnswers = {c.yes};
    form.action("FileSave").execute();
    EXPECT_EQ(ws.dialogs.take(), Shown{std::string("Question(Mesh Plot): ") + kQuestion});
    EXPECT_EQ(SizeWritten(ws), "Size of a part . . . . . . . . . . . . . . . . .  " + c.size);
  }
}

TEST(Questions, WithoutAWindowTheAnswerIsNo) {
  Workspace ws;  // the current folder
  Headless headless([](Environment& env) { return std::make_unique<ToyForm>(kit::Program("gstsink2d"), env); }, false);
  auto& form = static_cast<ToyForm&>(*headless.form);
  AskBeforeSaving(form);
  form.FileSaveExecute();
  EXPECT_EQ(headless.dialogs.messages, Shown{kQuestion});
  EXPECT_EQ(SizeWritten(ws), "Size of a part . . . . . . . . . . . . . . . . .  0.5");
}

}  // namespace
}  // namespace korvel
