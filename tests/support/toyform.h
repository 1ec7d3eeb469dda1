// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// A minimal front-end for tests of the shared main window: the common head
// (or none, in the reduced frame) and two rows of its own, a count and a
// size, each with a Help button. Its constants are those of a registered
// front-end the test chooses, so one toy serves every program's frame:
//
//   korvel::testing::Workspace ws;
//   korvel::testing::ToyForm form(korvel::kit::Program("gstlevee2d"), ws.env);
//   form.get<forms::Edit>("CountBox").userType("7");
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/fields.h"
#include "core/lineshapes.h"
#include "core/mainform.h"
#include "core/programs.h"

namespace korvel::testing {

struct ToyParams {
  int32_t Count = 3;
  float Size = 0.5f;
};

class ToyForm : public TForm1Base {
 public:
  static constexpr const char* kCountLine = "Number of parts: . . . . . . . . . . . . . . . .  %d\n";
  static constexpr const char* kSizeLine = "Size of a part . . . . . . . . . . . . . . . . .  %g\n";
  static constexpr const char* kNegativeCount =
      "You have specified a negative number of parts. Do you wish to revise this?";
  static constexpr LineMessages kCountMessages{
      "Input file ends before number of parts. Using defaults for remainder of data.",
      "Number of parts not specified in input file. Using default.",
      "Error reading number of parts. Please check input data file."};

  static std::vector<ResultAction> DefaultResults() {
    return {results::MenuViewMesh, results::MenuViewField, results::MenuViewSummary};
  }

  ToyForm(const ProgramInfo& program, Environment& env, std::vector<ResultAction> results = DefaultResults())
      : TForm1Base(program, env),
        CountBox(add<forms::Edit>("CountBox")),
        SizeBox(add<forms::Edit>("SizeBox")) {
    for (const char* help : {"CountHelpButton", "SizeHelpButton"}) {
      auto& button = add<forms::Button>(help);
      button.setCaption("Help");
      button.setGeometry(8, 0, 40, 16);
    }
    auto& countLabel = add<forms::Label>("CountLabel");
    countLabel.setCaption("Number of parts:");
    countLabel.setGeometry(56, 0, 170, 16);
    CountBox.setGeometry(232, 0, 90, 21);
    CountBox.onExit = [this] { ReadIntBox(context(), CountBox, params.Count); };
    auto& sizeLabel = add<forms::Label>("SizeLabel");
    sizeLabel.setCaption("Size of a part:");
    sizeLabel.setGeometry(56, 0, 170, 16);
    SizeBox.setGeometry(232, 0, 90, 21);
    SizeBox.onExit = [this] { ReadRealBox(context(), SizeBox, params.Size); };
    Init(std::move(results), {HelpTopic{"CountHelpButton", "Number of Parts", "HelpCount.txt"},
                              HelpTopic{"SizeHelpButton", "Part Size", "HelpSize.txt"}});
  }

  ToyParams params;
  forms::Edit& CountBox;
  forms::Edit& SizeBox;

  // The checks before a save or run; without them, one question for a
  // negative count.
  std::function<bool(ToyForm&)> checks;
  // Runs after a run that ended well.
  std::function<void(ToyForm&)> afterRun;

  using TForm1Base::Ask;
  using TForm1Base::Refuse;
  using TForm1Base::debugCodeRows;

  bool CheckBeforeRun() override {
    if (checks) return checks(*this);
    return params.Count < 0 && Ask(kNegativeCount);
  }

 protected:
  void SetRecordDefaults() override {
    params = ToyParams{};
    ShowInt(CountBox, params.Count);
    ShowReal(SizeBox, params.Size);
  }
  void ReadProgramLines(DataReader& r) override {
    if (!ReadIntLine(r, kCountMessages, params.Count, &CountBox)) return;
    if (!r.next(nullptr)) return;
    if (const char* v = r.value()) {
      float size = 0;
      if (std::sscanf(v, "%f", &size) == 1) {
        params.Size = size;
        ShowReal(SizeBox, size);
      }
    }
  }
  void WriteProgramLines(std::string& out) override {
    appendf(out, kCountLine, params.Count);
    appendf(out, kSizeLine, static_cast<double>(params.Size));
  }
  void ReadProgramEdits() override {
    ReadIntBox(context(), CountBox, params.Count);
    ReadRealBox(context(), SizeBox, params.Size);
  }
  // Below the head rows, or below a description in the reduced frame.
  void LayoutRows() override {
    int top = JobTitleBox ? LayoutHeadRows() + 24 : 100;
    for (const auto& [help, label, box] : {std::tuple{"CountHelpButton", "CountLabel", &CountBox},
                                           std::tuple{"SizeHelpButton", "SizeLabel", &SizeBox}}) {
      get<forms::Button>(help).setTop(top);
      get<forms::Label>(label).setTop(top);
      box->setTop(top - 3);
      top += 24;
    }
  }
  void AfterSuccessfulRun() override {
    if (afterRun) afterRun(*this);
  }
};

}  // namespace korvel::testing
